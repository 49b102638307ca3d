#pragma once
#include <windows.h>

// Puts the hidden dialog where it was last closed, clamped into the work area of that monitor and
// moved on by a caption's height past any other Numvue window standing exactly there. On a first run
// (no stored position) the window is centred on the monitor under the mouse pointer.
void placeWindow();

// Centres the window on the monitor nearest to it, unless it is gone, maximised, or larger than
// that monitor.
void centerOnMonitor(HWND window);
