#pragma once
// A field's label button: puts the edit's text, exactly as displayed, on the clipboard.
void copyFieldText(int editId);
