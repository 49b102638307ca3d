#pragma once
// The program's icons at the size a screen asks for.
#include <windows.h>

// Icon `icon` of the program at size x size pixels: drawn for that size from the icon's picture
// (support/icon_drawing), or the resource's own image of that size where it is a pixel rule of its
// own; never an image of another size scaled. The caller destroys it (DestroyIcon). Null for an unknown icon or a size
// outside 1 to LARGEST_ICON_SIZE.
HICON makeProgramIcon(int icon, int size);
