#include "tests/win32/clipboard_stand_in.h"

namespace {
HGLOBAL standInBlock;
UINT standInFormat;
int handedOutCount;
decltype(&GetClipboardData) realGetClipboardData;

HANDLE WINAPI standInGetClipboardData(UINT format) {
  if (standInBlock && format == standInFormat) {
    ++handedOutCount;
    return standInBlock;
  }
  return realGetClipboardData(format);
}
}  // namespace

WindowsClipboardBlock::WindowsClipboardBlock(HGLOBAL block, UINT format)
    : import_("user32.dll", "GetClipboardData", reinterpret_cast<void*>(standInGetClipboardData)) {
  realGetClipboardData = reinterpret_cast<decltype(&GetClipboardData)>(import_.original());
  standInBlock = block;
  standInFormat = format;
}

WindowsClipboardBlock::~WindowsClipboardBlock() { standInBlock = nullptr; }

int WindowsClipboardBlock::handedOut() { return handedOutCount; }
void WindowsClipboardBlock::resetCount() { handedOutCount = 0; }
