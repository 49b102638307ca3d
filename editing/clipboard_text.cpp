#include "editing/clipboard_text.h"
#include "value/dialog_state.h"

ClipboardText::ClipboardText() {
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(dialogWindow)) return;
  open_ = true;
  data_ = GetClipboardData(CF_TEXT);
  if (data_) text_ = static_cast<const char*>(GlobalLock(data_));
}

void ClipboardText::close() {
  if (text_) GlobalUnlock(data_);
  if (open_) CloseClipboard();
  text_ = nullptr;
  data_ = nullptr;
  open_ = false;
}

ClipboardText::~ClipboardText() { close(); }
