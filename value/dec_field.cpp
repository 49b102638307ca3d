#include "value/dec_field.h"
#include "value/bit_grid.h"
#include "value/decimal_text.h"
#include "value/dialog_state.h"
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/formatters.h"
#include "value/refresh.h"

namespace {
bool signedMode() { return isChecked(IDC_SIGNED); }
}  // namespace

void formatDec(uint32_t value) {
  char text[DECIMAL_TEXT_SIZE];
  decimalText(value, signedMode(), text);
  showFieldText(IDC_DEC_EDIT, IDC_DEC_RADIO, text);
}

uint32_t readDecField() {
  char text[DEC_READ_LIMIT + 1];
  readEditText(IDC_DEC_EDIT, text, sizeof text);
  return readDecimalText(text, signedMode());
}

void onDecChanged() {
  if (activeField != FieldKind::Dec) return;
  refreshWithout(FieldKind::Dec, readDecField());
}

void onSignedClicked() { formatDec(readBitGrid()); }
