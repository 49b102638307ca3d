#include "tests/process/utf8_path.h"
#include <windows.h>

// "Dannye" (Cyrillic), the Thai letter ko kai, the Hangul syllable han.
const char NAME_NO_CODE_PAGE_SPELLS[] = "\u0414\u0430\u043d\u043d\u044b\u0435 \u0e01 \ud55c";

std::wstring widePath(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string utf8Path(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::string tempFolder() {
  wchar_t temp[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
  return length > 0 && length <= MAX_PATH ? utf8Path(std::wstring(temp, length)) : std::string();
}

bool ansiCodePageSpells(const std::string& utf8) {
  const std::wstring wide = widePath(utf8);
  BOOL substituted = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, &substituted);
  return length > 0 && !substituted;
}
