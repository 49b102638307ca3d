#include "value/txt_field.h"
#include "value/ansi_code_page.h"
#include "value/byte_text.h"
#include "value/dialog_state.h"
#include "value/field_text.h"
#include "value/formatters.h"

uint32_t txtEditable;

void formatTxt(uint32_t value) {
  ByteText shown = byteText(value, ansiCharacterLength);
  txtEditable = shown.editable ? 1 : 0;
  // A text with stand-ins for bytes it cannot show cannot be edited back into the value: lock it,
  // whichever field is active. Otherwise unlock it only for the active TXT field.
  if (!shown.editable) setEditReadOnly(IDC_TXT_EDIT, true);
  else if (activeField == FieldKind::Txt) setEditReadOnly(IDC_TXT_EDIT, false);
  showFieldText(IDC_TXT_EDIT, IDC_TXT_RADIO, shown.text);
}
