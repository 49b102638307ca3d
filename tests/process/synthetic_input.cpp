#include "tests/process/synthetic_input.h"
#include "tests/process/numvue_process.h"

namespace {
// SendInput's absolute coordinates run from 0 to 65535 across the primary screen; rounded up so
// that the system's conversion back lands on the very pixel.
LONG normalised(LONG pixel, int screenSize) { return static_cast<LONG>((pixel * 65536LL + screenSize - 1) / screenSize); }

void mouseEvent(POINT at, DWORD buttons) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  SendInput(1, &input, sizeof input);
  pumpFor(20);  // the other process sees the events one by one, as from a hand
}
}  // namespace

void mouseMoveTo(POINT at) { mouseEvent(at, 0); }
void mouseDown(POINT at) { mouseEvent(at, MOUSEEVENTF_LEFTDOWN); }
void mouseUp(POINT at) { mouseEvent(at, MOUSEEVENTF_LEFTUP); }

void click(POINT at) {
  mouseMoveTo(at);
  mouseDown(at);
  mouseUp(at);
}

void moveWithButtonHeld(POINT from, POINT to, int steps) {
  for (int step = 1; step <= steps; ++step)
    mouseMoveTo({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
}

void pressKey(WORD virtualKey) {
  INPUT keys[2]{};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = virtualKey;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof keys[0]);
  pumpFor(20);
}

POINT centreOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
