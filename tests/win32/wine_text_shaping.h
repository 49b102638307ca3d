#pragma once
// Wine's text shaping (gdi32, GPOS_apply_MarkToLigature) reads out of bounds and crashes the process
// when an edit with the dialog's font measures some of the spacing modifier letters, such as U+02DC,
// the small tilde that byte 0x98 stands for in code page 1252. Measured with 64-bit Wine 8 and the
// dialog's font (Verdana, 10 points), each character of code pages 932, 936, 949, 950, 1251 and
// 1252 shown alone in an edit: these nine brought it down, and no other. Texts that hold one are left
// out under 64-bit Wine only: 32-bit Wine shows them unharmed, and Windows runs them like every other.
#include <windows.h>
#include <string>

inline bool under64BitWine() {
  static const bool wine64 =
      sizeof(void*) == 8 && GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
  return wine64;
}

// Whether an edit showing these bytes of the ANSI code page would bring Wine down.
inline bool crashesWineTextShaping(const std::string& bytes) {
  static const std::wstring CRASHING = L"\u02C7\u02C9\u02CA\u02CD\u02D0\u02DA\u02DB\u02DC\u02DD";
  if (!under64BitWine() || bytes.empty()) return false;
  wchar_t wide[16];
  const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide, 16);
  return std::wstring(wide, units > 0 ? static_cast<size_t>(units) : 0).find_first_of(CRASHING) != std::wstring::npos;
}
