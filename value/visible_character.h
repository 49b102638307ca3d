#pragma once
#include <cstdint>

// Whether the TXT field may show a character for the bytes it stands for: the character has a
// glyph of its own that keeps to its place, so that the field shows its bytes one by one and a
// reader sees each of them. Not so for the characters that show as nothing or merge with their
// neighbour:
//  - controls above ASCII (U+0080..U+009F: 1252's unassigned bytes 81, 8D, 8F, 90 and 9D map to
//    them), format characters (the bidirectional marks of 1255 and 1256 at FD and FE, the soft
//    hyphen), the line and paragraph separators;
//  - private-use characters (932 maps A0 and FD..FF there) and surrogates;
//  - marks that combine with the character before them (1258's tone marks, 874's Thai vowel and
//    tone marks, 1255's Hebrew points): "A" followed by U+0301 looks like one letter, "Á".
// ASCII (below U+0080) always counts: those bytes are the same in every code page, and the field
// has always shown them as themselves, control characters included. So does a mark beyond the
// first plane: four bytes in UTF-8, it fills the field alone, with nothing to merge with.
//   'A' -> true, U+0001 -> true, U+00C4 'Ä' -> true, U+3042 'あ' -> true, U+1F600 -> true,
//   U+1D165 (a musical combining mark) -> true,
//   U+0081 -> false, U+00AD -> false, U+0301 -> false, U+200E -> false, U+F8F0 -> false,
//   U+D800 -> false, U+E0001 -> false, U+10FFFD -> false.
bool isVisibleAlone(uint32_t codePoint);
