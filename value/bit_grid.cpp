#include "value/bit_grid.h"
#include "value/dialog_state.h"
#include "value/formatters.h"

constexpr int BIT_COUNT = 32;

uint32_t readBitGrid() {
  uint32_t value = 0;
  for (int i = 0; i < BIT_COUNT; ++i)
    if (isChecked(IDC_BIT0 + i)) value |= 1u << i;
  return value;
}

void writeBitGrid(uint32_t value) {
  // Only the boxes that change: reading a box's state is answered in process, and a box whose
  // state changes repaints. The grid is read afresh each time, so nothing but the boxes holds the
  // value.
  const uint32_t changed = readBitGrid() ^ value;
  for (int i = 0; i < BIT_COUNT; ++i)
    if ((changed >> i) & 1u) setChecked(IDC_BIT0 + i, (value >> i) & 1u ? BST_CHECKED : BST_UNCHECKED);
}

void onBitClicked() {
  uint32_t value = readBitGrid();
  formatHex(value);
  formatDec(value);
  formatTxt(value);
  formatBin(value);
  formatRdx(value);
  // FLT last, from the grid as it stands now: while DEC is the active field its formatter reads
  // its own text back above and may have rewritten the grid.
  formatFlt(readBitGrid());
}
