#pragma once
#include <cstddef>

// The characters of an ANSI code page, as the TXT field holds them. A character is one byte, or in
// the double-byte code pages (932 Japanese, 936 and 950 Chinese, 949 Korean) a lead byte and a
// trail byte. A run of bytes is a text of the code page when it is made of whole characters, each
// one that the code page maps and that converts to the edit's UTF-16 and back to the same bytes:
// then the edit shows exactly these bytes, and reading its text back gives them again.
//
// The code page is described by one function: the length of the character that `bytes` begins
// with (1 or 2), or 0 when they begin with no such character (a byte the code page does not map,
// a lead byte at the end of the bytes, a lead byte whose pair with the next byte is no character).
// It may read bytes[0] to bytes[count - 1]; count is at least 1 and none of these bytes is zero.
// The program's own description is the ANSI code page it runs under (ansi_code_page.h); the rules
// below take it as a parameter so that they can be checked against stand-in code pages.
using CharacterLength = unsigned (*)(const unsigned char* bytes, size_t count);

// A code page in which every byte is a character of its own: the bytes as they are.
unsigned eachByteACharacter(const unsigned char* bytes, size_t count);

// UTF-8 as the ANSI code page (65001, which Windows 10 and 11 offer as "Use Unicode UTF-8 for
// worldwide language support"): a character is a valid UTF-8 sequence of one to four bytes in its
// shortest form, no surrogate and nothing above U+10FFFF, that the field can show for its bytes
// (visible_character.h). A byte that begins no such sequence is no character:
//   "41" -> 1, "C3 84" (Ä) -> 2, "E3 81 82" (あ) -> 3, "F0 9F 98 80" (U+1F600) -> 4,
//   "C3" alone -> 0, "C3 41" -> 0, "C0 80" (overlong) -> 0, "ED A0 80" (a surrogate) -> 0,
//   "F4 90 80 80" (above U+10FFFF) -> 0, "80" -> 0, "CC 81" (U+0301, a combining mark) -> 0,
//   "E2 80 8E" (U+200E, a bidirectional mark) -> 0, "C2 81" (U+0081, a control) -> 0.
unsigned utf8Character(const unsigned char* bytes, size_t count);

// How many bytes at the start of the text are whole characters, at most maxBytes of them: the
// characters are taken in order until the next one is no character or would not fit. Reads no
// byte at or beyond text + length; stops at a zero byte. With a double-byte code page in which
// 82 A0 and 82 A2 are characters and 82 41 is none:
//   "41 82 A0 82 A2", 4 -> 3 ("41 82 A0": the second kana would make 5 bytes)
//   "82 A0 82", 4 -> 2 (a lead byte at the end is half a character)
//   "41 82 41 42", 4 -> 1, "82 41", 4 -> 0, "", 4 -> 0.
size_t wholeCharacters(const char* text, size_t length, size_t maxBytes, CharacterLength codePage);
