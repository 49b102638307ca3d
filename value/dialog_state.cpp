#include "value/dialog_state.h"

HINSTANCE instanceHandle;
HWND dialogWindow;
FieldKind activeField = FieldKind::Hex;
HBRUSH backgroundBrush;

namespace {
// Identifiers of the main dialog's controls run from 2 to the last bit label.
constexpr int ITEM_CACHE_SIZE = IDC_BITLABEL0 + 32;
HWND* itemCache;  // from the heap, zero-filled: a static array would land in the program's data
HWND cachedDialog;
}  // namespace

HWND dialogItem(int id) {
  if (id < 0 || id >= ITEM_CACHE_SIZE) return GetDlgItem(dialogWindow, id);
  if (cachedDialog != dialogWindow || !itemCache) {
    if (!itemCache) itemCache = static_cast<HWND*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, ITEM_CACHE_SIZE * sizeof(HWND)));
    else ZeroMemory(itemCache, ITEM_CACHE_SIZE * sizeof(HWND));
    cachedDialog = dialogWindow;
    if (!itemCache) return GetDlgItem(dialogWindow, id);
  }
  HWND& item = itemCache[id];
  if (!item) item = GetDlgItem(dialogWindow, id);
  return item;
}
