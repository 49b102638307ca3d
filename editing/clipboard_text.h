#pragma once
#include <windows.h>
#include <cstddef>

// The clipboard's text, opened for reading by the dialog for as long as this object lives. The
// clipboard's data is only read, never altered.
//
// The text is read in the format its writer put there: the clipboard's Unicode text
// (CF_UNICODETEXT) or its ANSI text (CF_TEXT), whichever comes first on the clipboard. The system
// lists a format it makes from another right after that one, so the first of the two is the
// writer's own, and the other is the system's conversion of it, made with the code page of the
// keyboard layout of the moment the text was copied, not with the code page the text was written
// in. A program that writes Unicode puts its characters in CF_UNICODETEXT: a Russian user who
// copied "Жук" with an English layout finds "???" in CF_TEXT. A program that writes ANSI text (a
// hex editor copying raw bytes) puts its bytes in CF_TEXT, and the Unicode text made of them holds
// other characters for bytes that are none of the code page.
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
  // The Unicode text where it lies, or nullptr when the text is read as CF_TEXT.
  const wchar_t* unicode() const { return unicode_; }
  // The CF_TEXT text, when that is the one read; else nullptr.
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
