#include "editing/txt_input.h"
#include "editing/clipboard_text.h"
#include "value/byte_text.h"
#include "value/dialog_state.h"
#include "value/field_text.h"
#include "value/refresh.h"

namespace {
constexpr int TXT_READ_SIZE = 5;  // four bytes and the terminator

}  // namespace

void commitTxtText() {
  if (isEditReadOnly(dialogItem(IDC_TXT_EDIT))) return;
  char text[TXT_READ_SIZE];
  readEditText(IDC_TXT_EDIT, text, sizeof text);
  refreshWithout(FieldKind::Txt, decodeTxt(text));
}

void txtPaste(HWND edit) {
  if (activeField != FieldKind::Txt || isEditReadOnly(edit)) return;
  ClipboardText clipboard;
  if (!clipboard.text()) return;
  char text[TXT_READ_SIZE];
  lstrcpynA(text, clipboard.text(), sizeof text);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  clipboard.close();
  placeCaretAtEnd(IDC_TXT_EDIT);
  commitTxtText();
}
