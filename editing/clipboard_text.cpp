#include "editing/clipboard_text.h"
#include "value/dialog_state.h"

namespace {
// Locks the clipboard's block and bounds its text by the block's size: the count of characters
// (of `unit` bytes each) before the first zero one, never more than the block holds. A block that
// reports no size holds nothing that could be read: no text.
const void* lockedText(HANDLE data, size_t unit, size_t& length) {
  const size_t count = GlobalSize(data) / unit;
  if (count == 0) return nullptr;
  const auto* text = static_cast<const unsigned char*>(GlobalLock(data));
  if (!text) return nullptr;
  length = 0;
  for (const unsigned char* at = text; length < count; ++length, at += unit)
    if (at[0] == 0 && (unit == 1 || at[1] == 0)) break;
  return text;
}

// CF_UNICODETEXT or CF_TEXT, whichever comes first among the clipboard's formats; 0 for neither.
UINT writersTextFormat() {
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format))
    if (format == CF_UNICODETEXT || format == CF_TEXT) return format;
  return 0;
}
}  // namespace

ClipboardText::ClipboardText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) && !IsClipboardFormatAvailable(CF_TEXT)) return;
  if (!OpenClipboard(dialogWindow)) return;
  open_ = true;
  const UINT format = writersTextFormat();
  if (format == 0 || (data_ = GetClipboardData(format)) == nullptr) return;
  if (format == CF_UNICODETEXT) unicode_ = static_cast<const wchar_t*>(lockedText(data_, sizeof(wchar_t), length_));
  else ansi_ = static_cast<const char*>(lockedText(data_, 1, length_));
}

const char16_t* ClipboardText::numberText() const {
  if (unicode_) return reinterpret_cast<const char16_t*>(unicode_);
  if (!ansi_ || folded_) return folded_;
  // The code page's own conversion takes a lead byte and the byte after it as one character,
  // whatever that byte is (measured under Wine: 82 31 under 932 gives U+30FB alone, the '1' is
  // gone with it), so no second byte comes out as an ASCII character of its own.
  auto* folded = static_cast<char16_t*>(HeapAlloc(GetProcessHeap(), 0, (length_ + 1) * sizeof(char16_t)));
  if (!folded) return nullptr;
  // An empty text converts to nothing (the call reports 0 for it too).
  foldedLength_ = static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, ansi_, static_cast<int>(length_),
                                                          reinterpret_cast<WCHAR*>(folded), static_cast<int>(length_)));
  return folded_ = folded;
}

void ClipboardText::close() {
  if (unicode_ || ansi_) GlobalUnlock(data_);
  if (open_) CloseClipboard();
  if (folded_) HeapFree(GetProcessHeap(), 0, folded_);
  unicode_ = nullptr;
  ansi_ = nullptr;
  folded_ = nullptr;
  length_ = foldedLength_ = 0;
  data_ = nullptr;
  open_ = false;
}

ClipboardText::~ClipboardText() { close(); }
