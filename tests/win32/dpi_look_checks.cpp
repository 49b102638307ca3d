// The child's half of the DPI tests (dpi_look_test.cpp): the real dialog created in a process that
// sees one DPI, checked against what it must look like there.
#include "tests/win32/dpi_look_checks.h"
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "support/icon_drawing.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/icon_probe.h"

namespace {
// What the dialog must be at each DPI: the operation font, 16 x 5 at 96 DPI, scaled with a
// truncating division; the buttons' images and the window's small icon, 16 at 96 DPI; the window's
// and the About box's big icon, 32 at 96 DPI.
struct AtDpi {
  int dpi;
  LONG fontHeight, fontWidth;
  int smallIcon, bigIcon;
};
constexpr AtDpi EXPECTED[] = {{72, 12, 3, 12, 24},   {96, 16, 5, 16, 32},   {120, 20, 6, 20, 40},
                              {144, 24, 7, 24, 48},  {168, 28, 8, 28, 56},  {192, 32, 10, 32, 64},
                              {240, 40, 12, 40, 80}, {288, 48, 15, 48, 96}};

AtDpi expected;

const AtDpi* expectationsAt(int dpi) {
  const AtDpi* found = std::find_if(std::begin(EXPECTED), std::end(EXPECTED), [dpi](const AtDpi& e) { return e.dpi == dpi; });
  return found == std::end(EXPECTED) ? nullptr : found;
}

constexpr int OPERATION_BUTTONS[] = {IDC_SHL, IDC_SHR, IDC_ROL, IDC_ROR, IDC_NOT, IDC_BSWAP, IDC_BTREV};

struct ImageButton {
  int id, icon;
};
constexpr ImageButton IMAGE_BUTTONS[] = {
    {IDC_SHL, IDI_SHIFT},          {IDC_SHR, IDI_SHIFT},          {IDC_ROL, IDI_SHIFT},
    {IDC_ROR, IDI_SHIFT},          {IDC_NOT, IDI_NOT},            {IDCANCEL, IDI_CLOSE},
    {IDC_ABOUT, IDI_ABOUT},        {IDC_CLEAR, IDI_CLEAR},        {IDC_GET_OPERAND1, IDI_GET},
    {IDC_GET_OPERAND2, IDI_GET},   {IDC_GET_RESULT, IDI_GET},     {IDC_SET_OPERAND1, IDI_SET},
    {IDC_SET_OPERAND2, IDI_SET},   {IDC_COMPANION_CLOSE, IDI_CLOSE}};

// The screens the dialog must fit: a 4K monitor at 300 %, the largest DPI here, still has room.
constexpr LONG SCREEN_WIDTH = 3840, SCREEN_HEIGHT = 2160;

int scaled(int length) { return length * expected.dpi / 96; }

// A control's caption as its font draws it: its extent, and the font's metrics.
struct Measured {
  SIZE extent;
  TEXTMETRICA metrics;
};

Measured measure(HWND control, const char* caption) {
  Measured m{};
  HDC dc = GetDC(control);
  HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  GetTextExtentPoint32A(dc, caption, lstrlenA(caption), &m.extent);
  GetTextMetricsA(dc, &m.metrics);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return m;
}

class LookAtDpi : public DialogTest {
 protected:
  void SetUp() override {
    if (expected.dpi == 0) {
      // Run among the other tests: the DPI of this process.
      HDC screen = GetDC(nullptr);
      const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
      const AtDpi* known = expectationsAt(dpi);
      ASSERT_NE(known, nullptr) << "no expectations for " << dpi << " DPI";
      expected = *known;
    }
    DialogTest::SetUp();
  }

  RECT rectOf(int id) const {
    RECT r{};
    GetWindowRect(item(id), &r);
    return r;
  }
};

TEST_F(LookAtDpi, TheProcessAndTheWindowSeeTheDpi) {
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), expected.dpi);
  ReleaseDC(nullptr, screen);
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow) {
    EXPECT_EQ(getDpiForWindow(dialog()), static_cast<UINT>(expected.dpi));
  }
}

TEST_F(LookAtDpi, TheOperationFontHasTheSizeOfTheDpi) {
  for (int id : OPERATION_BUTTONS) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(item(id), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, expected.fontHeight) << "button " << id;
    EXPECT_EQ(font.lfWidth, expected.fontWidth) << "button " << id;
  }
}

// Every icon the dialog shows has the size of the DPI, and it is the icon's picture drawn for that
// size, or at 16 pixels the 16-colour image of icons 7 and 8 from the resources: never an image of
// another size scaled.
TEST_F(LookAtDpi, EveryIconHasTheSizeOfTheDpiAndIsDrawnForIt) {
  auto expectIcon = [](HICON icon, int number, int size, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(iconSize(icon), size);
    EXPECT_TRUE(iconColours(icon) == expectedColours(number, size)) << "not the icon drawn for the size";
    if (!loadsResourceImage(number, size)) {
      EXPECT_TRUE(maskFollowsAlpha(icon)) << "the mask does not leave out exactly the transparent pixels";
    }
  };
  DialogTest::pump();
  for (const ImageButton& button : IMAGE_BUTTONS)
    expectIcon(reinterpret_cast<HICON>(SendMessageA(item(button.id), BM_GETIMAGE, IMAGE_ICON, 0)), button.icon,
               expected.smallIcon, "button " + std::to_string(button.id));
  expectIcon(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_SMALL, 0)), IDI_APP, expected.smallIcon,
             "the window's small icon");
  expectIcon(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_BIG, 0)), IDI_APP, expected.bigIcon,
             "the window's big icon");
  EXPECT_EQ(aboutBoxIconSize(dialog()), expected.bigIcon) << "the About box's icon";
}

// Every caption, in the font its control shows it in, fits inside its control, with the image
// beside it where the button has one and room for the box of a check box. A caption without
// descenders (the bit labels' digits) needs the font's ascent in height, others its full height.
TEST_F(LookAtDpi, EveryCaptionFitsItsControlWithAMargin) {
  const int margin = scaled(2);
  for (HWND control = GetWindow(dialog(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    char caption[64] = "", className[16] = "";
    GetWindowTextA(control, caption, sizeof caption);
    GetClassNameA(control, className, sizeof className);
    if (caption[0] == '\0' || lstrcmpiA(className, "Edit") == 0) continue;
    const LONG style = GetWindowLongA(control, GWL_STYLE), type = style & BS_TYPEMASK;
    const bool button = lstrcmpiA(className, "Button") == 0;
    const bool checkBox = button && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX);
    const Measured m = measure(control, caption);
    SIZE extent = m.extent;
    if (std::string(caption).find_first_of("gjpqy[](),;_") == std::string::npos) extent.cy = m.metrics.tmAscent;
    RECT area{};
    GetClientRect(control, &area);
    int needed = extent.cx;
    if (button && !checkBox) needed += 2 * margin + iconSize(reinterpret_cast<HICON>(SendMessageA(control, BM_GETIMAGE, IMAGE_ICON, 0)));
    if (checkBox) needed += GetSystemMetrics(SM_CXMENUCHECK) + margin;
    EXPECT_LE(needed, area.right) << "\"" << caption << "\" (control " << GetDlgCtrlID(control) << ") is " << extent.cx
                                  << " pixels wide";
    EXPECT_LE(extent.cy, area.bottom) << "\"" << caption << "\" (control " << GetDlgCtrlID(control) << ")";
  }
}

// The window's size as its template asks for it at this DPI: 193 x 169 dialog units in the dialog's
// font, and the frame around them; what Windows gives it on a screen large enough. The tests' own
// screen is 1024 x 768, and Wine makes no window larger than the screen (at 240 and 288 DPI the
// window is cut to it), so the size is worked out from the template; where it fits the screen, it
// must be the window's own.
TEST_F(LookAtDpi, TheWindowFitsA4kScreenAlsoWithTheCompanionRow) {
  RECT asked{0, 0, 193, 169};
  ASSERT_TRUE(MapDialogRect(dialog(), &asked));
  AdjustWindowRectEx(&asked, static_cast<DWORD>(GetWindowLongA(dialog(), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(dialog(), GWL_EXSTYLE)));
  const LONG width = asked.right - asked.left, height = asked.bottom - asked.top;
  RECT window{};
  GetWindowRect(dialog(), &window);
  if (width <= GetSystemMetrics(SM_CXSCREEN) && height <= GetSystemMetrics(SM_CYSCREEN)) {
    EXPECT_EQ(window.right - window.left, width);
    EXPECT_EQ(window.bottom - window.top, height);
  }
  const RECT companionRow = rectOf(IDC_SET_OPERAND2);
  const LONG companionHeight = height + (companionRow.bottom - companionRow.top) + 2;
  EXPECT_LE(width, SCREEN_WIDTH);
  EXPECT_LE(companionHeight, SCREEN_HEIGHT);
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(item(IDC_SHL), WM_GETFONT, 0, 0)), sizeof font, &font);
  const int buttonIcon = iconSize(reinterpret_cast<HICON>(SendMessageA(item(IDC_CLEAR), BM_GETIMAGE, IMAGE_ICON, 0)));
  const int bigIcon = iconSize(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_BIG, 0)));
  std::printf("[ figure ] at %d DPI: operation font %ld x %ld, icons %d (big %d) pixels, window %ld x %ld pixels, "
              "%ld high in companion mode\n",
              expected.dpi, font.lfHeight, font.lfWidth, buttonIcon, bigIcon, width, height, companionHeight);
}

// Where a static's digits are drawn: its text centred across it from its top, from the font's
// internal leading down to the baseline (digits have no descenders).
RECT digitsOf(HWND label) {
  char caption[8] = "";
  GetWindowTextA(label, caption, sizeof caption);
  const Measured m = measure(label, caption);
  RECT r{};
  GetWindowRect(label, &r);
  const LONG left = r.left + (r.right - r.left - m.extent.cx) / 2;
  return RECT{left, r.top + m.metrics.tmInternalLeading, left + m.extent.cx, r.top + m.metrics.tmAscent};
}

// The 32 boxes of the bit grid, their labels and the two separators: no box, label or separator
// overlaps another of its kind, and no label's digits reach into a box. (The rectangles of a box
// and of the label under it, 7 dialog units apart, may share a row of pixels where the dialog
// units round that way, at 120 DPI for one; the box's square and the digits keep apart.)
TEST_F(LookAtDpi, TheBitGridsBoxesAndLabelsDoNotOverlap) {
  std::vector<std::pair<int, RECT>> boxes, labels, separators;
  for (int bit = 0; bit < 32; ++bit) {
    boxes.emplace_back(IDC_BIT0 + bit, rectOf(IDC_BIT0 + bit));
    labels.emplace_back(IDC_BITLABEL0 + bit, rectOf(IDC_BITLABEL0 + bit));
    const RECT box = rectOf(IDC_BIT0 + bit), digits = digitsOf(item(IDC_BITLABEL0 + bit));
    EXPECT_GE(digits.top, box.bottom) << "bit " << bit << ": its number reaches into its box";
    EXPECT_LT(std::max(digits.left, box.left), std::min(digits.right, box.right)) << "bit " << bit << ": number beside its box";
  }
  for (HWND control = GetWindow(dialog(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    char caption[4] = "";
    GetWindowTextA(control, caption, sizeof caption);
    RECT r{};
    GetWindowRect(control, &r);
    if (lstrcmpA(caption, "-") == 0) separators.emplace_back(-1, r);
  }
  ASSERT_EQ(separators.size(), 2u);
  auto expectApart = [](const std::pair<int, RECT>& a, const std::pair<int, RECT>& b) {
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &a.second, &b.second)) << "controls " << a.first << " and " << b.first << " overlap";
  };
  for (const auto* kind : {&boxes, &labels})
    for (size_t i = 0; i < kind->size(); ++i) {
      for (size_t j = i + 1; j < kind->size(); ++j) expectApart((*kind)[i], (*kind)[j]);
      for (const auto& separator : separators) expectApart((*kind)[i], separator);
    }
  for (int bit = 0; bit < 32; ++bit) {
    const std::pair<int, RECT> digits{IDC_BITLABEL0 + bit, digitsOf(item(IDC_BITLABEL0 + bit))};
    for (const auto& box : boxes) expectApart(digits, box);
  }
}
// A position stored by an earlier version, which knew only 96 DPI: near the bottom right corner
// of the work area, where a larger window sticks out. The window lands inside the work area (or,
// larger than it, with its bottom and right edges on the work area's).
class LookAtDpiPlacement : public LookAtDpi {
 protected:
  void SetUp() override {
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work_, 0);
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + L"numvue-look-at-dpi-" + std::to_wstring(GetCurrentProcessId()) + L".ini";
    const std::wstring x = std::to_wstring(work_.right - 200), y = std::to_wstring(work_.bottom - 150);
    WritePrivateProfileStringW(L"options", L"x", x.c_str(), path_.c_str());
    WritePrivateProfileStringW(L"options", L"y", y.c_str(), path_.c_str());
    LookAtDpi::SetUp();
  }
  void TearDown() override {
    LookAtDpi::TearDown();
    DeleteFileW(path_.c_str());
  }
  const wchar_t* settingsFile() const override { return path_.c_str(); }

  RECT work_{};
  std::wstring path_;
};

TEST_F(LookAtDpiPlacement, APositionStoredAt96DpiLandsInsideTheWorkArea) {
  RECT window{};
  GetWindowRect(dialog(), &window);
  EXPECT_LE(window.right, work_.right);
  EXPECT_LE(window.bottom, work_.bottom);
  if (window.right - window.left <= work_.right - work_.left) {
    EXPECT_GE(window.left, work_.left);
  }
  if (window.bottom - window.top <= work_.bottom - work_.top) {
    EXPECT_GE(window.top, work_.top);
  }
  EXPECT_LT(window.left, work_.right - 200) << "not moved in";
}
}  // namespace

bool expectLookAtDpi(int dpi) {
  const AtDpi* known = expectationsAt(dpi);
  if (known) expected = *known;
  return known != nullptr;
}
