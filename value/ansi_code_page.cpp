#include "value/ansi_code_page.h"
#include <windows.h>
#include <cstdint>
#include <cstring>

namespace {
constexpr unsigned BYTE_VALUES = 256;
constexpr unsigned MAX_CHARACTER_BYTES = 2;

// Whether the bytes are one character that converts to UTF-16 and back to exactly these bytes.
// MB_ERR_INVALID_CHARS refuses what the code page does not map instead of putting a default
// character for it; the way back must then give the same bytes, not a best fit. (No
// lpUsedDefaultChar: the UTF-8 code page, which a Windows 10 user may choose as the ANSI one,
// refuses the call with it. Comparing the bytes says the same.)
bool convertsBackToItself(const unsigned char* bytes, int count) {
  WCHAR wide[2];  // one character; a surrogate pair at most
  const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(bytes), count,
                                        wide, 2);
  if (units < 1) return false;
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
  const ByteKinds& kinds = byteKinds();
  if (ByteKinds::in(kinds.leadByte, bytes[0])) return count >= 2 && isCharacterPair(bytes[0], bytes[1]) ? 2 : 0;
  return ByteKinds::in(kinds.character, bytes[0]) ? 1 : 0;
}
