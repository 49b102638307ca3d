#pragma once
#include <cstddef>

// The ANSI code page that the program runs under, described for the TXT field's rules
// (code_page_text.h): the length of the character that `bytes` begins with, 0 when they begin with
// none. The edits of the dialog hold UTF-16; an ANSI text set into one is converted with this code
// page, and read back converted again, so a character counts only when both conversions give back
// its own bytes, and only when the field can show it for them (visible_character.h). UTF-8 as the
// ANSI code page is described by its own rule (code_page_text.h). A keystroke asks about at most
// four bytes: two conversions of a few bytes each, microseconds.
unsigned ansiCharacterLength(const unsigned char* bytes, size_t count);

// The whole characters at the start of a Unicode text that the ANSI code page holds exactly, as its
// bytes, at most maxBytes of them: written to out (not zero-terminated), their count returned.
// Converting stops at the first character the code page cannot hold: no best fit ("Ā" as "A"), no
// default character ('?'), no lone surrogate. Reads no unit at or beyond units + length, and
// converts no more than it needs: one character at a time, at most maxBytes of them.
//   under 1252: u"Hello" -> "Hell" (maxBytes 4), u"Aé漢" -> "A\xE9", u"Жук" -> "" (nothing);
//   under 1251: u"Жук" -> "\xC6\xF3\xEA".
size_t ansiCharactersOf(const wchar_t* units, size_t length, char* out, size_t maxBytes);

// Whether Windows runs with UTF-8 (65001) as the ANSI code page, as Windows 10 and 11 may ("Use
// Unicode UTF-8 for worldwide language support"). Asked of the conversion itself, as GetACP would
// be, without another import the program file has no room for.
bool ansiCodePageIsUtf8();
