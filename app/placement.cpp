#include "app/placement.h"
#include "app/decimal_argument.h"
#include "app/settings.h"
#include "value/dialog_state.h"

namespace {
constexpr int COORDINATE_TEXT_SIZE = 256;
constexpr int CAPTION_TEXT_SIZE = 100;
constexpr char COMPANION_CAPTION[] = "Numvue";

// The monitor nearest to the window, and the window's size.
struct Surroundings {
  MONITORINFO monitor;
  int width, height;
};

Surroundings surroundingsOf(HWND window) {
  Surroundings s{};
  s.monitor.cbSize = sizeof s.monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &s.monitor);
  RECT rect;
  GetWindowRect(window, &rect);
  s.width = rect.right - rect.left;
  s.height = rect.bottom - rect.top;
  return s;
}

void moveWindow(HWND window, int x, int y) {
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Whether another top-level window with this caption has its top-left corner exactly at (x, y).
bool windowStandsAt(const char* caption, int x, int y) {
  for (HWND other = FindWindowExA(nullptr, nullptr, nullptr, caption); other;
       other = FindWindowExA(nullptr, other, nullptr, caption)) {
    RECT rect;
    if (other != dialogWindow && GetWindowRect(other, &rect) && rect.left == x && rect.top == y) return true;
  }
  return false;
}

// Moves (x, y) on by a caption's height until no standalone instance (our own caption) and no
// companion instance stands there.
void cascade(int& x, int& y) {
  const int step = GetSystemMetrics(SM_CYCAPTION);
  char ownCaption[CAPTION_TEXT_SIZE];
  GetWindowTextA(dialogWindow, ownCaption, sizeof ownCaption);
  for (;;) {
    while (windowStandsAt(ownCaption, x, y)) x += step, y += step;
    if (!windowStandsAt(COMPANION_CAPTION, x, y)) return;
    x += step, y += step;
  }
}
}  // namespace

void centerOnMonitor(HWND window) {
  if (!IsWindow(window) || IsZoomed(window)) return;
  Surroundings s = surroundingsOf(window);
  const RECT& screen = s.monitor.rcMonitor;  // the whole monitor, not its work area
  const int width = s.width, height = s.height;
  int screenWidth = screen.right - screen.left, screenHeight = screen.bottom - screen.top;
  if (width > screenWidth || height > screenHeight) return;
  moveWindow(window, screen.left + screenWidth / 2 - width / 2, screen.top + screenHeight / 2 - height / 2);
}

void placeWindow() {
  char yText[COORDINATE_TEXT_SIZE], xText[COORDINATE_TEXT_SIZE];
  readSettingText(L"y", yText, sizeof yText);
  readSettingText(L"x", xText, sizeof xText);
  if (yText[0] == '\0' || xText[0] == '\0') {
    // First run: centre on the monitor under the pointer.
    POINT pointer;
    GetCursorPos(&pointer);
    moveWindow(dialogWindow, pointer.x, pointer.y);
    centerOnMonitor(dialogWindow);
    return;
  }
  // Stored as unsigned text: 4294967286 is a left edge of -10.
  int y = static_cast<int>(parseDecimal(yText)), x = static_cast<int>(parseDecimal(xText));
  moveWindow(dialogWindow, x, y);  // so that the nearest monitor is the one of the stored position

  Surroundings s = surroundingsOf(dialogWindow);
  const RECT& work = s.monitor.rcWork;
  const int width = s.width, height = s.height;
  // Each second test wins: a window larger than the work area keeps its bottom and right edges in it.
  // The far edge is compared as "y > bottom - height", not "y + height > bottom": a stored edge near
  // the largest coordinate (2147483600) would overflow the sum and leave the window off every screen.
  y = y > work.top ? y : work.top;
  if (y > work.bottom - height) y = work.bottom - height;
  x = x > work.left ? x : work.left;
  if (x > work.right - width) x = work.right - width;

  cascade(x, y);
  moveWindow(dialogWindow, x, y);
}
