#include "support/about_box.h"
#include <windows.h>
#include "res/numvue_version.h"
#include "support/fault_barrier.h"
#include "support/icon_drawing.h"
#include "support/program_icons.h"
#include "value/dialog_state.h"

namespace {
// Five lines; the credit line keeps its nine trailing blanks. Numvue has no web site, so the last
// line, where a web address would stand, names the guide that comes with the program.
constexpr char ABOUT_TEXT[] =
    "Numvue\r\n"
    "Version " NUMVUE_VERSION " (" NUMVUE_RELEASE_DATE ")\r\n"
    "\r\n"
    "Made by the Numvue developers.         \r\n"
    "Guide: README.txt in the download\r\n";
constexpr char ABOUT_CAPTION[] = "About";
constexpr WPARAM SC_DRAG_MOVE = SC_MOVE | HTCAPTION;

HHOOK aboutHook;
WNDPROC aboutBoxOldProc;
HICON aboutIcon;  // the box's icon when the program made it, destroyed with the box

// The box's control that shows an icon: the one static that answers STM_GETICON with one.
HWND iconOf(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (SendMessageA(child, STM_GETICON, 0, 0)) return child;
  return nullptr;
}

// The box loads the program's icon at the size of icons on its screen, and scales an image of
// another size where the resource has none of that size (it holds 16 and 32 pixels; the box shows
// 32 at 100 %, 40 at 125 %, 64 at 200 %): the box then gets the icon drawn for that size instead.
// After a change of DPI (`always`), it gets the icon for its new size in any case.
void fitIcon(HWND box, bool always) {
  HWND picture = iconOf(box);
  RECT area{};  // the static has no border: its window is its picture
  if (!picture || !GetWindowRect(picture, &area)) return;
  const int size = area.right - area.left;
  if (!always && resourceHasImage(IDI_APP, size)) return;
  HICON made = makeProgramIcon(IDI_APP, size);
  if (!made) return;
  SendMessageA(picture, STM_SETICON, reinterpret_cast<WPARAM>(made), 0);
  if (aboutIcon) DestroyIcon(aboutIcon);
  aboutIcon = made;
}

// A press anywhere on the box (but on its button) starts the move loop of a caption drag.
LRESULT CALLBACK aboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    ReleaseCapture();
    SendMessageA(box, WM_SYSCOMMAND, SC_DRAG_MOVE, 0);
    return 0;
  }
  const LRESULT result = CallWindowProcA(aboutBoxOldProc, box, message, wParam, lParam);
  if (message == WM_DPICHANGED) fitIcon(box, true);
  return result;
}

// The first window that the thread activates after the hook is in place is the message box.
LRESULT CALLBACK aboutHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    auto box = reinterpret_cast<HWND>(wParam);
    aboutBoxOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(behindBarrier<aboutBoxProc>)));
    UnhookWindowsHookEx(aboutHook);
    fitIcon(box, false);
    return 0;
  }
  return CallNextHookEx(aboutHook, code, wParam, lParam);
}
}  // namespace

void showAbout() {
  MSGBOXPARAMSA params{};
  params.cbSize = sizeof params;
  params.hwndOwner = dialogWindow;
  params.hInstance = GetModuleHandleA(nullptr);
  params.lpszText = ABOUT_TEXT;
  params.lpszCaption = ABOUT_CAPTION;
  params.dwStyle = MB_USERICON;
  params.lpszIcon = MAKEINTRESOURCEA(IDI_APP);
  aboutHook = SetWindowsHookExA(WH_CBT, hookBehindBarrier<aboutHookProc>, nullptr, GetCurrentThreadId());
  MessageBoxIndirectA(&params);
  if (aboutIcon) DestroyIcon(aboutIcon);
  aboutIcon = nullptr;
}
