#include "value/ansi_code_page.h"
#include <windows.h>
#include <cstdint>
#include <cstring>
#include "value/code_page_text.h"
#include "value/visible_character.h"

namespace {
// The longest character of the single- and double-byte code pages.
constexpr int MAX_CHARACTER_BYTES = 2;

// The euro sign in UTF-8: one character only where the ANSI code page is UTF-8. The single-byte
// code pages read three characters in these bytes; the double-byte ones a character of two bytes
// and then one more, or half of one, which is no text.
constexpr char EURO_IN_UTF8[] = "\xE2\x82\xAC";
}  // namespace

bool ansiCodePageIsUtf8() {
  WCHAR units[sizeof EURO_IN_UTF8];
  return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, EURO_IN_UTF8, sizeof EURO_IN_UTF8 - 1, units,
                             sizeof EURO_IN_UTF8) == 1;
}

namespace {
// Whether the bytes are one character that converts to UTF-16 and back to exactly these bytes,
// and that the field can show for them (visible_character.h). MB_ERR_INVALID_CHARS refuses what
// the code page does not map instead of putting a default character for it; the way back must
// then give the same bytes, not a best fit. The single- and double-byte code pages map every
// character to one UTF-16 unit (UTF-8, whose characters may take two, has a description of its
// own); bytes that give two are no character here.
bool convertsBackToItself(const unsigned char* bytes, int count) {
  WCHAR wide[2];
  const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(bytes), count,
                                        wide, 2);
  if (units != 1 || !isVisibleAlone(wide[0])) return false;
  char back[MAX_CHARACTER_BYTES * 2];
  const int length = WideCharToMultiByte(CP_ACP, 0, wide, units, back, sizeof back, nullptr, nullptr);
  return length == count && std::memcmp(back, bytes, static_cast<size_t>(count)) == 0;
}
}  // namespace

unsigned ansiCharacterLength(const unsigned char* bytes, size_t count) {
  // UTF-8 is described in full by its own rule; its characters are up to four bytes long.
  if (ansiCodePageIsUtf8()) return utf8Character(bytes, count);
  // A lead byte begins a character of two bytes, or none; any other byte is one, or none.
  const unsigned length = IsDBCSLeadByteEx(CP_ACP, bytes[0]) ? 2 : 1;
  return length <= count && convertsBackToItself(bytes, static_cast<int>(length)) ? length : 0;
}

size_t ansiCharactersOf(const wchar_t* units, size_t length, char* out, size_t maxBytes) {
  // UTF-8 holds every character, so the question there is only whether the units are characters
  // (WC_ERR_INVALID_CHARS refuses a lone surrogate); the code pages of Windows' ANSI texts refuse
  // best fits and default characters (a lone surrogate becomes the default character).
  const bool utf8 = ansiCodePageIsUtf8();
  size_t written = 0;
  for (size_t at = 0; at < length;) {
    const size_t count = (units[at] & 0xFC00) == 0xD800 && at + 1 < length ? 2 : 1;  // a surrogate pair
    char bytes[4];
    BOOL usedDefault = FALSE;
    const int byteCount = WideCharToMultiByte(CP_ACP, utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, units + at,
                                              static_cast<int>(count), bytes, sizeof bytes, nullptr,
                                              utf8 ? nullptr : &usedDefault);
    if (byteCount <= 0 || usedDefault || written + static_cast<size_t>(byteCount) > maxBytes) break;
    for (int i = 0; i < byteCount; ++i) out[written++] = bytes[i];
    at += count;
  }
  return written;
}
