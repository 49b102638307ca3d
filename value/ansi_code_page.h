#pragma once
#include <cstddef>

// The ANSI code page that the program runs under, described for the TXT field's rules
// (code_page_text.h): the length of the character that `bytes` begins with, 0 when they begin with
// none. The edits of the dialog hold UTF-16; an ANSI text set into one is converted with this code
// page, and read back converted again, so a character counts only when both conversions give back
// its own bytes. Each answer is worked out once per process and kept: a keystroke asks about at
// most four bytes, and never waits for a conversion it has seen before.
unsigned ansiCharacterLength(const unsigned char* bytes, size_t count);
