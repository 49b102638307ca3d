#include "editing/clipboard_text.h"
#include <cstring>
#include "value/dialog_state.h"

ClipboardText::ClipboardText() {
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(dialogWindow)) return;
  open_ = true;
  data_ = GetClipboardData(CF_TEXT);
  if (!data_) return;
  // A block that reports no size holds nothing that could be read: no text.
  const size_t size = GlobalSize(data_);
  if (size == 0) return;
  text_ = static_cast<const char*>(GlobalLock(data_));
  if (!text_) return;
  const void* zero = std::memchr(text_, '\0', size);
  length_ = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text_) : size;
}

void ClipboardText::close() {
  if (text_) GlobalUnlock(data_);
  if (open_) CloseClipboard();
  text_ = nullptr;
  length_ = 0;
  data_ = nullptr;
  open_ = false;
}

ClipboardText::~ClipboardText() { close(); }
