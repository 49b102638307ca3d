#include "editing/memo_and_clear.h"
#include "value/bit_grid.h"
#include "value/dialog_state.h"
#include "value/refresh.h"

uint32_t memoValue;

void showMemo(uint32_t value) {
  memoValue = value;
  char caption[16] = "";
  if (value != 0) wsprintfA(caption, "%.8X", value);
  HWND recall = dialogItem(IDC_MEMO_RECALL);
  EnableWindow(recall, value != 0);
  SetWindowTextA(recall, caption);
}

void storeMemo() { showMemo(readBitGrid()); }

void recallMemo() { fullRefresh(memoValue); }

void clearValue() {
  if (GetKeyState(VK_SHIFT) < 0) showMemo(0);
  fullRefresh(0);
}
