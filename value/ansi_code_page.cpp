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

enum class ByteKind : uint8_t { NotACharacter, Character, LeadByte };

// One entry per byte value, filled on the first question: 256 conversions, well under a millisecond.
const ByteKind* byteKinds() {
  static ByteKind kinds[BYTE_VALUES];
  static bool known = false;
  if (!known) {
    for (unsigned b = 1; b < BYTE_VALUES; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      if (IsDBCSLeadByteEx(CP_ACP, byte)) kinds[b] = ByteKind::LeadByte;
      else kinds[b] = convertsBackToItself(&byte, 1) ? ByteKind::Character : ByteKind::NotACharacter;
    }
    kinds[0] = ByteKind::NotACharacter;
    known = true;
  }
  return kinds;
}

// The pairs of a lead byte and a second byte, each converted the first time it is asked about:
// two bits per pair (known, character), 16 KiB in all.
bool isCharacterPair(unsigned char lead, unsigned char trail) {
  static uint8_t known[BYTE_VALUES * BYTE_VALUES / 8], character[BYTE_VALUES * BYTE_VALUES / 8];
  const unsigned pair = lead * BYTE_VALUES + trail;
  const auto bit = static_cast<uint8_t>(1u << (pair % 8));
  if (!(known[pair / 8] & bit)) {
    const unsigned char bytes[2] = {lead, trail};
    if (convertsBackToItself(bytes, 2)) character[pair / 8] |= bit;
    known[pair / 8] |= bit;
  }
  return (character[pair / 8] & bit) != 0;
}
}  // namespace

unsigned ansiCharacterLength(const unsigned char* bytes, size_t count) {
  switch (byteKinds()[bytes[0]]) {
    case ByteKind::Character: return 1;
    case ByteKind::NotACharacter: return 0;
    case ByteKind::LeadByte: return count >= 2 && isCharacterPair(bytes[0], bytes[1]) ? 2 : 0;
  }
  return 0;
}
