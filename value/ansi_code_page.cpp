#include "value/ansi_code_page.h"
#include <windows.h>
#include <cstdint>
#include <cstring>
#include "value/code_page_text.h"
#include "value/visible_character.h"

namespace {
constexpr unsigned BYTE_VALUES = 256;
constexpr unsigned MAX_CHARACTER_BYTES = 2;

// The code point of one character in UTF-16, a surrogate pair read as the one it stands for;
// NO_CODE_POINT, which is never visible, for anything that is not exactly one character.
constexpr uint32_t NO_CODE_POINT = 0xFFFFFFFF;
uint32_t codePointOf(const WCHAR* units, int count) {
  if (count == 1) return units[0];
  const bool pair = count == 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF && units[1] >= 0xDC00 && units[1] <= 0xDFFF;
  return pair ? 0x10000 + ((units[0] - 0xD800u) << 10) + (units[1] - 0xDC00u) : NO_CODE_POINT;
}

// Whether the bytes are one character that converts to UTF-16 and back to exactly these bytes,
// and that the field can show for them (visible_character.h). MB_ERR_INVALID_CHARS refuses what
// the code page does not map instead of putting a default character for it; the way back must
// then give the same bytes, not a best fit.
bool convertsBackToItself(const unsigned char* bytes, int count) {
  WCHAR wide[2];  // one character; a surrogate pair at most
  const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(bytes), count,
                                        wide, 2);
  if (units < 1 || !isVisibleAlone(codePointOf(wide, units))) return false;
  char back[MAX_CHARACTER_BYTES * 2];
  const int length = WideCharToMultiByte(CP_ACP, 0, wide, units, back, sizeof back, nullptr, nullptr);
  return length == count && std::memcmp(back, bytes, static_cast<size_t>(count)) == 0;
}

// What each single byte is, worked out on the first question: 256 conversions, well under a
// millisecond. One bit per byte value in each set.
struct ByteKinds {
  uint8_t leadByte[BYTE_VALUES / 8];
  uint8_t character[BYTE_VALUES / 8];
  static bool in(const uint8_t* set, unsigned char byte) { return (set[byte / 8] >> (byte % 8)) & 1u; }
};

const ByteKinds& byteKinds() {
  static ByteKinds kinds;
  static bool known = false;
  if (!known) {
    for (unsigned b = 1; b < BYTE_VALUES; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      const auto bit = static_cast<uint8_t>(1u << (b % 8));
      if (IsDBCSLeadByteEx(CP_ACP, byte)) kinds.leadByte[b / 8] |= bit;
      else if (convertsBackToItself(&byte, 1)) kinds.character[b / 8] |= bit;
    }
    known = true;
  }
  return kinds;
}

// The pairs of a lead byte and a second byte, each converted the first time it is asked about:
// two bits per pair (known, character), 16 KiB in all, taken from the process heap at the first
// pair. (A static array would add as much to the program file: with -fdata-sections, MinGW's
// compiler gives zero-filled arrays stored data instead of uninitialised space.) Without the
// block, every pair is converted again.
bool isCharacterPair(unsigned char lead, unsigned char trail) {
  constexpr SIZE_T BITS_BYTES = BYTE_VALUES * BYTE_VALUES / 8;
  static auto* bits = static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 2 * BITS_BYTES));
  const unsigned char bytes[2] = {lead, trail};
  if (!bits) return convertsBackToItself(bytes, 2);
  uint8_t* known = bits;
  uint8_t* character = bits + BITS_BYTES;
  const unsigned pair = lead * BYTE_VALUES + trail;
  const auto bit = static_cast<uint8_t>(1u << (pair % 8));
  if (!(known[pair / 8] & bit)) {
    if (convertsBackToItself(bytes, 2)) character[pair / 8] |= bit;
    known[pair / 8] |= bit;
  }
  return (character[pair / 8] & bit) != 0;
}
}  // namespace

unsigned ansiCharacterLength(const unsigned char* bytes, size_t count) {
  // UTF-8 is described in full by its own rule; its characters are up to four bytes long, which
  // the tables here do not hold.
  static const bool utf8 = GetACP() == CP_UTF8;
  if (utf8) return utf8Character(bytes, count);
  const ByteKinds& kinds = byteKinds();
  if (ByteKinds::in(kinds.leadByte, bytes[0])) return count >= 2 && isCharacterPair(bytes[0], bytes[1]) ? 2 : 0;
  return ByteKinds::in(kinds.character, bytes[0]) ? 1 : 0;
}

size_t ansiCharactersOf(const wchar_t* units, size_t length, char* out, size_t maxBytes) {
  // The UTF-8 code page refuses the call with the flag and the question about a default
  // character; it has no best fit or default to give anyway, and the check on the way back
  // catches a lone surrogate.
  static const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  constexpr int LONGEST_CHARACTER = 4;
  size_t written = 0;
  for (size_t at = 0; at < length && written < maxBytes;) {
    const bool pair = units[at] >= 0xD800 && units[at] <= 0xDBFF && at + 1 < length && units[at + 1] >= 0xDC00 &&
                      units[at + 1] <= 0xDFFF;
    const int count = pair ? 2 : 1;
    char bytes[LONGEST_CHARACTER];
    BOOL usedDefault = FALSE;
    const int byteCount = WideCharToMultiByte(CP_ACP, flags, units + at, count, bytes, sizeof bytes, nullptr,
                                              utf8 ? nullptr : &usedDefault);
    if (byteCount <= 0 || usedDefault || written + static_cast<size_t>(byteCount) > maxBytes) break;
    WCHAR back[2];
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes, byteCount, back, 2) != count ||
        back[0] != units[at] || (pair && back[1] != units[at + 1]))
      break;
    for (int i = 0; i < byteCount; ++i) out[written++] = bytes[i];
    at += static_cast<size_t>(count);
  }
  return written;
}
