#include "value/field_text.h"
#include <cstring>
#include "value/dialog_state.h"

namespace {
// The edit of each field, indexed by FieldKind.
constexpr int FIELD_EDITS[6] = {IDC_HEX_EDIT, IDC_DEC_EDIT, IDC_TXT_EDIT, IDC_BIN_EDIT, IDC_FLT_EDIT, IDC_RDX_EDIT};

// Longer than any text a formatter writes (BIN split: 35 characters), so that an equal length
// and equal characters mean an equal text.
constexpr int SHOWN_TEXT_SIZE = 64;

// Whether setting this text would leave the edit exactly as it stands. Setting a text empties the
// selection (caret at the start, no scrolling), clears the modified flag and the undo buffer, and
// raises EN_CHANGE; an edit that shows the text already and is in that state has nothing to gain
// from it. The edit of the active field is always set: its change handler reads the text back and
// runs its own chain, as every refresh of the active field has always done. Everything asked here
// is answered by the edit itself, in process; a text set is a round trip to the window server
// under Wine and repaints the edit.
bool showsAlready(int editId, const char* text) {
  if (editId == FIELD_EDITS[static_cast<uint32_t>(activeField)]) return false;
  HWND edit = dialogItem(editId);
  const size_t length = std::strlen(text);
  if (length >= SHOWN_TEXT_SIZE || static_cast<size_t>(GetWindowTextLengthA(edit)) != length) return false;
  DWORD selStart = 0, selEnd = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  if (selStart != 0 || selEnd != 0) return false;
  if (SendMessageA(edit, EM_GETMODIFY, 0, 0) || SendMessageA(edit, EM_CANUNDO, 0, 0)) return false;
  char shown[SHOWN_TEXT_SIZE];
  shown[0] = '\0';
  GetWindowTextA(edit, shown, sizeof shown);
  return std::strcmp(shown, text) == 0;
}
}  // namespace

void placeCaretAtEnd(int editId) {
  HWND edit = dialogItem(editId);
  LRESULT length = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
  SetFocus(edit);
}

void setFieldText(int editId, const char* text) {
  if (!showsAlready(editId, text)) SetWindowTextA(dialogItem(editId), text);
}

void showFieldText(int editId, int radioId, const char* text) {
  setFieldText(editId, text);
  if (isChecked(radioId)) placeCaretAtEnd(editId);
}

void setEditReadOnly(int editId, bool readOnly) {
  HWND edit = dialogItem(editId);
  if (isEditReadOnly(edit) == readOnly) return;  // nothing to change, nothing to repaint
  SendMessageA(edit, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
  UpdateWindow(edit);
}

void readEditText(int editId, char* text, int size) {
  text[0] = '\0';
  GetWindowTextA(dialogItem(editId), text, size);
}

bool isEditReadOnly(HWND edit) { return (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0; }
