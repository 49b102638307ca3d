#include "editing/clipboard_copy.h"
#include "value/dialog_state.h"

namespace {
constexpr SIZE_T COPY_BLOCK_SIZE = 256;  // a field's text is far shorter
constexpr UINT CLIPBOARD_BLOCK_FLAGS = GMEM_MOVEABLE | GMEM_DDESHARE;

// The text as UTF-16, converted with the ANSI code page as the edit converts it to show it; null
// when it cannot be made.
HGLOBAL unicodeBlock(const char* text) {
  const int units = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);  // with the terminator
  if (units <= 0) return nullptr;
  HGLOBAL block = GlobalAlloc(CLIPBOARD_BLOCK_FLAGS, static_cast<SIZE_T>(units) * sizeof(WCHAR));
  if (!block) return nullptr;
  MultiByteToWideChar(CP_ACP, 0, text, -1, static_cast<WCHAR*>(GlobalLock(block)), units);
  GlobalUnlock(block);
  return block;
}

void putOnClipboard(UINT format, HGLOBAL block) {
  if (block && !SetClipboardData(format, block)) GlobalFree(block);
}
}  // namespace

void copyFieldText(int editId) {
  // The dialog owns the clipboard while it puts data there: Windows refuses SetClipboardData
  // after EmptyClipboard on a clipboard opened without an owner.
  if (!OpenClipboard(dialogWindow)) return;
  EmptyClipboard();
  if (HGLOBAL block = GlobalAlloc(CLIPBOARD_BLOCK_FLAGS, COPY_BLOCK_SIZE)) {
    auto* text = static_cast<char*>(GlobalLock(block));
    text[0] = '\0';
    GetDlgItemTextA(dialogWindow, editId, text, COPY_BLOCK_SIZE - 1);
    // Made now, while the block is still the program's to read.
    HGLOBAL unicode = unicodeBlock(text);
    GlobalUnlock(block);
    // CF_TEXT, the format every paste reads: as OEM text the system would translate bytes from
    // 0x80 up between code pages, and a copied TXT field would paste back as another value.
    // Windows still offers the text as CF_OEMTEXT to programs that ask for that.
    putOnClipboard(CF_TEXT, block);
    // Beside it the same text as CF_UNICODETEXT. Windows would otherwise make that from CF_TEXT
    // for a program that pastes Unicode, with the code page of the keyboard layout active when
    // the clipboard closes, which need not be the ANSI code page the edit shows the text in:
    // under a Russian layout on a Western system, byte C4 shows as Ä here and would paste as Д.
    putOnClipboard(CF_UNICODETEXT, unicode);
  }
  CloseClipboard();
}
