#pragma once
#include <windows.h>
#include <cstddef>

// The clipboard's text, opened for reading by the dialog for as long as this object lives.
// The clipboard's data is only read, never altered. text() is nullptr when the clipboard holds no
// text or cannot be opened.
//
// Another program can put a CF_TEXT block on the clipboard that has no terminating zero byte; the
// block's size is then the only bound. So the text is handed out as bytes and a length, and is not
// zero-terminated: length() counts the bytes before the first zero byte, and never more than the
// block holds (GlobalSize). Every paste reads the text through this length alone.
class ClipboardText {
 public:
  ClipboardText();
  ~ClipboardText();
  ClipboardText(const ClipboardText&) = delete;
  ClipboardText& operator=(const ClipboardText&) = delete;

  const char* text() const { return text_; }
  size_t length() const { return length_; }
  // Closes the clipboard before the object ends (text() is then nullptr).
  void close();

 private:
  bool open_ = false;
  HANDLE data_ = nullptr;
  const char* text_ = nullptr;
  size_t length_ = 0;
};
