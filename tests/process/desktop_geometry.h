#pragma once
// The test desktop's monitor, as the test process sees it (numvue.exe shares the desktop).
#include <windows.h>

// The middle of the monitor at that point, and its full and working rectangles.
POINT screenCentre();
RECT monitorArea(POINT at);
RECT workArea(POINT at);

inline int widthOf(const RECT& rect) { return rect.right - rect.left; }
inline int heightOf(const RECT& rect) { return rect.bottom - rect.top; }
