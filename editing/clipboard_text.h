#pragma once
#include <windows.h>
#include <cstddef>

// The clipboard's text, opened for reading by the dialog for as long as this object lives. The
// clipboard's data is only read, never altered.
//
// The text is read as the clipboard's Unicode text (CF_UNICODETEXT) wherever there is one, and as
// CF_TEXT only where there is none. A program that writes Unicode puts its characters there; the
// CF_TEXT that Windows makes of them goes by the keyboard layout of the moment they were copied,
// not by the code page the program shows text in: a Russian user who copied "Жук" with an English
// layout finds "???" in CF_TEXT.
//
// Another program can put a block on the clipboard that has no terminating zero; the block's size
// (GlobalSize) is then the only bound. So the text is handed out as characters and a count, and is
// not zero-terminated: length() counts the characters before the first zero one, and never more
// than the block holds. Every paste reads the text through this length alone.
class ClipboardText {
 public:
  ClipboardText();
  ~ClipboardText();
  ClipboardText(const ClipboardText&) = delete;
  ClipboardText& operator=(const ClipboardText&) = delete;

  // Whether there is a text to paste: false when the clipboard holds none or cannot be opened.
  bool holdsText() const { return unicode_ || ansi_; }
  // The Unicode text where it lies, or nullptr when the clipboard holds CF_TEXT only.
  const wchar_t* unicode() const { return unicode_; }
  // The CF_TEXT text, when the clipboard holds no Unicode text; else nullptr.
  const char* ansi() const { return ansi_; }
  // The count of characters (UTF-16 code units or bytes) of whichever text there is.
  size_t length() const { return length_; }

  // Hands the text to `read` as the number fields' paste rules take it (input_rules.h): UTF-16
  // code units, or bytes of a code page whose characters are single bytes. A CF_TEXT text of a
  // code page with characters of more than one byte is first made one byte per character, so
  // that no byte of a double-byte character is taken for an ASCII digit of its own: each such
  // character becomes its ASCII twin (a full-width digit) or NOT_ASCII. Returns false, without
  // calling `read`, when that copy cannot be made.
  template <typename Read>
  bool readAsNumberText(Read read) const {
    if (unicode_) {
      read(reinterpret_cast<const char16_t*>(unicode_), length_);
      return true;
    }
    if (!ansi_) return false;
    if (isSingleByteCodePage()) {
      read(ansi_, length_);
      return true;
    }
    const char* folded = oneByteACharacter();
    if (!folded) return false;
    read(folded, foldedLength_);
    return true;
  }

  // Closes the clipboard before the object ends (holdsText() is then false).
  void close();

 private:
  static bool isSingleByteCodePage();
  const char* oneByteACharacter() const;

  bool open_ = false;
  HANDLE data_ = nullptr;
  const wchar_t* unicode_ = nullptr;
  const char* ansi_ = nullptr;
  size_t length_ = 0;
  mutable char* folded_ = nullptr;  // from the process heap, made on demand
  mutable size_t foldedLength_ = 0;
};
