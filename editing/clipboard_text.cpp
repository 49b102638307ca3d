#include "editing/clipboard_text.h"
#include "editing/double_byte_character.h"
#include "editing/input_rules.h"
#include "value/dialog_state.h"

namespace {
// The count of characters before the first zero one, at most `limit` of them.
template <typename Character>
size_t lengthWithin(const Character* text, size_t limit) {
  size_t length = 0;
  while (length < limit && text[length] != 0) ++length;
  return length;
}

// Locks the clipboard's block of `format` and bounds its text by the block's size. A block that
// reports no size holds nothing that could be read: no text.
template <typename Character>
const Character* lockedText(HANDLE data, size_t& length) {
  const size_t size = GlobalSize(data);
  if (size < sizeof(Character)) return nullptr;
  const auto* text = static_cast<const Character*>(GlobalLock(data));
  if (text) length = lengthWithin(text, size / sizeof(Character));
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
  // The writer's format first; the other where the system cannot make that one's block.
  const bool ansiFirst = writersTextFormat() == CF_TEXT;
  const UINT formats[] = {ansiFirst ? UINT{CF_TEXT} : UINT{CF_UNICODETEXT}, ansiFirst ? UINT{CF_UNICODETEXT} : UINT{CF_TEXT}};
  for (UINT format : formats) {
    data_ = GetClipboardData(format);
    if (!data_) continue;
    if (format == CF_UNICODETEXT) unicode_ = lockedText<wchar_t>(data_, length_);
    else ansi_ = lockedText<char>(data_, length_);
    return;
  }
}

bool ClipboardText::isSingleByteCodePage() {
  CPINFO info;
  return GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 1;
}

const char* ClipboardText::oneByteACharacter() const {
  if (folded_) return folded_;
  auto* folded = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, length_ + 1));
  if (!folded) return nullptr;
  size_t written = 0;
  for (size_t i = 0; i < length_;) {
    const auto byte = static_cast<unsigned char>(ansi_[i]);
    if (!IsDBCSLeadByteEx(CP_ACP, byte) || i + 1 == length_) {
      // A byte of its own: ASCII is itself, every other byte is taken by no number field. (A
      // code page of longer characters that has no lead bytes, UTF-8, has no ASCII byte in them.)
      folded[written++] = static_cast<char>(byte);
      ++i;
      continue;
    }
    // A lead byte and the byte after it are one character, whatever that byte is.
    folded[written++] = static_cast<char>(asciiOfDoubleByte(byte, static_cast<unsigned char>(ansi_[i + 1])));
    i += 2;
  }
  folded_ = folded;
  foldedLength_ = written;
  return folded_;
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
