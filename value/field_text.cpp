#include "value/field_text.h"
#include "value/dialog_state.h"

void placeCaretAtEnd(int editId) {
  HWND edit = dialogItem(editId);
  LRESULT length = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
  SetFocus(edit);
}

void showFieldText(int editId, int radioId, const char* text) {
  SetWindowTextA(dialogItem(editId), text);
  if (isChecked(radioId)) placeCaretAtEnd(editId);
}

void setEditReadOnly(int editId, bool readOnly) {
  HWND edit = dialogItem(editId);
  SendMessageA(edit, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
  UpdateWindow(edit);
}

void readEditText(int editId, char* text, int size) {
  text[0] = '\0';
  GetWindowTextA(dialogItem(editId), text, size);
}

bool isEditReadOnly(HWND edit) { return (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0; }
