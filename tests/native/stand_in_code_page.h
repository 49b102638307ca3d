#pragma once
// A stand-in for a double-byte ANSI code page, shaped like 932 (Japanese), for the TXT rules'
// tests and fuzz target: lead bytes 81..9F and E0..FC, second bytes 40..7E and 80..FC. Some
// bytes and pairs it does not map, as every real code page has them:
//  - the single bytes A0 and FD..FF;
//  - the lead byte 82 with a second byte 40..4E (932 maps none of them either);
//  - the lead byte 85 with any second byte.
#include <cstddef>

namespace stand_in {

inline bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline bool isSecondByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
inline bool isUnmappedSingle(unsigned char b) { return b == 0xA0 || b >= 0xFD; }
inline bool isUnmappedPair(unsigned char lead, unsigned char second) {
  return (lead == 0x82 && second >= 0x40 && second <= 0x4E) || lead == 0x85;
}

inline unsigned doubleByteCodePage(const unsigned char* bytes, size_t count) {
  const unsigned char first = bytes[0];
  if (!isLeadByte(first)) return isUnmappedSingle(first) ? 0 : 1;
  if (count < 2 || !isSecondByte(bytes[1]) || isUnmappedPair(first, bytes[1])) return 0;
  return 2;
}

}  // namespace stand_in
