// The dialog frame as the platform created it: every one of the 110 controls of the
// created dialog, walked in window order, against a table written from the dialog's control
// table (not from res/numvue.rc): identifier, class, the style bits that the template sets,
// caption, rectangle in dialog units, and order. Then the dialog window itself.
//
// What the platform itself changes, and how the checks allow for it:
//  - The button control adds WS_TABSTOP to a radio button when it becomes checked (and removes it
//    when it is unchecked), so the checked HEX radio carries WS_TABSTOP although the template gives
//    it none.
//  - The up-down control, with UDS_AUTOBUDDY and UDS_ALIGNRIGHT, takes the control before it as its
//    buddy, moves and sizes itself next to it and shrinks the buddy by its own width: the template
//    rectangle of the up-down (0, 0, 0, 0) is not checked, and of the radix edit only x, y and the
//    height are.
//  - Initialisation sets the edits' texts (the initial value 0 in every field, the radix 3) and may
//    change their read-only state; at start only the HEX edit is writable, as the template has it.
//  - The dialog manager may turn an edit's WS_BORDER into WS_EX_CLIENTEDGE: either counts as the
//    border.
//  - The static control gives the etched line (SS_ETCHEDHORZ) WS_EX_STATICEDGE and grows it by that
//    edge (measured under Wine: 2 pixels wider, 1 pixel taller): its left and top are checked to
//    one pixel, its right and bottom to two.
//  - The dialog manager adds DS_3DLOOK to the dialog's style; the window manager adds
//    WS_CLIPSIBLINGS to a top-level window.
//  - A control's identifier of -1 reads back as 0xFFFF from GetDlgCtrlID (the template stores 16
//    bits).
#include <cctype>
#include <string>
#include <vector>
#include "tests/win32/dialog_fixture.h"
#include <commctrl.h>

namespace {
enum class Kind { Button, Edit, Static, UpDown };

// Identifiers are written as the numbers the program must have (the host protocol and the
// program's neighbours name controls by number), not taken from res/resource_ids.h, which the
// template and the program share: a number changed there must fail here.
constexpr int NO_ID = 0xFFFF;  // -1 in the template
constexpr int BIT_BOX_0 = 500, BIT_LABEL_0 = 700;
constexpr DWORD BS_TYPE_MASK = 0x0000000Fu;
constexpr DWORD SS_TYPE_MASK = 0x0000001Fu;
constexpr DWORD UDS_ALL = 0x000001FFu;

// Rectangle checks.
enum RectCheck { FULL_RECT, NO_RECT, X_Y_HEIGHT, WITH_EDGE };

struct ControlRow {
  int id;
  Kind kind;
  DWORD style;        // the style bits of the kind's mask that must be set; the others must be clear
  std::string text;   // caption; for edits the text after initialisation
  int x, y, cx, cy;   // dialog units
  RectCheck rect = FULL_RECT;
  const char* name = "";
};

const char* className(Kind kind) {
  switch (kind) {
    case Kind::Button: return "Button";
    case Kind::Edit: return "Edit";
    case Kind::Static: return "Static";
    case Kind::UpDown: return "msctls_updown32";
  }
  return "";
}

// The bits that the check looks at for each kind of control; bits outside the mask are the
// platform's (alignment, notification and drawing flags it may add).
DWORD styleMask(Kind kind) {
  const DWORD window = WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_TABSTOP | WS_GROUP;
  switch (kind) {
    case Kind::Button: return window | BS_TYPE_MASK | BS_FLAT;
    case Kind::Edit: return window | ES_READONLY | ES_UPPERCASE | ES_LOWERCASE | ES_AUTOHSCROLL | ES_NUMBER | ES_MULTILINE | ES_PASSWORD;
    case Kind::Static: return window | SS_TYPE_MASK;
    case Kind::UpDown: return window | UDS_ALL;
  }
  return window;
}

constexpr DWORD SHOWN = WS_CHILD | WS_VISIBLE;
constexpr DWORD HIDDEN = WS_CHILD;

// The dialog's controls, in template order.
std::vector<ControlRow> specifiedControls() {
  std::vector<ControlRow> rows;
  rows.push_back({NO_ID, Kind::Button, SHOWN | BS_GROUPBOX, "", 2, -2, 188, 153, FULL_RECT, "group box"});

  // The six field rows: radio at x 6 (8 x 12, auto radio, flat), label button at x 16 (18 x 12, flat
  // push button), edit at x 36 (height 12, border, tab stop).
  struct FieldRow {
    const char* name;
    int radio, button, edit, y, width;
    DWORD editStyle;
    const char* initialText;
  };
  const FieldRow fields[] = {
      {"HEX", 104, 105, 106, 7, 80, ES_UPPERCASE | ES_AUTOHSCROLL, "0"},
      {"DEC", 101, 102, 103, 21, 80, ES_READONLY | ES_AUTOHSCROLL, "0"},
      {"TXT", 107, 108, 109, 35, 80, ES_READONLY | ES_AUTOHSCROLL, ""},
      {"RDX", 116, 118, 119, 49, 80, ES_READONLY | ES_AUTOHSCROLL, "0"},
      {"FLT", 110, 111, 112, 63, 80, ES_READONLY | ES_AUTOHSCROLL, "0"},
      // Split Binary is on when there is no settings file.
      {"BIN", 113, 114, 115, 77, 150, ES_READONLY, "00000000 00000000 00000000 00000000"},
  };
  for (const FieldRow& f : fields) {
    rows.push_back({f.radio, Kind::Button, SHOWN | BS_AUTORADIOBUTTON | BS_FLAT, "", 6, f.y, 8, 12, FULL_RECT, f.name});
    rows.push_back({f.button, Kind::Button, SHOWN | BS_PUSHBUTTON | BS_FLAT, f.name, 16, f.y, 18, 12, FULL_RECT, f.name});
    rows.push_back({f.edit, Kind::Edit, SHOWN | WS_TABSTOP | f.editStyle, f.initialText, 36, f.y, f.width, 12, FULL_RECT, f.name});
  }

  rows.push_back({NO_ID, Kind::Static, SHOWN | SS_ETCHEDHORZ | WS_DISABLED, "", 5, 92, 184, 1, WITH_EDGE, "etched line"});

  // The bit grid, lower row first: column k holds bit (top - k), box 500 + bit and label 700 + bit;
  // its box at x 7 + 11k below
  // column 8 and at 101 + 11(k - 8) from there on, 7 x 7; its label one unit to the left, 9 x 7,
  // seven units lower, centred, "00".."31". The "-" (6 x 8, centred) stands at x 93 on the row
  // of the boxes, between the 8th and the 9th box; the labels follow the boxes.
  auto bitRow = [&rows](int topBit, int boxY, int labelY) {
    auto columnX = [](int k) { return k < 8 ? 7 + 11 * k : 101 + 11 * (k - 8); };
    for (int k = 0; k < 16; ++k) {
      if (k == 8) rows.push_back({NO_ID, Kind::Static, SHOWN | SS_CENTER, "-", 93, boxY, 6, 8, FULL_RECT, "separator"});
      rows.push_back({BIT_BOX_0 + topBit - k, Kind::Button, SHOWN | BS_AUTOCHECKBOX, "", columnX(k), boxY, 7, 7, FULL_RECT, "bit box"});
    }
    for (int k = 0; k < 16; ++k) {
      char label[3] = {static_cast<char>('0' + (topBit - k) / 10), static_cast<char>('0' + (topBit - k) % 10), 0};
      rows.push_back({BIT_LABEL_0 + topBit - k, Kind::Static, SHOWN | SS_CENTER, label, columnX(k) - 1, labelY, 9, 7, FULL_RECT, "bit label"});
    }
  };
  bitRow(15, 116, 123);
  bitRow(31, 97, 104);

  rows.push_back({121, Kind::Button, SHOWN | BS_AUTOCHECKBOX, "Always On Top", 121, 8, 60, 10});
  rows.push_back({122, Kind::Button, SHOWN | BS_AUTOCHECKBOX, "Signed Integer", 121, 22, 60, 10});
  rows.push_back({123, Kind::Button, SHOWN | BS_AUTOCHECKBOX, "Split Binary", 121, 36, 48, 10});
  rows.push_back({117, Kind::Edit, SHOWN | ES_NUMBER | ES_READONLY | ES_AUTOHSCROLL, "3", 120, 49, 22, 12, X_Y_HEIGHT, "radix edit"});
  rows.push_back({120, Kind::UpDown, SHOWN | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, "", 0, 0, 0, 0, NO_RECT, "radix spin"});
  rows.push_back({NO_ID, Kind::Static, SHOWN | SS_LEFT, "Radix [3..9]", 146, 51, 40, 12, FULL_RECT, "radix caption"});
  rows.push_back({125, Kind::Button, SHOWN | BS_PUSHBUTTON, "Memo", 120, 63, 25, 12, FULL_RECT, "memo store"});
  rows.push_back({126, Kind::Button, SHOWN | BS_PUSHBUTTON | WS_DISABLED, "", 146, 63, 41, 12, FULL_RECT, "memo recall"});

  const struct { int id; const char* caption; int x, cx; } operations[] = {
      {130, "SHL", 5, 25},  {131, "SHR", 31, 25},     {132, "ROL", 57, 25},    {133, "ROR", 83, 25},
      {134, "NOT", 109, 25}, {135, "BSWAP", 135, 26}, {136, "BTREV", 162, 25},
  };
  for (const auto& op : operations) rows.push_back({op.id, Kind::Button, SHOWN | BS_PUSHBUTTON, op.caption, op.x, 136, op.cx, 12});

  rows.push_back({127, Kind::Button, SHOWN | BS_PUSHBUTTON, " Clear", 2, 153, 53, 14});
  rows.push_back({124, Kind::Button, SHOWN | BS_PUSHBUTTON, " About", 84, 153, 53, 14});
  rows.push_back({2, Kind::Button, SHOWN | BS_PUSHBUTTON, " Close", 138, 153, 53, 14, FULL_RECT, "IDCANCEL"});
  rows.push_back({203, Kind::Button, HIDDEN | BS_PUSHBUTTON, " Get Operand 1", 2, 153, 67, 14});
  rows.push_back({204, Kind::Button, HIDDEN | BS_PUSHBUTTON, " Get Operand 2", 70, 153, 67, 14});
  rows.push_back({205, Kind::Button, HIDDEN | BS_PUSHBUTTON, " Get Result", 138, 153, 53, 14});
  rows.push_back({200, Kind::Button, HIDDEN | BS_PUSHBUTTON, " Set Operand 1", 2, 168, 67, 14});
  rows.push_back({201, Kind::Button, HIDDEN | BS_PUSHBUTTON, " Set Operand 2", 70, 168, 67, 14});
  rows.push_back({207, Kind::Button, HIDDEN | BS_PUSHBUTTON, " Close", 138, 168, 53, 14, FULL_RECT, "companion close"});
  return rows;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<HWND> childrenInOrder(HWND dialog) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) children.push_back(child);
  return children;
}

std::string windowText(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string describe(size_t index, const ControlRow& row) {
  return "control #" + std::to_string(index) + " (id " + std::to_string(row.id) + (row.name[0] ? std::string(", ") + row.name : "") + ")";
}

using ControlTableTest = DialogTest;
}  // namespace

TEST_F(ControlTableTest, ChildrenAreTheSpecifiedControlsInTemplateOrder) {
  const std::vector<ControlRow> rows = specifiedControls();
  ASSERT_EQ(rows.size(), 110u) << "the table itself";
  const std::vector<HWND> children = childrenInOrder(dialog());
  ASSERT_EQ(children.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(GetDlgCtrlID(children[i]), rows[i].id) << describe(i, rows[i]);
  for (size_t i = 0; i < rows.size(); ++i) {
    char name[64] = "";
    GetClassNameA(children[i], name, sizeof name);
    EXPECT_EQ(lower(name), lower(className(rows[i].kind))) << describe(i, rows[i]);
  }
}

TEST_F(ControlTableTest, StyleBitsAreThoseOfTheTemplate) {
  const std::vector<ControlRow> rows = specifiedControls();
  const std::vector<HWND> children = childrenInOrder(dialog());
  ASSERT_EQ(children.size(), rows.size());
  int tabStops = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    HWND control = children[i];
    auto style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    DWORD expected = row.style;
    // The button control gives the checked radio button WS_TABSTOP (see the head of the file).
    if (row.kind == Kind::Button && (row.style & BS_TYPE_MASK) == BS_AUTORADIOBUTTON &&
        SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
      expected |= WS_TABSTOP;
    const DWORD mask = styleMask(row.kind);
    EXPECT_EQ(style & mask, expected & mask) << describe(i, row) << std::hex << ": style 0x" << style << ", expected 0x"
                                            << expected << " under mask 0x" << mask;
    if (row.kind == Kind::Edit) {
      auto exStyle = static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE));
      EXPECT_TRUE((style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE)) << describe(i, row) << ": no border";
    }
    if (style & WS_TABSTOP) ++tabStops;
  }
  // Only the six field edits, and the one checked radio button that the platform adds.
  EXPECT_EQ(tabStops, 7);
  EXPECT_TRUE(GetWindowLongA(item(IDC_HEX_RADIO), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(ControlTableTest, CaptionsAreExact) {
  const std::vector<ControlRow> rows = specifiedControls();
  const std::vector<HWND> children = childrenInOrder(dialog());
  ASSERT_EQ(children.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].kind == Kind::UpDown) continue;  // it has no caption of its own
    EXPECT_EQ(windowText(children[i]), rows[i].text) << describe(i, rows[i]);
  }
}

TEST_F(ControlTableTest, RectanglesAreThoseOfTheTemplateInDialogUnits) {
  const std::vector<ControlRow> rows = specifiedControls();
  const std::vector<HWND> children = childrenInOrder(dialog());
  ASSERT_EQ(children.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    if (row.rect == NO_RECT) continue;
    RECT expected{row.x, row.y, row.x + row.cx, row.y + row.cy};
    ASSERT_TRUE(MapDialogRect(dialog(), &expected));
    RECT actual;
    GetWindowRect(children[i], &actual);
    MapWindowPoints(nullptr, dialog(), reinterpret_cast<POINT*>(&actual), 2);
    const std::string where = describe(i, row);
    EXPECT_NEAR(actual.left, expected.left, 1) << where << " left";
    EXPECT_NEAR(actual.top, expected.top, 1) << where << " top";
    const int slack = row.rect == WITH_EDGE ? 2 : 1;
    EXPECT_NEAR(actual.bottom, expected.bottom, slack) << where << " bottom";
    if (row.rect == X_Y_HEIGHT) EXPECT_LT(actual.right, expected.right) << where << ": the up-down should have taken its right part";
    else EXPECT_NEAR(actual.right, expected.right, slack) << where << " right";
  }
}

// The up-down control found its buddy by itself and carries the range and position that
// initialisation gave it.
TEST_F(ControlTableTest, RadixSpinIsAttachedToTheRadixEdit) {
  HWND spin = item(IDC_RADIX_SPIN);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(spin, UDM_GETBUDDY, 0, 0)), item(IDC_RADIX_EDIT));
  int low = 0, high = 0;
  SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(low, 3);
  EXPECT_EQ(high, 9);
  EXPECT_EQ(LOWORD(SendMessageA(spin, UDM_GETPOS, 0, 0)), 3);
  RECT spinRect, editRect;
  GetWindowRect(spin, &spinRect);
  GetWindowRect(item(IDC_RADIX_EDIT), &editRect);
  EXPECT_GE(spinRect.left, editRect.left) << "the up-down stands at the right of its buddy (UDS_ALIGNRIGHT)";
  EXPECT_GT(spinRect.right - spinRect.left, 0);
}

TEST_F(ControlTableTest, DialogWindowStyleCaptionAndClientSize) {
  auto style = static_cast<DWORD>(GetWindowLongA(dialog(), GWL_STYLE));
  auto exStyle = static_cast<DWORD>(GetWindowLongA(dialog(), GWL_EXSTYLE));
  // The template's 0x00CA0842: WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_CENTER | DS_SETFONT |
  // DS_SYSMODAL. The window-manager bits survive as they are; WS_VISIBLE has been added by IDT_SHOW.
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_VISIBLE);
  // The dialog styles live in the low word, which the dialog manager keeps in the window's style,
  // adding DS_3DLOOK of its own.
  EXPECT_EQ(style & 0xFFFFu & ~static_cast<DWORD>(DS_3DLOOK), static_cast<DWORD>(DS_CENTER | DS_SETFONT | DS_SYSMODAL))
      << std::hex << style;
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME) << std::hex << exStyle;
  // DS_SYSMODAL creates the window topmost; the standalone start-up settles it as Always On Top
  // says, and that is off without a settings file. Wine does not create it topmost, so this alone
  // cannot fail here: topmost_at_creation_test.cpp makes the window topmost at creation first.
  EXPECT_FALSE(exStyle & WS_EX_TOPMOST) << std::hex << exStyle;

  char caption[64] = "";
  GetWindowTextA(dialog(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Numvue 1.2");

  RECT size{0, 0, 193, 169};
  ASSERT_TRUE(MapDialogRect(dialog(), &size));
  RECT client;
  GetClientRect(dialog(), &client);
  EXPECT_NEAR(client.right - client.left, size.right, 1);
  EXPECT_NEAR(client.bottom - client.top, size.bottom, 1);

  char name[64] = "";
  GetClassNameA(dialog(), name, sizeof name);
  EXPECT_STREQ(name, "#32770");
}
