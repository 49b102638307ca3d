#pragma once
// A message box shown by another process, looked at from outside: its text, icon and buttons.
#include <windows.h>
#include <string>
#include <vector>

// The static control that holds a message box's text, in Windows and in Wine alike.
constexpr int MESSAGE_BOX_TEXT_ID = 0xFFFF;

// Waits (pumping this thread's messages) for a visible top-level window of the process with
// exactly this caption; null on time-out.
HWND waitForProcessWindow(DWORD processId, const char* caption, DWORD timeoutMs = 10000);

// Waits until the window no longer exists or is hidden; false on time-out.
bool waitUntilGone(HWND window, DWORD timeoutMs = 10000);

std::string messageBoxText(HWND box);

// The icon that the box's icon static shows, or null. The static is found by its SS_ICON style:
// its identifier differs between systems (0x14 in Windows, 0x440 in Wine).
HICON messageBoxIcon(HWND box);

struct BoxButton {
  int id;
  std::string text;
};
std::vector<BoxButton> messageBoxButtons(HWND box);
// Checks that a box has one button, OK. Its caption is the system's, in the user's language:
// "OK" where that is English, any other language's word elsewhere.
void expectOnlyAnOkButton(HWND box);

// The rectangle of a child control in screen coordinates.
RECT childRect(HWND box, int id);
