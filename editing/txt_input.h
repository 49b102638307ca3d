#pragma once
#include <windows.h>

// The TXT field has no change handler: its input filter makes the text the value after every
// character it takes and every paste.

// Reads the TXT edit (unless it is read-only) and makes its bytes the value; the other fields follow,
// the TXT text stays as typed.
void commitTxtText();

// A paste into the TXT edit while TXT is active and writable: the first four characters of the
// clipboard text replace the whole text and become the value.
void txtPaste(HWND edit);
