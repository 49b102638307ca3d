#include "editing/txt_input.h"
#include "editing/clipboard_text.h"
#include "value/byte_text.h"
#include "value/dialog_state.h"
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/refresh.h"

void commitTxtText() {
  if (isEditReadOnly(dialogItem(IDC_TXT_EDIT))) return;
  char text[TXT_READ_LIMIT + 1];
  readEditText(IDC_TXT_EDIT, text, sizeof text);
  refreshWithout(FieldKind::Txt, decodeTxt(text));
}

void txtPaste(HWND edit) {
  if (activeField != FieldKind::Txt || isEditReadOnly(edit)) return;
  ClipboardText clipboard;
  if (!clipboard.text()) return;
  char text[TXT_READ_LIMIT + 1];
  lstrcpynA(text, clipboard.text(), sizeof text);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  clipboard.close();
  placeCaretAtEnd(IDC_TXT_EDIT);
  commitTxtText();
}
