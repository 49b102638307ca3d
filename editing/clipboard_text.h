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

  // The Unicode text where it lies, or nullptr when the text is read as CF_TEXT.
  const wchar_t* unicode() const { return unicode_; }
  // The CF_TEXT text, when that is the one read; else nullptr.
  const char* ansi() const { return ansi_; }
  // The count of characters (UTF-16 code units or bytes) of whichever text there is.
  size_t length() const { return length_; }

  // The text as the number fields' paste rules take it (input_rules.h), as UTF-16 code units: the
  // Unicode text where it lies, or the CF_TEXT text converted with the ANSI code page, in which a
  // double-byte character is one unit (its ASCII twin for a full-width digit, else no ASCII),
  // never its second byte an ASCII character of its own. nullptr when there is no text, or the
  // copy cannot be made; numberTextLength() counts its units.
  const char16_t* numberText() const;
  size_t numberTextLength() const { return unicode_ ? length_ : foldedLength_; }

  // Closes the clipboard before the object ends (there is then no text).
  void close();

 private:
  bool open_ = false;
  HANDLE data_ = nullptr;
  const wchar_t* unicode_ = nullptr;
  const char* ansi_ = nullptr;
  size_t length_ = 0;
  mutable char16_t* folded_ = nullptr;  // from the process heap, made on demand
  mutable size_t foldedLength_ = 0;
};
