#pragma once
// What the tests read from an icon the dialog shows: its pixels, and its size.
#include <windows.h>
#include <vector>

// An icon's colour and mask bitmaps as 32-bit pixels, each after its width and height, so that
// icons made apart can be compared; empty for no icon.
std::vector<DWORD> iconPixels(HICON icon);

// The width of an icon's image in pixels, 0 for none.
int iconSize(HICON icon);

// The icon of the About box, opened with the dialog's About button: its size, read while the box
// stands, before a timer closes it. 0 when no box or no icon was seen.
int aboutBoxIconSize(HWND dialog);
