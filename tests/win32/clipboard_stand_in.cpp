#include "tests/win32/clipboard_stand_in.h"

namespace {
HGLOBAL standInBlock;
int handedOutCount;
decltype(&GetClipboardData) realGetClipboardData;

HANDLE WINAPI standInGetClipboardData(UINT format) {
  if (format == CF_TEXT && standInBlock) {
    ++handedOutCount;
    return standInBlock;
  }
  return realGetClipboardData(format);
}
}  // namespace

WindowsClipboardBlock::WindowsClipboardBlock(HGLOBAL block)
    : import_("user32.dll", "GetClipboardData", reinterpret_cast<void*>(standInGetClipboardData)) {
  realGetClipboardData = reinterpret_cast<decltype(&GetClipboardData)>(import_.original());
  standInBlock = block;
}

WindowsClipboardBlock::~WindowsClipboardBlock() { standInBlock = nullptr; }

int WindowsClipboardBlock::handedOut() { return handedOutCount; }
void WindowsClipboardBlock::resetCount() { handedOutCount = 0; }
