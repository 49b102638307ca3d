#include "editing/clipboard_copy.h"
#include "value/dialog_state.h"

namespace {
constexpr SIZE_T COPY_BLOCK_SIZE = 256;  // a field's text is far shorter
}

void copyFieldText(int editId) {
  // The dialog owns the clipboard while it puts data there: Windows refuses SetClipboardData
  // after EmptyClipboard on a clipboard opened without an owner.
  if (!OpenClipboard(dialogWindow)) return;
  EmptyClipboard();
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, COPY_BLOCK_SIZE)) {
    auto* text = static_cast<char*>(GlobalLock(block));
    text[0] = '\0';
    GetDlgItemTextA(dialogWindow, editId, text, COPY_BLOCK_SIZE - 1);
    GlobalUnlock(block);
    // CF_TEXT, the format every paste reads: as OEM text the system would translate bytes from
    // 0x80 up between code pages, and a copied TXT field would paste back as another value.
    // Windows still offers the text as CF_OEMTEXT to programs that ask for that.
    if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
  }
  CloseClipboard();
}
