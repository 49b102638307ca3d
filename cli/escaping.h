#pragma once
#include <cstddef>

// numvue-cli writes TXT, and quotes texts in its messages, as ASCII that cannot break a line:
// the bytes 0x20 to 0x7E stand for themselves, except the backslash, which is doubled; every
// other byte is written \xHH with upper-case digits.
//   41 42 -> AB,  41 5C -> A\\,  0A 0D -> \x0A\x0D,  7F FF -> \x7F\xFF,  41 20 20 20 -> "A   ".
// It reads TXT back the same way (unescapeByte).

constexpr size_t ESCAPED_BYTE_SIZE = 4;  // the longest form, \xHH
// Writes the escaped form of byte to out (no terminator); returns its length, 1, 2 or 4.
size_t escapeByte(unsigned char byte, char* out);

// Reads one byte of the escaped form at text[at] (at < length): "\\" is a backslash, "\xHH" the
// byte HH (its digits in either case), and any other byte stands for itself, so that a text
// typed with the bytes themselves reads too. Returns how many characters it took (1, 2 or 4) with
// the byte in *byte, or 0 when a backslash begins no escape.
//   "A" -> 'A', 1;  "\\" -> '\\', 2;  "\xff" -> 0xFF, 4;  "\xFF" -> 0xFF, 4;  "\x0" -> 0;
//   "\n" -> 0;  "\" at the end -> 0;  "\xG0" -> 0.
size_t unescapeByte(const char* text, size_t length, size_t at, unsigned char* byte);

// One character for a message, in single quotes: 'x', '\\', '\x0A'. Terminated.
constexpr size_t QUOTED_CHARACTER_SIZE = ESCAPED_BYTE_SIZE + 3;
void quoteCharacter(unsigned char byte, char* out);

// A text for a message, in double quotes, escaped, and cut after its first QUOTED_TEXT_BYTES
// bytes with "..." after the closing quote. Terminated.
constexpr size_t QUOTED_TEXT_BYTES = 40;
constexpr size_t QUOTED_TEXT_SIZE = QUOTED_TEXT_BYTES * ESCAPED_BYTE_SIZE + 6;
void quoteText(const char* text, size_t length, char* out);
