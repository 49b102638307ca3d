#pragma once
// A field's label button: puts the edit's text, exactly as displayed, on the clipboard, as CF_TEXT
// and as the same characters in CF_UNICODETEXT.
void copyFieldText(int editId);
