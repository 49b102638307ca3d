#pragma once
// Mouse and keyboard input as the user would give it, through SendInput: it reaches whatever
// window is under the cursor or has the focus, in whatever process.
#include <windows.h>

// Every mouse event carries its absolute position: a bare button event would use the position
// the system last saw, which under Wine may still be the one from before a SetCursorPos.
void mouseMoveTo(POINT at);
void mouseDown(POINT at);
void mouseUp(POINT at);
void click(POINT at);
// Moves with the left button held, in small steps, the way a hand does.
void moveWithButtonHeld(POINT from, POINT to, int steps = 10);

void pressKey(WORD virtualKey);

POINT centreOf(const RECT& rect);
