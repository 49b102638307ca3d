#pragma once
// What the tests of the TXT field and the copy under an ANSI code page need to know, worked out
// here independently of the program: the value's bytes, whether bytes are a text of the ANSI code
// page (the whole text converted to UTF-16 and back), the characters an edit really shows (its
// text as UTF-16), and a double-byte character typed the way Windows delivers it to the program's
// ANSI edit procedures.
//
// Run in a prefix of its own per code page, with the Unix locale that gives Wine that ANSI code
// page (LC_CTYPE) and a user locale that gives it a keyboard layout (LC_MESSAGES), of the same code
// page or of another: the CTest entries dialog_tests_cp932_typing and the others
// (cmake/windows.cmake).
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

namespace code_page {

// The value's bytes from the first non-zero one, most significant first, zero bytes included.
inline std::string valueBytes(uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto byte = static_cast<char>((value >> shift) & 0xFFu);
    if (bytes.empty() && byte == 0) continue;
    bytes += byte;
  }
  return bytes;
}

// The bytes as a big-endian number, at most four of them.
inline uint32_t bytesValue(const std::string& bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes.size() && i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// The bytes converted with the ANSI code page, as an ANSI window's text is converted; empty when
// the code page finds no valid text in them.
inline std::wstring toUnicode(const std::string& bytes, DWORD flags = 0) {
  if (bytes.empty()) return {};
  wchar_t wide[64];
  const int units = MultiByteToWideChar(CP_ACP, flags, bytes.data(), static_cast<int>(bytes.size()), wide, 64);
  return units > 0 ? std::wstring(wide, static_cast<size_t>(units)) : std::wstring();
}

// Whether the TXT field can show a character for its bytes, judged by the platform's own character
// types where they say it and by the code point's range where they do not: no control or format
// character (both are C1_CNTRL: U+0081, the soft hyphen, the bidirectional marks), no combining
// mark (C3_NONSPACING on a character that is no letter: 1258's tone marks, 874's vowel and tone
// marks, 1255's points; a precomposed letter such as Ä is C3_NONSPACING too, and C3_ALPHA), no
// private-use character (932's user-defined characters; A0 and FD..FF on Windows) and no surrogate
// alone. ASCII always: the field shows it as it is. (The program decides by a table of its own,
// value/visible_character.cpp; this checks it for the characters the code pages under test give.)
inline bool isShownAlone(wchar_t character) {
  if (character < 0x80) return true;
  if ((character >= 0xE000 && character <= 0xF8FF) || (character >= 0xD800 && character <= 0xDFFF)) return false;
  WORD type1 = 0, type3 = 0;
  GetStringTypeW(CT_CTYPE1, &character, 1, &type1);
  GetStringTypeW(CT_CTYPE3, &character, 1, &type3);
  const bool combiningMark = (type3 & C3_NONSPACING) && !(type3 & C3_ALPHA);
  return !(type1 & C1_CNTRL) && !combiningMark;
}

// Whether the bytes are a text of the ANSI code page that the TXT field shows as it is: valid as a
// whole, its characters converted back give the same bytes, and each is shown alone.
inline bool isText(const std::string& bytes) {
  if (bytes.empty()) return true;
  const std::wstring wide = toUnicode(bytes, MB_ERR_INVALID_CHARS);
  if (wide.empty()) return false;
  for (wchar_t character : wide)
    if (!isShownAlone(character)) return false;
  char back[128];
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), back, sizeof back,
                                         nullptr, nullptr);
  return length >= 0 && std::string(back, static_cast<size_t>(length)) == bytes;
}

// What an edit shows: its text as the UTF-16 characters it holds, asked of the edit's own class
// procedure (GetWindowTextW would pass through the program's input filter, an ANSI procedure, and
// come back converted from the ANSI text).
inline std::wstring shownCharacters(HWND edit) {
  wchar_t text[64] = L"";
  CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(edit, GCLP_WNDPROC)), edit, WM_GETTEXT, 64,
                  reinterpret_cast<LPARAM>(text));
  return text;
}

// One character typed into an ANSI window procedure. Measured under Wine with a Japanese
// layout (ja_JP): a keystroke's Unicode WM_CHAR, dispatched by an ANSI or a Unicode message loop,
// reaches the edit's ANSI procedure as two WM_CHARs, the lead byte and then the trail byte, as
// Windows documents it; a single-byte character as one. The bytes are those of the keyboard
// layout's code page, so type them under a layout of the ANSI code page.
inline void typeAnsiCharacter(HWND edit, const std::string& bytes) {
  for (char byte : bytes) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(byte), 1);
}

inline bool isDoubleByteCodePage() {
  CPINFO info{};
  return GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 2;
}

// Bytes as hexadecimal pairs, for messages: "41 82 A0".
inline std::string hexBytes(const std::string& bytes) {
  std::string out;
  char pair[4];
  for (unsigned char c : bytes) {
    wsprintfA(pair, out.empty() ? "%02X" : " %02X", c);
    out += pair;
  }
  return out;
}

// Byte values as ranges for a table: "81-84 86-9F E0".
inline std::string byteRanges(const std::vector<unsigned>& bytes) {
  std::string out;
  char range[16];
  for (size_t i = 0; i < bytes.size();) {
    size_t last = i;
    while (last + 1 < bytes.size() && bytes[last + 1] == bytes[last] + 1) ++last;
    if (last == i) wsprintfA(range, "%s%02X", out.empty() ? "" : " ", bytes[i]);
    else wsprintfA(range, "%s%02X-%02X", out.empty() ? "" : " ", bytes[i], bytes[last]);
    out += range;
    i = last + 1;
  }
  return out.empty() ? "none" : out;
}

}  // namespace code_page
