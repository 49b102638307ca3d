#pragma once
#include <windows.h>

// The TXT field's text is the value's bytes, so it holds at most four bytes, and only whole
// characters of the ANSI code page (a double-byte character is two bytes) that the field can show
// for their bytes. Every change of the text by the user makes it the value: a typed character, a
// paste, and also Delete, Cut, Clear and Undo, by keys or the edit's context menu.

// The change handler of the TXT edit (its EN_CHANGE), which commits the text: every change of the
// text by the user reaches it (a typed character, a paste, Delete, Cut, Clear, Undo, an input
// method's text). While TXT is active and writable, a text the field can stand for becomes the
// value, the other fields follow and the text stays as it is; any other text (more than four
// bytes, no whole characters, a character the code page cannot spell or the field cannot show
// alone) is taken back, and the field shows the value again, which is the text as it was before
// that change.
void onTxtChanged();

// A paste into the TXT edit while TXT is active and writable: the whole characters at the start of
// the clipboard text, four bytes at most, replace the whole text and become the value. The
// clipboard's Unicode text is converted to the ANSI code page character by character, and only as
// far as the code page holds each character exactly: the paste takes the characters before the
// first one it cannot hold, never a '?' or a look-alike for it. A paste that yields no character
// changes nothing.
void txtPaste(HWND edit);

// A character typed into the active TXT edit: the edit takes it as it takes any character, and the
// text is committed (onTxtChanged). A character that the field cannot stand for is taken back, as
// the edit refuses one at its limit: text and caret stay as they were. (The edit's own limit
// counts characters, four double-byte characters are eight bytes, so it cannot say this.)
// Returns the edit's result for the message.
LRESULT typeIntoTxt(HWND edit, WNDPROC standard, UINT message, WPARAM wParam, LPARAM lParam);
