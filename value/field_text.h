#pragma once
// How every formatter hands its text to its edit, and the small edit operations the fields share.
#include <windows.h>

// Sets the whole text of a field's edit, raising its EN_CHANGE at once. An edit that already shows
// exactly this text, with the caret at the start and nothing to undo, is left alone unless it is
// the active field's: the edit would end up as it is, and only the active field listens to its
// EN_CHANGE.
void setFieldText(int editId, const char* text);

// setFieldText, then, if the field's radio button
// is checked, puts the caret at the end of the text and the keyboard focus into the edit.
// The test is on the radio, not on activeField: while the user switches fields the new radio is
// already checked but activeField still names the old field.
void showFieldText(int editId, int radioId, const char* text);

// Caret to the end of the edit's text, nothing selected, keyboard focus into the edit.
void placeCaretAtEnd(int editId);

// Makes the edit read-only or writable and repaints it at once; an edit already in that state is
// left alone.
void setEditReadOnly(int editId, bool readOnly);

// Whether the edit refuses typing (ES_READONLY in its style).
bool isEditReadOnly(HWND edit);

// The edit's text, at most size - 1 characters.
void readEditText(int editId, char* text, int size);
