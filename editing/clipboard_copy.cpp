#include "editing/clipboard_copy.h"
#include <cstring>
#include "value/dialog_state.h"

namespace {
constexpr int COPY_TEXT_SIZE = 256;  // a field's text is far shorter
constexpr UINT CLIPBOARD_BLOCK_FLAGS = GMEM_MOVEABLE | GMEM_DDESHARE;

// Another program may hold the clipboard open for a moment (a clipboard manager reading what was
// just copied, a remote desktop passing it on): the copy tries again a few times, for at most
// about 50 ms in all, and then gives up without a trace.
constexpr int OPEN_TRIES = 6;
constexpr DWORD OPEN_RETRY_MS = 10;

// A clipboard block holding a copy of the bytes; null when it cannot be made.
HGLOBAL blockWith(const void* bytes, SIZE_T size) {
  HGLOBAL block = GlobalAlloc(CLIPBOARD_BLOCK_FLAGS, size);
  void* memory = block ? GlobalLock(block) : nullptr;
  if (!memory) return block ? GlobalFree(block) : nullptr;  // GlobalFree gives null once done
  std::memcpy(memory, bytes, size);
  GlobalUnlock(block);
  return block;
}

bool openClipboard() {
  for (int attempt = 1;; ++attempt) {
    // The dialog owns the clipboard while it puts data there: Windows refuses SetClipboardData
    // after EmptyClipboard on a clipboard opened without an owner.
    if (OpenClipboard(dialogWindow)) return true;
    if (attempt == OPEN_TRIES) return false;
    Sleep(OPEN_RETRY_MS);
  }
}
}  // namespace

void copyFieldText(int editId) {
  char text[COPY_TEXT_SIZE];
  text[0] = '\0';
  GetDlgItemTextA(dialogWindow, editId, text, COPY_TEXT_SIZE - 1);
  // Everything is made before the clipboard is touched, so that a copy that cannot be made in full
  // leaves the clipboard as it was, not emptied or with part of the copy.
  //  - The characters the field shows, as CF_UNICODETEXT, first: what every program that pastes
  //    Unicode takes. Windows would otherwise make it from CF_TEXT with the code page of the
  //    keyboard layout active when the clipboard closes, which need not be the ANSI code page the
  //    edit shows the text in: under a Russian layout on a Western system, byte C4 shows as Ä here
  //    and would paste as Д.
  //  - The same text as CF_TEXT: as CF_OEMTEXT the system would translate bytes from 0x80 up
  //    between code pages, and a copied TXT field would paste back into an older Numvue as
  //    another value. Windows still offers the text as CF_OEMTEXT to programs that ask for that.
  //  - CF_LOCALE, the system's locale, whose code page is the ANSI one the CF_TEXT is written in,
  //    for what the system makes of the text in the other formats.
  // The characters as the edit converts the text to show them, with the ANSI code page.
  WCHAR characters[COPY_TEXT_SIZE];
  const int units = MultiByteToWideChar(CP_ACP, 0, text, -1, characters, COPY_TEXT_SIZE);  // with the terminator
  const LCID locale = GetSystemDefaultLCID();
  HGLOBAL blocks[] = {blockWith(characters, static_cast<SIZE_T>(units) * sizeof(WCHAR)),
                      blockWith(text, std::strlen(text) + 1), blockWith(&locale, sizeof locale)};
  constexpr UINT FORMATS[] = {CF_UNICODETEXT, CF_TEXT, CF_LOCALE};
  constexpr int FORMAT_COUNT = sizeof FORMATS / sizeof FORMATS[0];
  if (units > 0 && blocks[0] && blocks[1] && blocks[2] && openClipboard()) {
    EmptyClipboard();
    for (int i = 0; i < FORMAT_COUNT; ++i)
      if (SetClipboardData(FORMATS[i], blocks[i])) blocks[i] = nullptr;  // the clipboard's now
    CloseClipboard();
  }
  for (HGLOBAL block : blocks)
    if (block) GlobalFree(block);
}
