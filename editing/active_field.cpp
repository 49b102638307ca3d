#include "editing/active_field.h"
#include "value/bit_grid.h"
#include "value/dialog_state.h"
#include "value/field_text.h"
#include "value/float_field.h"
#include "value/formatters.h"
#include "value/label_colors.h"
#include "value/txt_field.h"

namespace {
enum class Render { IfNonZero, Always, Never };

struct FieldRow {
  int edit;
  void (*format)(uint32_t);
  bool writable;      // the edit takes input at once (TXT and FLT decide after rendering)
  bool clearText;     // starts empty, ready for typing, when the value is 0
  Render render;
  bool reclickFormats;  // a click on the radio of the active field normalises its text
};

// Indexed by FieldKind.
constexpr FieldRow FIELDS[6] = {
    /* Hex */ {IDC_HEX_EDIT, formatHex, true, true, Render::IfNonZero, true},
    /* Dec */ {IDC_DEC_EDIT, formatDec, true, true, Render::IfNonZero, true},
    /* Txt */ {IDC_TXT_EDIT, formatTxt, false, false, Render::Always, false},
    /* Bin */ {IDC_BIN_EDIT, formatBin, true, false, Render::Always, true},
    /* Flt */ {IDC_FLT_EDIT, formatFlt, false, true, Render::IfNonZero, true},
    /* Rdx */ {IDC_RDX_EDIT, formatRdx, true, false, Render::Never, false},
};

constexpr int FIELD_EDITS[6] = {IDC_HEX_EDIT, IDC_DEC_EDIT, IDC_TXT_EDIT,
                                IDC_BIN_EDIT, IDC_FLT_EDIT, IDC_RDX_EDIT};
}  // namespace

void selectField(FieldKind kind) {
  const FieldRow& row = FIELDS[static_cast<uint32_t>(kind)];
  if (kind == activeField) {
    if (row.reclickFormats) row.format(readBitGrid());
    return;
  }
  for (int edit : FIELD_EDITS) {
    // Only where the state changes: every EM_SETREADONLY repaints its edit.
    bool readOnly = !(row.writable && edit == row.edit);
    if (isEditReadOnly(dialogItem(edit)) != readOnly) SendMessageA(dialogItem(edit), EM_SETREADONLY, readOnly, 0);
  }
  if (row.clearText) SetWindowTextA(dialogItem(row.edit), "");
  if (kind == FieldKind::Flt && fltEditable) SendMessageA(dialogItem(row.edit), EM_SETREADONLY, FALSE, 0);

  uint32_t value = readBitGrid();
  if (row.render == Render::Always || (row.render == Render::IfNonZero && value != 0)) row.format(value);

  if (kind == FieldKind::Txt && txtEditable) SendMessageA(dialogItem(row.edit), EM_SETREADONLY, FALSE, 0);
  if (kind == FieldKind::Flt) UpdateWindow(dialogItem(row.edit));
  placeCaretAtEnd(row.edit);

  // Only now: every EN_CHANGE raised above belonged to a field that was not active yet, and was
  // therefore not taken for the user's input.
  activeField = kind;
  if (kind == FieldKind::Flt) setFloatLabelColors();
  else clearFloatLabelColors();
}
