#pragma once
#include <windows.h>

// The clipboard's text, opened for reading by the dialog for as long as this object lives.
// The clipboard's data is only read, never altered. text() is nullptr when the clipboard holds no
// text or cannot be opened.
class ClipboardText {
 public:
  ClipboardText();
  ~ClipboardText();
  ClipboardText(const ClipboardText&) = delete;
  ClipboardText& operator=(const ClipboardText&) = delete;

  const char* text() const { return text_; }
  // Closes the clipboard before the object ends (text() is then nullptr).
  void close();

 private:
  bool open_ = false;
  HANDLE data_ = nullptr;
  const char* text_ = nullptr;
};
