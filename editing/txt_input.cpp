#include "editing/txt_input.h"
#include <cstring>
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
  // The first four bytes of the clipboard text, never more than it holds.
  char text[TXT_READ_SIZE];
  const size_t taken = clipboard.length() < TXT_READ_SIZE - 1 ? clipboard.length() : TXT_READ_SIZE - 1;
  std::memcpy(text, clipboard.text(), taken);
  text[taken] = '\0';
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  clipboard.close();
  placeCaretAtEnd(IDC_TXT_EDIT);
  commitTxtText();
}
