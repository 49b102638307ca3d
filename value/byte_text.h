#pragma once
#include <cstdint>

#include "value/text_reading.h"

// The TXT field: the four bytes of the value as characters, most significant first, from the first
// non-zero byte on. Zero bytes inside the text become spaces, and then the text cannot be read back
// as the value, so the field is not editable.
//   0 -> "" (editable), 0x4142 -> "AB", 0x00414200 -> "AB " (not editable),
//   0x80000000 -> "\x80   " (not editable), 0xFFFFFFFF -> "\xFF\xFF\xFF\xFF".
struct ByteText {
  char text[5];     // zero-terminated, at most 4 characters, never holds a zero byte inside
  unsigned length;
  bool editable;    // decodeTxt(text) gives the value back
};
ByteText byteText(uint32_t value);

// The TXT text read as a big-endian number, at most 4 bytes, stopping at a zero byte.
//   "AB" -> 0x4142, "ABCD" -> 0x41424344, "A B" -> 0x412042, "" -> 0.
uint32_t decodeTxt(const char* text);
// The same reading with how far it got: every character is a digit here, so the length is that of
// the text up to 4 ("ABCDE" -> 0x41424344, length 4; "" -> 0, no digit).
TextReading txtReading(const char* text);
