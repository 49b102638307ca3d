#pragma once
#include <cstdint>
#include "value/code_page_text.h"
#include "value/text_reading.h"

// The TXT field: the four bytes of the value as characters of the code page, most significant
// first, from the first non-zero byte on. A byte that cannot be shown as itself is shown by a
// stand-in, and then the text cannot be read back as the value, so the field is not editable:
//  - a zero byte inside the text by a space (a zero byte cannot stand in a zero-terminated text);
//  - a byte that is no character of the code page, and the lead byte of a pair that is none, by
//    '?', the mark Windows itself puts for a character it cannot convert. The byte after such a
//    lead byte is then read on its own.
// Either stand-in takes one byte of the text, so every byte keeps its place; both are ASCII, a
// character of its own in every ANSI code page.
// With every byte a character of its own:
//   0 -> "" (editable), 0x4142 -> "AB", 0x00414200 -> "AB " (not editable),
//   0x80000000 -> "\x80   " (not editable), 0xFFFFFFFF -> "\xFF\xFF\xFF\xFF".
// Under a double-byte code page in which 81 is a lead byte, 82 41 no character and 82 A0 one:
//   0x41414181 -> "AAA?" (not editable), 0x82414141 -> "?AAA" (not editable),
//   0x004182A0 -> "A\x82\xA0" (editable).
struct ByteText {
  char text[5];     // zero-terminated, at most 4 bytes, never holds a zero byte inside
  unsigned length;
  bool editable;    // decodeTxt(text) gives the value back: no stand-in was needed
};
ByteText byteText(uint32_t value, CharacterLength codePage);
// The bytes as they are, each a character of its own (what numvue-cli writes).
ByteText byteText(uint32_t value);

// The TXT text read as a big-endian number, at most 4 bytes, stopping at a zero byte.
//   "AB" -> 0x4142, "ABCD" -> 0x41424344, "A B" -> 0x412042, "" -> 0.
uint32_t decodeTxt(const char* text);
// The same reading with how far it got: every character is a digit here, so the length is that of
// the text up to 4 ("ABCDE" -> 0x41424344, length 4; "" -> 0, no digit).
TextReading txtReading(const char* text);
