// The look that initialisation gives the dialog, read back from the real dialog: focus cues kept
// off the buttons, the mirrored SHR and ROR buttons, the operation font (its size at each DPI:
// dpi_look_test.cpp), the images on the buttons, and the dialog's small and big icon.
#include <string>
#include <vector>
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/icon_probe.h"

namespace {
// The buttons whose focus cues initialisation hides; radio buttons, check boxes and edits keep the
// platform's cues.
constexpr int HIDDEN_CUE_BUTTONS[] = {
    IDC_HEX_BUTTON, IDC_DEC_BUTTON, IDC_TXT_BUTTON, IDC_RDX_BUTTON, IDC_FLT_BUTTON, IDC_BIN_BUTTON,
    IDC_ABOUT, IDCANCEL, IDC_CLEAR, IDC_MEMO_STORE, IDC_MEMO_RECALL, IDC_SHL, IDC_SHR, IDC_ROL, IDC_ROR,
    IDC_NOT, IDC_BSWAP, IDC_BTREV, IDC_GET_OPERAND1, IDC_GET_OPERAND2, IDC_GET_RESULT, IDC_SET_OPERAND1,
    IDC_SET_OPERAND2, IDC_COMPANION_CLOSE};

constexpr int OPERATION_BUTTONS[] = {IDC_SHL, IDC_SHR, IDC_ROL, IDC_ROR, IDC_NOT, IDC_BSWAP, IDC_BTREV};
constexpr int BUTTON_IMAGE_SIZE = 16;

// What a button's own procedure is told about the focus cues. The button keeps that procedure in
// its GWLP_USERDATA slot under the program's subclass; a spy put there sees what reaches it.
constexpr WPARAM NOTHING_SEEN = ~static_cast<WPARAM>(0);
WNDPROC spiedProcedure;
WPARAM seenUiState = NOTHING_SEEN;

LRESULT CALLBACK uiStateSpy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_UPDATEUISTATE) seenUiState = wParam;
  return CallWindowProcA(spiedProcedure, window, message, wParam, lParam);
}

WPARAM uiStateReachingButton(HWND button, WPARAM request) {
  spiedProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(button, GWLP_USERDATA));
  if (!spiedProcedure) return NOTHING_SEEN;  // not subclassed
  SetWindowLongPtrA(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(uiStateSpy));
  seenUiState = NOTHING_SEEN;
  SendMessageA(button, WM_UPDATEUISTATE, request, 0);
  SetWindowLongPtrA(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(spiedProcedure));
  return seenUiState;
}

LOGFONTA fontOf(HWND window) {
  LOGFONTA font{};
  auto handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  GetObjectA(handle, sizeof font, &font);
  return font;
}

using StartupLookTest = DialogTest;

// Alt or Tab makes the system tell every control to show its focus cues (WM_UPDATEUISTATE with
// UIS_CLEAR and UISF_HIDEFOCUS, also as UIS_INITIALIZE); each of these buttons must be told to hide
// them instead, whatever it is asked. (Wine answers no WM_QUERYUISTATE of a button, so what reaches
// the button's own procedure is what can be read here.)
TEST_F(StartupLookTest, FocusCuesStayHiddenOnTheButtonsWhenTheKeyboardAsksForThem) {
  const WPARAM hide = MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS);
  const WPARAM requests[] = {MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS),
                             MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), hide};
  for (int id : HIDDEN_CUE_BUTTONS)
    for (WPARAM request : requests)
      EXPECT_EQ(uiStateReachingButton(item(id), request), hide) << "button " << id << ", request " << std::hex << request;
}

// SHR and ROR are mirrored, so that the left-pointing triangle they share with SHL and ROL points right.
TEST_F(StartupLookTest, OnlyShrAndRorAreMirrored) {
  const struct {
    int id;
    bool mirrored;
  } rows[] = {{IDC_SHL, false}, {IDC_SHR, true},    {IDC_ROL, false},   {IDC_ROR, true},  {IDC_NOT, false},
              {IDC_BSWAP, false}, {IDC_BTREV, false}, {IDC_CLEAR, false}, {IDC_HEX_BUTTON, false}};
  for (const auto& row : rows)
    EXPECT_EQ((GetWindowLongA(item(row.id), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, row.mirrored) << "button " << row.id;
}

// The seven operation buttons share one font of their own: a fixed-pitch raster Arial in proof
// quality; every other control keeps the dialog's Verdana.
TEST_F(StartupLookTest, OperationButtonsHaveTheirOwnFont) {
  const auto dialogFont = SendMessageA(dialog(), WM_GETFONT, 0, 0);
  const auto operationFont = SendMessageA(item(IDC_SHL), WM_GETFONT, 0, 0);
  ASSERT_NE(operationFont, 0);
  EXPECT_NE(operationFont, dialogFont);
  for (int id : OPERATION_BUTTONS) EXPECT_EQ(SendMessageA(item(id), WM_GETFONT, 0, 0), operationFont) << "button " << id;
  for (int id : {IDC_CLEAR, IDC_ABOUT, IDCANCEL, IDC_MEMO_STORE, IDC_HEX_BUTTON, IDC_HEX_EDIT})
    EXPECT_EQ(SendMessageA(item(id), WM_GETFONT, 0, 0), dialogFont) << "control " << id;

  const LOGFONTA font = fontOf(item(IDC_SHL));
  EXPECT_STREQ(font.lfFaceName, "Arial");
  EXPECT_EQ(font.lfWeight, FW_DONTCARE);
  EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
  EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(font.lfOutPrecision, OUT_RASTER_PRECIS);
  EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(font.lfPitchAndFamily, FIXED_PITCH | FF_DONTCARE);
  EXPECT_STREQ(fontOf(dialog()).lfFaceName, "Verdana");
}

// Each button's image is its icon at 16 x 16; buttons that share an icon share one image. The
// icons by the numbers the program's resources must give them: 2 the "i" of About, 3 the
// prohibition sign of Close, 4 Get, 5 Set, 6 Clear's cross, 7 the shift triangle, 8 the logical not.
TEST_F(StartupLookTest, ButtonImagesAreTheirIcons) {
  const struct {
    int id;
    int icon;  // 0: no image
  } rows[] = {
      {IDCANCEL, 3},          {IDC_COMPANION_CLOSE, 3}, {IDC_ABOUT, 2},
      {IDC_CLEAR, 6},         {IDC_GET_OPERAND1, 4},    {IDC_GET_OPERAND2, 4},
      {IDC_GET_RESULT, 4},    {IDC_SET_OPERAND1, 5},    {IDC_SET_OPERAND2, 5},
      {IDC_SHL, 7},           {IDC_SHR, 7},             {IDC_ROL, 7},
      {IDC_ROR, 7},           {IDC_NOT, 8},             {IDC_BSWAP, 0},
      {IDC_BTREV, 0},         {IDC_MEMO_STORE, 0},      {IDC_MEMO_RECALL, 0},
      {IDC_HEX_BUTTON, 0},
  };
  pump();  // the companion buttons get theirs after the first paint
  HANDLE imageOfIcon[9] = {};
  for (const auto& row : rows) {
    SCOPED_TRACE("button " + std::to_string(row.id) + ", icon " + std::to_string(row.icon));
    auto image = reinterpret_cast<HICON>(SendMessageA(item(row.id), BM_GETIMAGE, IMAGE_ICON, 0));
    if (row.icon == 0) {
      EXPECT_EQ(image, nullptr);
      continue;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(iconSize(image), BUTTON_IMAGE_SIZE);
    EXPECT_TRUE(iconColours(image) == expectedColours(row.icon, BUTTON_IMAGE_SIZE)) << "not the picture of its icon";
    if (imageOfIcon[row.icon]) {
      EXPECT_EQ(image, imageOfIcon[row.icon]) << "one image per icon";
    }
    imageOfIcon[row.icon] = image;
  }
}

// The window's icons are the program's icon 1, the small one at 16 and the big one at 32 pixels:
// the very images of the icon resource, which Explorer shows for numvue.exe.
TEST_F(StartupLookTest, TheWindowsIconsAreTheProgramIcon) {
  const struct {
    WPARAM which;
    int size;
  } icons[] = {{ICON_SMALL, 16}, {ICON_BIG, 32}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.which == ICON_BIG ? "big icon" : "small icon");
    auto shown = reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, icon.which, 0));
    ASSERT_NE(shown, nullptr);
    auto resource = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), IMAGE_ICON,
                                                  icon.size, icon.size, LR_DEFAULTCOLOR));
    EXPECT_EQ(iconSize(shown), icon.size);
    EXPECT_TRUE(iconColours(shown) == iconColours(resource)) << "not the picture of icon 1";
    DestroyIcon(resource);
  }
}
}  // namespace
