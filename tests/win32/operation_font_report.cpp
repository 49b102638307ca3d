// The child's half of the operation font's DPI test: the real dialog created in this process, the
// DPI this process sees and the operation buttons' font printed for the parent to read.
#include "tests/win32/operation_font_report.h"
#include <cstdio>
#include "tests/win32/dialog_fixture.h"

int reportOperationFont() {
  HWND dialog = createMainDialog();
  if (!dialog) return 1;
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, IDC_SHL, WM_GETFONT, 0, 0)), sizeof font, &font);
  HDC screen = GetDC(nullptr);
  const int seenDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  DestroyWindow(dialog);
  std::printf("%d %ld %ld\n", seenDpi, font.lfHeight, font.lfWidth);
  return 0;
}
