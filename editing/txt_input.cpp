#include "editing/txt_input.h"
#include <cstring>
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
  // The first four bytes of the clipboard text, never more than it holds.
  char text[TXT_READ_LIMIT + 1];
  const size_t taken = clipboard.length() < TXT_READ_LIMIT ? clipboard.length() : TXT_READ_LIMIT;
  std::memcpy(text, clipboard.text(), taken);
  text[taken] = '\0';
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  clipboard.close();
  placeCaretAtEnd(IDC_TXT_EDIT);
  commitTxtText();
}
