#include "value/bin_field.h"
#include "value/binary_text.h"
#include "value/bit_grid.h"
#include "value/dialog_state.h"
#include "value/field_read_limits.h"
#include "value/field_text.h"
#include "value/formatters.h"
#include "value/refresh.h"

void formatBin(uint32_t value) {
  char text[BINARY_TEXT_SIZE];
  bool split = SendMessageA(dialogItem(IDC_SPLIT_BINARY), BM_GETCHECK, 0, 0) == BST_CHECKED;
  binaryText(value, split, text);
  showFieldText(IDC_BIN_EDIT, IDC_BIN_RADIO, text);
}

void onBinChanged() {
  if (activeField != FieldKind::Bin) return;
  char text[BIN_READ_LIMIT + 1];
  readEditText(IDC_BIN_EDIT, text, sizeof text);
  refreshWithout(FieldKind::Bin, parseBin(text));
}

void onSplitClicked() { formatBin(readBitGrid()); }
