#pragma once
// Windows hands a reader of the clipboard a text block exactly as its owner wrote it, also when the
// block holds no terminating zero. Wine ends every CF_TEXT block with a zero byte of its own when
// it is put on the clipboard (measured: the 6-byte block "abcdef" reads back as "abcde" and a
// zero), so no block without a zero can reach a reader through Wine's clipboard. To put such a
// block in front of the program's real paste code here, this points the test program's own import
// of GetClipboardData at a stand-in for as long as the object lives: asked for the block's format
// (CF_UNICODETEXT or CF_TEXT), the stand-in returns the given block, as Windows returns the
// owner's block. Any other format goes to the real function. Everything else the paste does
// (IsClipboardFormatAvailable, EnumClipboardFormats, OpenClipboard, GlobalSize, GlobalLock,
// CloseClipboard) is the platform's own, so the clipboard must hold some text, written in the
// block's format, for the paste to go ahead and read that format. Nothing in the program knows of
// it.
#include <windows.h>
#include "tests/helpers/redirected_import.h"

class WindowsClipboardBlock {
 public:
  explicit WindowsClipboardBlock(HGLOBAL block, UINT format = CF_UNICODETEXT);
  ~WindowsClipboardBlock();
  WindowsClipboardBlock(const WindowsClipboardBlock&) = delete;
  WindowsClipboardBlock& operator=(const WindowsClipboardBlock&) = delete;

  bool installed() const { return import_.installed(); }
  // How often the stand-in handed out the block since the last reset.
  static int handedOut();
  static void resetCount();

 private:
  RedirectedImport import_;
};
