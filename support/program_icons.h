#pragma once
// The program's icons at the size a screen asks for.
#include <windows.h>

// Icon `icon` of the program at size x size pixels: the resource's own image where it holds one of
// that size, else drawn for that size from the icon's picture (support/icon_drawing), never an
// image scaled up. The caller destroys it (DestroyIcon). Null for an unknown icon or a size
// outside 1 to LARGEST_ICON_SIZE.
HICON makeProgramIcon(int icon, int size);
