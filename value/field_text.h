#pragma once
// How every formatter hands its text to its edit, and the small edit operations the fields share.
#include <windows.h>

// Sets the whole text of the edit (raising its EN_CHANGE at once), then, if the field's radio button
// is checked, puts the caret at the end of the text and the keyboard focus into the edit.
// The test is on the radio, not on activeField: while the user switches fields the new radio is
// already checked but activeField still names the old field.
void showFieldText(int editId, int radioId, const char* text);

// Caret to the end of the edit's text, nothing selected, keyboard focus into the edit.
void placeCaretAtEnd(int editId);

// Makes the edit read-only or writable and repaints it at once.
void setEditReadOnly(int editId, bool readOnly);

// Whether the edit refuses typing (ES_READONLY in its style).
bool isEditReadOnly(HWND edit);

// The edit's text, at most size - 1 characters.
void readEditText(int editId, char* text, int size);
