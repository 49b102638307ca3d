// A left-button drag that starts on the dialog's own surface moves the window, as a drag on its
// caption does: on an empty spot, on a bit label, on the group box's frame and on the etched line,
// which all let clicks through to the dialog. A press on a control that takes clicks (the HEX edit)
// moves nothing. Driven with real mouse input (SendInput) against the running numvue.exe.
#include <gtest/gtest.h>
#include <string>
#include "res/resource_ids.h"
#include "tests/process/numvue_process.h"
#include "tests/process/synthetic_input.h"

namespace {
constexpr LONG DRAG_X = 40, DRAG_Y = 30;
constexpr int START_X = 60, START_Y = 60;
constexpr int SEARCH_STEP = 3;  // pixels between the points tried when looking for an empty spot
constexpr DWORD MOVE_LOOP_WAIT_MS = 3000, NO_MOVE_WAIT_MS = 500;

enum class Spot { Empty, BitLabel, GroupBoxFrame, EtchedLine, HexEdit };

struct DragCase {
  const char* name;
  Spot spot;
  bool moves;
};

GUITHREADINFO guiState(DWORD thread) {
  GUITHREADINFO state{};
  state.cbSize = sizeof state;
  GetGUIThreadInfo(thread, &state);
  return state;
}

bool inMoveLoop(DWORD thread, HWND window) {
  const GUITHREADINFO state = guiState(thread);
  return (state.flags & GUI_INMOVESIZE) != 0 && state.hwndMoveSize == window;
}

// The child whose window style matches, among the dialog's own children.
HWND childWithStyle(HWND dialog, const char* className, DWORD typeMask, DWORD type) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[32] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, className) == 0 && (static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)) & typeMask) == type)
      return child;
  }
  return nullptr;
}

// A client point of the dialog under which no child lies at all.
bool emptySpot(HWND dialog, POINT* screen) {
  RECT client{};
  GetClientRect(dialog, &client);
  for (LONG y = client.top + SEARCH_STEP; y < client.bottom; y += SEARCH_STEP)
    for (LONG x = client.left + SEARCH_STEP; x < client.right; x += SEARCH_STEP)
      if (ChildWindowFromPointEx(dialog, POINT{x, y}, CWP_ALL) == dialog) {
        *screen = {x, y};
        ClientToScreen(dialog, screen);
        return true;
      }
  return false;
}

POINT spotOf(HWND dialog, Spot spot) {
  POINT at{};
  switch (spot) {
    case Spot::Empty: EXPECT_TRUE(emptySpot(dialog, &at)) << "no empty spot on the dialog"; break;
    case Spot::BitLabel: at = centreOf(windowRect(GetDlgItem(dialog, IDC_BITLABEL0 + 8))); break;
    case Spot::GroupBoxFrame: {
      HWND box = childWithStyle(dialog, "Button", BS_TYPEMASK, BS_GROUPBOX);
      EXPECT_NE(box, nullptr);
      const RECT frame = windowRect(box);
      at = {frame.left + 2, (frame.top + frame.bottom) / 2};  // on its left edge, beside no other control
      break;
    }
    case Spot::EtchedLine: at = centreOf(windowRect(childWithStyle(dialog, "Static", SS_TYPEMASK, SS_ETCHEDHORZ))); break;
    case Spot::HexEdit: at = centreOf(windowRect(GetDlgItem(dialog, IDC_HEX_EDIT))); break;
  }
  return at;
}

// One numvue.exe for every spot, the window put back in its place before each drag.
TEST(SurfaceDragTest, MovesTheWindowOnlyFromTheSurface) {
  const DragCase drags[] = {
      {"an empty spot", Spot::Empty, true},
      {"a bit label", Spot::BitLabel, true},
      {"the group box's frame", Spot::GroupBoxFrame, true},
      {"the etched line", Spot::EtchedLine, true},
      {"the HEX edit", Spot::HexEdit, false},
  };
  NumvueProcess numvue;
  ASSERT_TRUE(numvue.start(freshFolder()));
  HWND dialog = numvue.waitForDialog();
  ASSERT_NE(dialog, nullptr);
  const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
  for (const DragCase& drag : drags) {
    SCOPED_TRACE(std::string("a drag from ") + drag.name);
    SetWindowPos(dialog, nullptr, START_X, START_Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pumpUntil([&] { return windowRect(dialog).left == START_X; }, MOVE_LOOP_WAIT_MS);

    const RECT before = windowRect(dialog);
    const POINT from = spotOf(dialog, drag.spot), to{from.x + DRAG_X, from.y + DRAG_Y};
    mouseMoveTo(from);
    mouseDown(from);
    const bool moving =
        pumpUntil([&] { return inMoveLoop(thread, dialog); }, drag.moves ? MOVE_LOOP_WAIT_MS : NO_MOVE_WAIT_MS);
    EXPECT_EQ(moving, drag.moves) << "the press started the move loop";
    moveWithButtonHeld(from, to);
    mouseUp(to);
    EXPECT_TRUE(pumpUntil([&] { return !inMoveLoop(thread, dialog); }, MOVE_LOOP_WAIT_MS));
    const RECT after = windowRect(dialog);
    EXPECT_EQ(after.left - before.left, drag.moves ? DRAG_X : 0);
    EXPECT_EQ(after.top - before.top, drag.moves ? DRAG_Y : 0);
  }
  EXPECT_EQ(numvue.close(), 0u);
}
}  // namespace
