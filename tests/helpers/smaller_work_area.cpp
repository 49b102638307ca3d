#include "tests/helpers/smaller_work_area.h"

namespace {
constexpr char TASKBAR_CLASS[] = "Shell_TrayWnd";

MONITORINFO primaryMonitor() {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  return info;
}

bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// Sets the display mode it already has: the system reads its monitors again, work areas included.
void rereadMonitors() {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode))
    ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr);
}

HWND showTaskbarWindow(const RECT& strip) {
  static const ATOM taskbarClass = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = TASKBAR_CLASS;
    return RegisterClassA(&windowClass);
  }();
  if (!taskbarClass) return nullptr;
  HWND taskbar = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TASKBAR_CLASS, "", WS_POPUP, strip.left,
                                 strip.top, strip.right - strip.left, strip.bottom - strip.top, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  ShowWindow(taskbar, SW_SHOWNOACTIVATE);
  return taskbar;
}
}  // namespace

RECT SmallerWorkArea::monitor() { return primaryMonitor().rcMonitor; }
RECT SmallerWorkArea::workArea() { return primaryMonitor().rcWork; }

SmallerWorkArea::SmallerWorkArea(int stripHeight) {
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &formerWorkArea_, 0);
  const RECT whole = monitor();
  RECT smaller = whole;
  smaller.bottom -= stripHeight;
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &smaller, SPIF_SENDCHANGE);
  if (!sameRect(workArea(), whole)) return;
  taskbar_ = showTaskbarWindow(RECT{whole.left, smaller.bottom, whole.right, whole.bottom});
  rereadMonitors();
}

SmallerWorkArea::~SmallerWorkArea() {
  if (taskbar_) {
    DestroyWindow(taskbar_);
    rereadMonitors();
  }
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &formerWorkArea_, SPIF_SENDCHANGE);
}
