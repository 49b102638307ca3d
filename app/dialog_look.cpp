#include "app/dialog_look.h"
#include "app/dpi_scale.h"
#include "support/fault_barrier.h"
#include "value/dialog_state.h"

namespace {
uint32_t screenDpi = DEFAULT_DPI;
HFONT operationFont;

constexpr WPARAM HIDE_FOCUS_CUES = MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS);
constexpr int BUTTON_IMAGE_SIZE = 16;
constexpr int OPERATION_FONT_HEIGHT = 16, OPERATION_FONT_WIDTH = 5;

// The DPI that the dialog is really laid out at: the screen's logical pixels per inch as this
// program sees them, 96 when the system cannot tell. Not the DPI that the user applied (the
// registry's AppliedDPI): from Windows 8.1 on, a program that declares no DPI awareness, as this
// one, is laid out at 96 DPI and stretched at 150 % and 200 %, and a font scaled by the applied DPI
// would be enlarged twice there.
uint32_t readScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<uint32_t>(dpi) : DEFAULT_DPI;
}

// Keeps focus rectangles off a button, whatever the keyboard does: every request to show the cues
// is turned into one to hide them.
LRESULT CALLBACK hideFocusCuesProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_UPDATEUISTATE) wParam = HIDE_FOCUS_CUES;
  auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(button, GWLP_USERDATA));
  return CallWindowProcA(previous, button, message, wParam, lParam);
}

void hideFocusCues(HWND button) {
  SendMessageA(button, WM_UPDATEUISTATE, HIDE_FOCUS_CUES, 0);
  LONG_PTR previous = SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(behindBarrier<hideFocusCuesProc>));
  SetWindowLongPtrA(button, GWLP_USERDATA, previous);
}

// Several buttons share an image (the shift triangle four times, the operand icons two and three
// times): each icon is loaded once and the handle shared, like every resource it lasts until the
// process ends.
void setImage(int buttonId, int iconId) {
  static HANDLE loaded[IDI_NOT + 1];
  HANDLE& icon = loaded[iconId];
  if (!icon)
    icon = LoadImageA(instanceHandle, MAKEINTRESOURCEA(iconId), IMAGE_ICON, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE,
                      LR_DEFAULTCOLOR);
  SendMessageA(dialogItem(buttonId), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

struct OperationButton {
  int id;
  bool mirrored;  // the left-pointing triangle points right on a mirrored button
  int icon;       // 0: text only
};

// The buttons of every mode; the companion buttons follow separately (setUpCompanionButtons).
constexpr int FOCUS_CUE_BUTTONS[] = {
    IDC_HEX_BUTTON, IDC_DEC_BUTTON, IDC_TXT_BUTTON, IDC_RDX_BUTTON, IDC_FLT_BUTTON, IDC_BIN_BUTTON,
    IDC_ABOUT,      IDCANCEL,       IDC_CLEAR,      IDC_MEMO_STORE, IDC_MEMO_RECALL,
    IDC_SHL,        IDC_SHR,        IDC_ROL,        IDC_ROR,        IDC_NOT,        IDC_BSWAP,
    IDC_BTREV};

struct CompanionButton {
  int id;
  int icon;
};

constexpr CompanionButton COMPANION_BUTTONS[] = {
    {IDC_GET_OPERAND1, IDI_GET}, {IDC_GET_OPERAND2, IDI_GET}, {IDC_GET_RESULT, IDI_GET},
    {IDC_SET_OPERAND1, IDI_SET}, {IDC_SET_OPERAND2, IDI_SET}, {IDC_COMPANION_CLOSE, IDI_CLOSE}};

constexpr OperationButton OPERATION_BUTTONS[] = {
    {IDC_SHL, false, IDI_SHIFT}, {IDC_SHR, true, IDI_SHIFT}, {IDC_ROL, false, IDI_SHIFT},
    {IDC_ROR, true, IDI_SHIFT},  {IDC_NOT, false, IDI_NOT},  {IDC_BSWAP, false, 0},
    {IDC_BTREV, false, 0}};

const OperationButton* operationButton(int id) {
  for (const OperationButton& button : OPERATION_BUTTONS)
    if (button.id == id) return &button;
  return nullptr;
}
}  // namespace

void createOperationFont() {
  screenDpi = readScreenDpi();
  operationFont = CreateFontA(static_cast<int>(scaleLength(OPERATION_FONT_HEIGHT, screenDpi)),
                              static_cast<int>(scaleLength(OPERATION_FONT_WIDTH, screenDpi)), 0, 0,
                              FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_RASTER_PRECIS,
                              CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_DONTCARE, "Arial");
}

void setUpButtons() {
  for (int id : FOCUS_CUE_BUTTONS) {
    HWND button = dialogItem(id);
    hideFocusCues(button);
    const OperationButton* operation = operationButton(id);
    if (!operation) continue;
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(operationFont), FALSE);
    if (operation->mirrored)
      SetWindowLongPtrA(button, GWL_EXSTYLE, GetWindowLongPtrA(button, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    if (operation->icon) setImage(id, operation->icon);
  }
}

void setButtonImages() {
  setImage(IDCANCEL, IDI_CLOSE);
  setImage(IDC_ABOUT, IDI_ABOUT);
  setImage(IDC_CLEAR, IDI_CLEAR);
}

void setUpCompanionButtons() {
  for (const CompanionButton& button : COMPANION_BUTTONS) {
    hideFocusCues(dialogItem(button.id));
    setImage(button.id, button.icon);
  }
}
