#pragma once
// What the system says and does about a window's DPI. Functions that Windows Vista to 8 lack are
// looked up as the program runs, so that the one program runs on all of them.
#include <windows.h>
#include <cstdint>

// The DPI a window is drawn at: its monitor's (GetDpiForWindow, Windows 10 1607 and later), else
// the screen's logical pixels per inch as this program sees them; 96 when neither tells.
uint32_t windowDpi(HWND window);

// Whether the dialog manager itself moves, resizes and gives new fonts to a dialog's controls when
// its DPI changes: per-monitor v2 dialogs of Windows 10 1703 and later.
bool systemScalesDialogs();

// Keeps the dialog manager from giving a control the dialog's font when the DPI changes: the
// control has a font of its own, which the program makes again for the new DPI. Nothing where the
// system scales no dialogs.
void keepOwnFontOnDpiChange(HWND control);
