#include "value/hex_field.h"
#include "value/dialog_state.h"
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/formatters.h"
#include "value/hex_text.h"
#include "value/refresh.h"

void formatHex(uint32_t value) {
  char text[HEX_TEXT_SIZE];
  hexDigits(value, text);
  showFieldText(IDC_HEX_EDIT, IDC_HEX_RADIO, text);
}

void onHexChanged() {
  if (activeField != FieldKind::Hex) return;
  char text[HEX_READ_LIMIT + 1];
  readEditText(IDC_HEX_EDIT, text, sizeof text);
  refreshWithout(FieldKind::Hex, parseHex(text));
}
