#pragma once
#include <windows.h>

// The TXT field has no change handler: its input filter makes the text the value after every
// character it takes and every paste. The text is the value's bytes, so it holds at most four
// bytes, and only whole characters of the ANSI code page (a double-byte character is two bytes).

// Reads the TXT edit (unless it is read-only) and makes its bytes the value; the other fields follow,
// the TXT text stays as typed.
void commitTxtText();

// A paste into the TXT edit while TXT is active and writable: the whole characters at the start of
// the clipboard text, four bytes at most, replace the whole text and become the value.
void txtPaste(HWND edit);

// A character typed into the active TXT edit: the edit takes it as it takes any character, unless
// the text would then be longer than four bytes, or no text of the code page, or would read back
// as other characters than the edit shows (a character the ANSI code page cannot spell). Such a
// character is refused, as the edit refuses one at its limit: text and caret stay as they were.
// The edit's own limit counts characters (four double-byte characters are eight bytes), so it
// cannot say this.
// Returns the edit's result for the message; the value is then made from the text.
LRESULT typeIntoTxt(HWND edit, WNDPROC standard, UINT message, WPARAM wParam, LPARAM lParam);
