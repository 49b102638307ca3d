#include "tests/process/desktop_geometry.h"

namespace {
MONITORINFO monitorInfo(POINT at) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info);
  return info;
}
}  // namespace

POINT screenCentre() {
  RECT primary = monitorArea(POINT{0, 0});
  return POINT{primary.left + widthOf(primary) / 2, primary.top + heightOf(primary) / 2};
}

RECT monitorArea(POINT at) { return monitorInfo(at).rcMonitor; }
RECT workArea(POINT at) { return monitorInfo(at).rcWork; }
