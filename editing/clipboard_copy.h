#pragma once
// A field's label button: puts the edit's text, exactly as displayed, on the clipboard: its
// characters as CF_UNICODETEXT first, then its bytes as CF_TEXT, and the system's locale as
// CF_LOCALE. While another program holds the clipboard open the copy tries again for a moment
// (about 50 ms), then leaves the clipboard as it was.
void copyFieldText(int editId);
