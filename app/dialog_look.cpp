#include "app/dialog_look.h"
#include "app/dpi_scale.h"
#include "app/window_dpi.h"
#include "support/fault_barrier.h"
#include "support/program_icons.h"
#include "value/dialog_state.h"

namespace {
constexpr WPARAM HIDE_FOCUS_CUES = MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS);
constexpr uint32_t OPERATION_FONT_HEIGHT = 16, OPERATION_FONT_WIDTH = 5;
constexpr uint32_t SMALL_ICON = 16, BIG_ICON = 32;  // at 96 DPI; the buttons' images are small icons

// The font and the icons, all made for one DPI. Several buttons share an image (the shift triangle
// four times, the operand icons two and three times): each icon is made once and shared.
struct Look {
  uint32_t dpi = DEFAULT_DPI;
  HFONT operationFont = nullptr;
  HICON buttonIcons[IDI_NOT + 1] = {};
  HICON windowIcons[2] = {};  // ICON_SMALL, ICON_BIG
};
Look look;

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

void createFont() {
  look.operationFont = CreateFontA(static_cast<int>(scaleLength(OPERATION_FONT_HEIGHT, look.dpi)),
                                   static_cast<int>(scaleLength(OPERATION_FONT_WIDTH, look.dpi)), 0, 0,
                                   FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_RASTER_PRECIS,
                                   CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_DONTCARE, "Arial");
}

// Frees a look that no control holds any more.
void release(const Look& old) {
  if (old.operationFont) DeleteObject(old.operationFont);
  for (HICON icon : old.buttonIcons)
    if (icon) DestroyIcon(icon);
  for (HICON icon : old.windowIcons)
    if (icon) DestroyIcon(icon);
}

void setImage(int buttonId, int iconId) {
  HICON& icon = look.buttonIcons[iconId];
  if (!icon) icon = makeProgramIcon(iconId, static_cast<int>(iconSizeAt(SMALL_ICON, look.dpi)));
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

struct ImageButton {
  int id;
  int icon;
};

constexpr ImageButton COMPANION_BUTTONS[] = {
    {IDC_GET_OPERAND1, IDI_GET}, {IDC_GET_OPERAND2, IDI_GET}, {IDC_GET_RESULT, IDI_GET},
    {IDC_SET_OPERAND1, IDI_SET}, {IDC_SET_OPERAND2, IDI_SET}, {IDC_COMPANION_CLOSE, IDI_CLOSE}};

constexpr ImageButton BOTTOM_ROW_BUTTONS[] = {{IDCANCEL, IDI_CLOSE}, {IDC_ABOUT, IDI_ABOUT}, {IDC_CLEAR, IDI_CLEAR}};

constexpr OperationButton OPERATION_BUTTONS[] = {
    {IDC_SHL, false, IDI_SHIFT}, {IDC_SHR, true, IDI_SHIFT}, {IDC_ROL, false, IDI_SHIFT},
    {IDC_ROR, true, IDI_SHIFT},  {IDC_NOT, false, IDI_NOT},  {IDC_BSWAP, false, 0},
    {IDC_BTREV, false, 0}};

const OperationButton* operationButton(int id) {
  for (const OperationButton& button : OPERATION_BUTTONS)
    if (button.id == id) return &button;
  return nullptr;
}

// Gives a button the image of its icon at the current DPI if it shows one already.
void renewImage(int buttonId, int iconId) {
  if (iconId && SendMessageA(dialogItem(buttonId), BM_GETIMAGE, IMAGE_ICON, 0)) setImage(buttonId, iconId);
}
}  // namespace

void createOperationFont() {
  release(look);  // what an earlier dialog left, in a process that makes several
  look = Look{};
  look.dpi = windowDpi(dialogWindow);
  createFont();
}

void setUpButtons() {
  for (int id : FOCUS_CUE_BUTTONS) {
    HWND button = dialogItem(id);
    hideFocusCues(button);
    const OperationButton* operation = operationButton(id);
    if (!operation) continue;
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(look.operationFont), FALSE);
    keepOwnFontOnDpiChange(button);
    if (operation->mirrored)
      SetWindowLongPtrA(button, GWL_EXSTYLE, GetWindowLongPtrA(button, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    if (operation->icon) setImage(id, operation->icon);
  }
}

void setButtonImages() {
  for (const ImageButton& button : BOTTOM_ROW_BUTTONS) setImage(button.id, button.icon);
}

void setUpCompanionButtons() {
  for (const ImageButton& button : COMPANION_BUTTONS) {
    hideFocusCues(dialogItem(button.id));
    setImage(button.id, button.icon);
  }
}

void setWindowIcons() {
  const uint32_t sizes[] = {SMALL_ICON, BIG_ICON};  // ICON_SMALL is 0, ICON_BIG 1
  for (int which = ICON_SMALL; which <= ICON_BIG; ++which) {
    HICON& icon = look.windowIcons[which];
    icon = makeProgramIcon(IDI_APP, static_cast<int>(iconSizeAt(sizes[which], look.dpi)));
    SendMessageA(dialogWindow, WM_SETICON, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(icon));
  }
}

uint32_t lookDpi() { return look.dpi; }

void remakeLook(uint32_t dpi) {
  const Look previous = look;
  look = Look{};
  look.dpi = dpi;
  createFont();
  for (const OperationButton& button : OPERATION_BUTTONS) {
    SendMessageA(dialogItem(button.id), WM_SETFONT, reinterpret_cast<WPARAM>(look.operationFont), TRUE);
    renewImage(button.id, button.icon);
  }
  for (const ImageButton& button : BOTTOM_ROW_BUTTONS) renewImage(button.id, button.icon);
  for (const ImageButton& button : COMPANION_BUTTONS) renewImage(button.id, button.icon);
  if (previous.windowIcons[ICON_BIG]) setWindowIcons();

  release(previous);  // only now that no control holds it any more
}
