#pragma once
#include <cstddef>

// The ANSI code page that the program runs under, described for the TXT field's rules
// (code_page_text.h): the length of the character that `bytes` begins with, 0 when they begin with
// none. The edits of the dialog hold UTF-16; an ANSI text set into one is converted with this code
// page, and read back converted again, so a character counts only when both conversions give back
// its own bytes. Each answer is worked out once per process and kept: a keystroke asks about at
// most four bytes, and never waits for a conversion it has seen before.
unsigned ansiCharacterLength(const unsigned char* bytes, size_t count);

// The whole characters at the start of a Unicode text that the ANSI code page holds exactly, as its
// bytes, at most maxBytes of them: written to out (not zero-terminated), their count returned.
// Converting stops at the first character the code page cannot hold: no best fit ("Ā" as "A"), no
// default character ('?'), no lone surrogate. Reads no unit at or beyond units + length, and
// converts no more than it needs: one character at a time, at most maxBytes of them.
//   under 1252: u"Hello" -> "Hell" (maxBytes 4), u"Aé漢" -> "A\xE9", u"Жук" -> "" (nothing);
//   under 1251: u"Жук" -> "\xC6\xF3\xEA".
size_t ansiCharactersOf(const wchar_t* units, size_t length, char* out, size_t maxBytes);
