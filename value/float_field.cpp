#include "value/float_field.h"
#include "value/dec_field.h"
#include "value/dialog_state.h"
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/float_class.h"
#include "value/float_text.h"
#include "value/formatters.h"
#include "value/refresh.h"

uint32_t fltEditable;

void formatFlt(uint32_t value) {
  if (const char* word = floatClassName(value)) {
    // Special patterns are named, not printed, and cannot be typed over.
    setFieldText(IDC_FLT_EDIT, word);
    setEditReadOnly(IDC_FLT_EDIT, true);
    fltEditable = 0;
    return;
  }
  if (activeField == FieldKind::Flt) setEditReadOnly(IDC_FLT_EDIT, false);
  char text[FLOAT_TEXT_SIZE];
  floatToText(value, text);
  showFieldText(IDC_FLT_EDIT, IDC_FLT_RADIO, text);
  fltEditable = 1;
}

void onFltChanged() {
  if (activeField != FieldKind::Flt) return;
  char text[FLT_READ_LIMIT + 1];
  readEditText(IDC_FLT_EDIT, text, sizeof text);
  uint32_t value;
  // A text that is not (yet) a number keeps the value that the DEC field shows; every chain that
  // formats FLT has formatted DEC before it.
  if (!textToFloat(text, &value)) value = readDecField();
  refreshWithout(FieldKind::Flt, value);
}
