// The window moved to a monitor of another scale: WM_DPICHANGED with the new DPI and the rectangle
// the system suggests, sent as Windows sends it. The window takes the rectangle, the controls, the
// operation font and every icon follow the new DPI, and nothing of the user's state changes. Under
// Wine, as on Windows before 10 1703, the program moves the controls itself.
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "tests/helpers/redirected_import.h"
#include "tests/win32/dialog_fixture.h"
#include "tests/win32/field_controls.h"
#include "tests/win32/icon_probe.h"

namespace {
constexpr int IMAGE_BUTTONS[] = {IDC_SHL, IDC_SHR, IDC_ROL, IDC_ROR, IDC_NOT, IDCANCEL, IDC_ABOUT, IDC_CLEAR,
                                 IDC_GET_OPERAND1, IDC_GET_OPERAND2, IDC_GET_RESULT, IDC_SET_OPERAND1,
                                 IDC_SET_OPERAND2, IDC_COMPANION_CLOSE};

// What the user sees and has, which a change of DPI must leave as it is.
struct UserState {
  uint32_t value;
  std::string texts[6];
  bool radios[6], readOnly[6], options[3];
  HWND focus;
  Selection selection;
  bool operator==(const UserState&) const = default;
};

RECT windowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// A control's rectangle in its dialog's client area.
RECT placeOf(HWND control) {
  RECT r = windowRect(control);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

LOGFONTA fontOf(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

class DpiChangeTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pump();  // the companion buttons get their images after the first paint
    HDC screen = GetDC(nullptr);
    startDpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(startDpi_, 96) << "the tests' Wine prefix runs at 96 DPI";
  }

  // The rectangle Windows suggests on a move to `dpi`: the window scaled about its top-left corner.
  RECT suggestedAt(int dpi, const RECT& at96) const {
    const RECT r{at96.left, at96.top, at96.left + MulDiv(at96.right - at96.left, dpi, 96),
                 at96.top + MulDiv(at96.bottom - at96.top, dpi, 96)};
    return r;
  }

  void changeDpi(int dpi, const RECT& suggested) const {
    SendMessageA(dialog(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  }

  UserState userState() const {
    UserState state{};
    state.value = bits();
    for (int i = 0; i < 6; ++i) {
      state.texts[i] = text(FIELD_CONTROLS[i].edit);
      state.radios[i] = checked(FIELD_CONTROLS[i].radio);
      state.readOnly[i] = readOnly(FIELD_CONTROLS[i].edit);
    }
    const int options[] = {IDC_ALWAYS_ON_TOP, IDC_SIGNED, IDC_SPLIT_BINARY};
    for (int i = 0; i < 3; ++i) state.options[i] = checked(options[i]);
    state.focus = GetFocus();
    state.selection = selectionOf(item(IDC_DEC_EDIT));
    return state;
  }

  // Every icon and the operation font at the sizes of `dpi`.
  void expectLookOf(int dpi) const {
    const int small = 16 * dpi / 96, big = 32 * dpi / 96;
    for (int id : IMAGE_BUTTONS)
      EXPECT_EQ(iconSize(reinterpret_cast<HICON>(SendMessageA(item(id), BM_GETIMAGE, IMAGE_ICON, 0))), small)
          << "button " << id;
    EXPECT_EQ(iconSize(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_SMALL, 0))), small);
    EXPECT_EQ(iconSize(reinterpret_cast<HICON>(SendMessageA(dialog(), WM_GETICON, ICON_BIG, 0))), big);
    for (int id : {IDC_SHL, IDC_BTREV}) {
      EXPECT_EQ(fontOf(item(id)).lfHeight, 16 * dpi / 96) << "button " << id;
      EXPECT_EQ(fontOf(item(id)).lfWidth, 5 * dpi / 96) << "button " << id;
    }
  }

  int startDpi_ = 0;
};

TEST_F(DpiChangeTest, TheWindowControlsFontAndIconsFollowAndTheUsersStateStays) {
  // Something of everything: a value, DEC active with part of its text selected, an option.
  click(IDC_SIGNED);
  setValue(0x89ABCDEF);
  click(IDC_DEC_RADIO);
  SetFocus(item(IDC_DEC_EDIT));
  SendMessageA(item(IDC_DEC_EDIT), EM_SETSEL, 2, 6);
  const UserState before = userState();
  ASSERT_EQ(before.selection, (Selection{2, 6}));
  const RECT window96 = windowRect(dialog());
  std::vector<RECT> controls96;
  for (HWND c = GetWindow(dialog(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls96.push_back(placeOf(c));
  const LONG dialogFont96 = fontOf(item(IDC_HEX_EDIT)).lfHeight;

  // (Up to 192 DPI: the window stays smaller than the tests' virtual screen of 1024 x 768, which
  // Wine keeps every window within.)
  for (int dpi : {120, 144, 168, 192, 72}) {
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    const RECT suggested = suggestedAt(dpi, window96);
    changeDpi(dpi, suggested);
    EXPECT_TRUE(sameRect(windowRect(dialog()), suggested)) << "the window does not take the suggested rectangle";
    expectLookOf(dpi);
    // The controls scaled from where they stood at 96 DPI, and the dialog's font with them.
    size_t i = 0;
    for (HWND c = GetWindow(dialog(), GW_CHILD); c && i < controls96.size(); c = GetWindow(c, GW_HWNDNEXT), ++i) {
      const RECT now = placeOf(c), then = controls96[i];
      EXPECT_EQ(now.left, MulDiv(then.left, dpi, 96)) << "control " << GetDlgCtrlID(c);
      EXPECT_EQ(now.bottom, MulDiv(then.bottom, dpi, 96)) << "control " << GetDlgCtrlID(c);
    }
    EXPECT_EQ(fontOf(item(IDC_HEX_EDIT)).lfHeight, MulDiv(dialogFont96, dpi, 96));
    EXPECT_EQ(fontOf(item(IDC_ALWAYS_ON_TOP)).lfHeight, MulDiv(dialogFont96, dpi, 96));
    EXPECT_TRUE(userState() == before) << "the value, field, options, focus or selection changed";
  }

  changeDpi(96, window96);
  EXPECT_TRUE(sameRect(windowRect(dialog()), window96));
  expectLookOf(96);
  size_t i = 0;
  for (HWND c = GetWindow(dialog(), GW_CHILD); c && i < controls96.size(); c = GetWindow(c, GW_HWNDNEXT), ++i)
    EXPECT_TRUE(sameRect(placeOf(c), controls96[i])) << "control " << GetDlgCtrlID(c) << " is not back in its place";
  EXPECT_EQ(fontOf(item(IDC_HEX_EDIT)).lfHeight, dialogFont96);
  EXPECT_TRUE(userState() == before);
}

// The About box moved to a monitor of another scale: it gets the program's icon drawn for the size
// its icon now has there (the system resizes the box's controls where it scales dialogs; here the
// test does, as it would).
struct AboutBoxSeen {
  int size = 0;
  bool drawnForTheSize = false;
};
AboutBoxSeen aboutSeen;

TEST_F(DpiChangeTest, TheAboutBoxsIconFollowsItsNewSize) {
  aboutSeen = AboutBoxSeen{};
  visitAboutBox(dialog(), [](HWND box, HWND picture) {
    if (!picture) return;
    SetWindowPos(picture, nullptr, 0, 0, 48, 48, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r = windowRect(box);
    SendMessageA(box, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&r));
    auto icon = reinterpret_cast<HICON>(SendMessageA(picture, STM_GETICON, 0, 0));
    aboutSeen.size = iconSize(icon);
    aboutSeen.drawnForTheSize = iconColours(icon) == expectedColours(IDI_APP, 48);
  });
  EXPECT_EQ(aboutSeen.size, 48);
  EXPECT_TRUE(aboutSeen.drawnForTheSize) << "not icon 1 drawn at 48 pixels";
}

// The GDI and USER objects that the program makes and frees, followed through its own calls: the
// test program's imports of the functions that make and free fonts, bitmaps and icons point at
// stand-ins that keep the set of live handles. (Wine's GetGuiResources counts nothing; where it
// counts, as on Windows, its counts are compared too.)
// GDI objects (fonts, bitmaps) and icons (USER objects) are counted apart: the two tables hand out
// handles independently, so a live font and a live icon may have the same value.
enum class Table { gdi, user };
std::set<std::pair<Table, void*>> liveHandles;
int unknownFrees;

template <typename Function>
struct Tracked {
  RedirectedImport import;
  Function real;
  Tracked(const char* dll, const char* name, void* standIn)
      : import(dll, name, standIn), real(reinterpret_cast<Function>(import.original())) {}
};

void made(Table table, void* handle) {
  if (handle) liveHandles.emplace(table, handle);
}
void freed(Table table, void* handle) {
  if (handle && liveHandles.erase({table, handle}) == 0) ++unknownFrees;
}

Tracked<decltype(&CreateFontA)>* createFont;
Tracked<decltype(&CreateFontIndirectA)>* createFontIndirect;
Tracked<decltype(&CreateDIBSection)>* createDibSection;
Tracked<decltype(&CreateBitmap)>* createBitmap;
Tracked<decltype(&DeleteObject)>* deleteObject;
Tracked<decltype(&CreateIconIndirect)>* createIconIndirect;
Tracked<decltype(&LoadImageA)>* loadImage;
Tracked<decltype(&DestroyIcon)>* destroyIcon;

HFONT WINAPI trackedCreateFont(int h, int w, int e, int o, int wt, DWORD i, DWORD u, DWORD s, DWORD c, DWORD op,
                               DWORD cp, DWORD q, DWORD p, LPCSTR face) {
  HFONT font = createFont->real(h, w, e, o, wt, i, u, s, c, op, cp, q, p, face);
  made(Table::gdi, font);
  return font;
}
HFONT WINAPI trackedCreateFontIndirect(const LOGFONTA* font) {
  HFONT made_ = createFontIndirect->real(font);
  made(Table::gdi, made_);
  return made_;
}
HBITMAP WINAPI trackedCreateDibSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                       DWORD offset) {
  HBITMAP bitmap = createDibSection->real(dc, info, usage, bits, section, offset);
  made(Table::gdi, bitmap);
  return bitmap;
}
HBITMAP WINAPI trackedCreateBitmap(int w, int h, UINT planes, UINT bits, const void* data) {
  HBITMAP bitmap = createBitmap->real(w, h, planes, bits, data);
  made(Table::gdi, bitmap);
  return bitmap;
}
BOOL WINAPI trackedDeleteObject(HGDIOBJ object) {
  freed(Table::gdi, object);
  return deleteObject->real(object);
}
HICON WINAPI trackedCreateIconIndirect(ICONINFO* info) {
  HICON icon = createIconIndirect->real(info);
  made(Table::user, icon);
  return icon;
}
HANDLE WINAPI trackedLoadImage(HINSTANCE module, LPCSTR name, UINT type, int w, int h, UINT flags) {
  HANDLE image = loadImage->real(module, name, type, w, h, flags);
  if (!(flags & LR_SHARED)) made(Table::user, image);
  return image;
}
BOOL WINAPI trackedDestroyIcon(HICON icon) {
  freed(Table::user, icon);
  return destroyIcon->real(icon);
}

// Wine's buttons (comctl32 6) keep a copy of every image BM_SETIMAGE hands them and never free the
// one before (comctl32/button.c), so every change of DPI leaves some ten of the system's own icons
// behind. A 64-bit process hardly notices; the 32-bit one under the emulator has room for only about
// 1,200 DIB sections, which these copies use up within some 50 round trips, after which the program's
// own icons can no longer be made. The count here is of the program's objects: while it is taken,
// the buttons keep the very image they are given, as their BM_GETIMAGE says they do.
HANDLE WINAPI imageItself(HANDLE image, UINT, int, int, UINT) { return image; }

TEST_F(DpiChangeTest, NoFontBitmapOrIconIsLeftBehindOver100ChangesBackAndForth) {
  liveHandles.clear();
  unknownFrees = 0;
  Tracked<decltype(&CreateFontA)> fonts("gdi32.dll", "CreateFontA", reinterpret_cast<void*>(trackedCreateFont));
  Tracked<decltype(&CreateFontIndirectA)> indirectFonts("gdi32.dll", "CreateFontIndirectA",
                                                         reinterpret_cast<void*>(trackedCreateFontIndirect));
  Tracked<decltype(&CreateDIBSection)> sections("gdi32.dll", "CreateDIBSection", reinterpret_cast<void*>(trackedCreateDibSection));
  Tracked<decltype(&CreateBitmap)> bitmaps("gdi32.dll", "CreateBitmap", reinterpret_cast<void*>(trackedCreateBitmap));
  Tracked<decltype(&DeleteObject)> deletes("gdi32.dll", "DeleteObject", reinterpret_cast<void*>(trackedDeleteObject));
  Tracked<decltype(&CreateIconIndirect)> icons("user32.dll", "CreateIconIndirect", reinterpret_cast<void*>(trackedCreateIconIndirect));
  Tracked<decltype(&LoadImageA)> loads("user32.dll", "LoadImageA", reinterpret_cast<void*>(trackedLoadImage));
  Tracked<decltype(&DestroyIcon)> destroys("user32.dll", "DestroyIcon", reinterpret_cast<void*>(trackedDestroyIcon));
  createFont = &fonts, createFontIndirect = &indirectFonts, createDibSection = &sections, createBitmap = &bitmaps;
  deleteObject = &deletes, createIconIndirect = &icons, loadImage = &loads, destroyIcon = &destroys;
  for (const RedirectedImport* import : {&fonts.import, &indirectFonts.import, &sections.import, &bitmaps.import,
                                         &deletes.import, &icons.import, &loads.import, &destroys.import})
    ASSERT_TRUE(import->installed());
  // The module of the buttons' class (comctl32 6, from the manifest), found from its window procedure.
  HMODULE buttons = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const char*>(GetClassLongPtrW(item(IDC_SHL), GCLP_WNDPROC)), &buttons);
  auto buttonCopies = std::make_unique<RedirectedImport>("user32.dll", "CopyImage", reinterpret_cast<void*>(imageItself), buttons);

  // The first change frees the look the dialog started with, made before the counting began;
  // from its way back on, whatever is made must be freed again.
  const RECT window96 = windowRect(dialog());
  const int dpis[] = {120, 144, 168, 192, 240, 288, 72};
  changeDpi(dpis[0], suggestedAt(dpis[0], window96));
  changeDpi(96, window96);
  const size_t steady = liveHandles.size();
  const int startingLookFreed = unknownFrees;
  const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const DWORD userBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  for (int round = 1; round < 100; ++round) {
    const int dpi = dpis[round % 7];
    changeDpi(dpi, suggestedAt(dpi, window96));
    changeDpi(96, window96);
  }
  const DWORD gdiAfter = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const DWORD userAfter = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  // The buttons take copies again, so that none of them frees one of the program's icons when it
  // is destroyed.
  if (buttonCopies->installed()) {
    buttonCopies.reset();
    for (int id : IMAGE_BUTTONS)
      if (HANDLE image = reinterpret_cast<HANDLE>(SendMessageA(item(id), BM_GETIMAGE, IMAGE_ICON, 0)))
        SendMessageA(item(id), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(image));
  }
  std::printf("[ figure ] over 100 DPI changes and back: %u fonts, bitmaps and icons of the program's own live before, "
              "%u after; GetGuiResources GDI %lu -> %lu, USER %lu -> %lu\n",
              static_cast<unsigned>(steady), static_cast<unsigned>(liveHandles.size()), gdiBefore, gdiAfter, userBefore,
              userAfter);
  EXPECT_GE(steady, 10u) << "the look at 96 DPI (a font, the buttons' and the window's icons) was not made anew";
  EXPECT_EQ(liveHandles.size(), steady) << "fonts, bitmaps or icons made over 100 changes and not freed";
  EXPECT_EQ(unknownFrees, startingLookFreed) << "freed what it had not made";
  EXPECT_EQ(gdiAfter, gdiBefore);
  EXPECT_EQ(userAfter, userBefore);
  expectLookOf(96);
}
}  // namespace
