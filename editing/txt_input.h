#pragma once
#include <windows.h>

// The TXT field's text is the value's bytes, so it holds at most four bytes, and only whole
// characters of the ANSI code page (a double-byte character is two bytes) that the field can show
// for their bytes. Every change of the text by the user makes it the value: a typed character, a
// paste, and also Delete, Cut, Clear and Undo, by keys or the edit's context menu.

// The change handler of the TXT edit (its EN_CHANGE), for the changes the input filter does not
// make itself (Delete, Cut, Clear, Undo, an input method's text): while TXT is active and
// writable, a text the field can stand for becomes the value, the other fields follow and the
// text stays as it is; any other text is taken back, and the field shows the value again.
void onTxtChanged();

// Reads the TXT edit (unless it is read-only) and makes its bytes the value; the other fields follow,
// the TXT text stays as typed.
void commitTxtText();

// A paste into the TXT edit while TXT is active and writable: the whole characters at the start of
// the clipboard text, four bytes at most, replace the whole text and become the value. The
// clipboard's Unicode text is converted to the ANSI code page character by character, and only as
// far as the code page holds each character exactly: the paste takes the characters before the
// first one it cannot hold, never a '?' or a look-alike for it. A paste that yields no character
// changes nothing.
void txtPaste(HWND edit);

// A character typed into the active TXT edit: the edit takes it as it takes any character, unless
// the text would then be longer than four bytes, or no text of the code page, or would read back
// as other characters than the edit shows (a character the ANSI code page cannot spell). Such a
// character is refused, as the edit refuses one at its limit: text and caret stay as they were.
// The edit's own limit counts characters (four double-byte characters are eight bytes), so it
// cannot say this.
// Returns the edit's result for the message; the value is then made from the text.
LRESULT typeIntoTxt(HWND edit, WNDPROC standard, UINT message, WPARAM wParam, LPARAM lParam);
