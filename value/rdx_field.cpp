#include "value/rdx_field.h"
#include "value/bit_grid.h"
#include "value/decimal_text.h"
#include "value/dialog_state.h"
#include <commctrl.h>
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/formatters.h"
#include "value/radix_text.h"
#include "value/refresh.h"

uint32_t currentRadix = DEFAULT_RADIX;

namespace {
// The radix the radix edit shows; 3 for anything outside 3 to 9.
uint32_t readRadixEdit() {
  char radixText[DECIMAL_TEXT_SIZE];
  readEditText(IDC_RADIX_EDIT, radixText, sizeof radixText);
  uint32_t shown = readDecimalText(radixText, false);  // as GetDlgItemInt reads an unsigned number
  return shown >= MIN_RADIX && shown <= MAX_RADIX ? shown : DEFAULT_RADIX;
}
}  // namespace

// currentRadix is the radix edit's number: every change of that edit, the settings' included,
// raises EN_CHANGE and stores it (onRadixChanged), so the formatter need not read the edit again.
// Reading it costs more than the rest of the formatter under Wine: the up-down control has
// subclassed its buddy, and each message to it looks the subclass up in the window server.
void formatRdx(uint32_t value) {
  char text[RADIX_TEXT_SIZE];
  radixDigits(value, currentRadix, text);
  // Unlike the other fields, RDX never moves the caret or the focus.
  setFieldText(IDC_RDX_EDIT, text);
}

void onRdxChanged() {
  if (activeField != FieldKind::Rdx) return;
  char text[RDX_READ_LIMIT + 1];
  readEditText(IDC_RDX_EDIT, text, sizeof text);
  refreshWithout(FieldKind::Rdx, parseRdx(text, currentRadix));
}

// The new radix is stored before the text is set, so an active RDX field reads its new text back
// in the new radix and the value stays the same.
void onRadixChanged() {
  currentRadix = readRadixEdit();
  formatRdx(readBitGrid());
}

void setRadixSpin(uint32_t position) {
  SendDlgItemMessageA(dialogWindow, IDC_RADIX_SPIN, UDM_SETRANGE, 0, MAKELPARAM(MAX_RADIX, MIN_RADIX));
  SendDlgItemMessageA(dialogWindow, IDC_RADIX_SPIN, UDM_SETPOS, 0, MAKELPARAM(position, 0));
}
