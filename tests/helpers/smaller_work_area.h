#pragma once
// A work area smaller than the monitor, as a taskbar makes it, for as long as the object lives.
// The tests' virtual desktop has no taskbar, so there a monitor's work area and its whole rectangle
// are the same, and a window placed by the one cannot be told from a window placed by the other.
//
// On Windows, SPI_SETWORKAREA sets the primary monitor's work area. Wine keeps that setting inside
// the calling process and never gives it to GetMonitorInfo (measured: rcWork stays the whole
// monitor); its virtual desktop takes the work area from the visible window of the taskbar's class,
// Shell_TrayWnd, when it reads its monitors again after a change of the display settings. Where the
// first way leaves the monitor's work area as it was, the second is taken.
#include <windows.h>

class SmallerWorkArea {
 public:
  // A strip of this height along the bottom of the primary monitor is taken from its work area.
  explicit SmallerWorkArea(int stripHeight);
  ~SmallerWorkArea();
  SmallerWorkArea(const SmallerWorkArea&) = delete;
  SmallerWorkArea& operator=(const SmallerWorkArea&) = delete;

  // The primary monitor's whole rectangle, and its work area as every program now sees it.
  static RECT monitor();
  static RECT workArea();

 private:
  RECT formerWorkArea_{};
  HWND taskbar_ = nullptr;
};
