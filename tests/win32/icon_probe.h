#pragma once
// What the tests read from an icon the dialog shows: its pixels, and its size.
#include <windows.h>
#include <vector>

// An icon's colour and mask bitmaps as 32-bit pixels, each after its width and height, so that
// icons made apart can be compared; empty for no icon.
std::vector<DWORD> iconPixels(HICON icon);

// The width of an icon's image in pixels, 0 for none.
int iconSize(HICON icon);

// An icon's colours alone, 32-bit pixels top row first (no size, no mask).
std::vector<DWORD> iconColours(HICON icon);

// The colours the program's icon `icon` must have at `size`: its picture drawn for the size
// (support/icon_drawing, which the native tests hold to the icon script's own drawing), or the
// resource's image where the program loads one (icons 7 and 8 at 16).
std::vector<DWORD> expectedColours(int icon, int size);

// Whether the icon's mask is set exactly where its colours are fully transparent, so that it looks
// the same where the system paints it without alpha.
bool maskFollowsAlpha(HICON icon);

// Opens the About box with the dialog's About button and, while it stands, hands it and its icon's
// static (null if it has none) to `visit`, then closes it.
void visitAboutBox(HWND dialog, void (*visit)(HWND box, HWND picture));

// The size of the About box's icon, 0 when no box or no icon was seen.
int aboutBoxIconSize(HWND dialog);
