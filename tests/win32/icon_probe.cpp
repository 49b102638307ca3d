#include "tests/win32/icon_probe.h"
#include <cstdint>
#include "res/resource_ids.h"
#include "support/icon_drawing.h"

std::vector<DWORD> iconPixels(HICON icon) {
  std::vector<DWORD> pixels;
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return pixels;
  HDC screen = GetDC(nullptr);
  for (HBITMAP bitmap : {info.hbmColor, info.hbmMask}) {
    if (!bitmap) continue;
    BITMAP shape{};
    GetObjectA(bitmap, sizeof shape, &shape);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = shape.bmWidth;
    format.bmiHeader.biHeight = -shape.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(static_cast<size_t>(shape.bmWidth) * static_cast<size_t>(shape.bmHeight));
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight), bits.data(), &format, DIB_RGB_COLORS);
    pixels.push_back(static_cast<DWORD>(shape.bmWidth));
    pixels.push_back(static_cast<DWORD>(shape.bmHeight));
    pixels.insert(pixels.end(), bits.begin(), bits.end());
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  ReleaseDC(nullptr, screen);
  return pixels;
}

int iconSize(HICON icon) {
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return 0;
  BITMAP shape{};
  GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof shape, &shape);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return shape.bmWidth;
}

std::vector<DWORD> iconColours(HICON icon) {
  const std::vector<DWORD> pixels = iconPixels(icon);
  if (pixels.size() < 2) return {};
  const size_t count = static_cast<size_t>(pixels[0]) * pixels[1];
  return std::vector<DWORD>(pixels.begin() + 2, pixels.begin() + 2 + static_cast<std::ptrdiff_t>(count));
}

std::vector<DWORD> expectedColours(int icon, int size) {
  if (loadsResourceImage(icon, size)) {
    HICON image = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    std::vector<DWORD> colours = iconColours(image);
    DestroyIcon(image);
    return colours;
  }
  const IconPicture* picture = pictureFor(icon, size);
  if (!picture || size < 1) return {};
  std::vector<uint32_t> drawn(static_cast<size_t>(size) * static_cast<size_t>(size));
  drawIcon(*picture, size, drawn.data());
  return std::vector<DWORD>(drawn.begin(), drawn.end());
}

bool maskFollowsAlpha(HICON icon) {
  const std::vector<DWORD> pixels = iconPixels(icon);
  if (pixels.size() < 2) return false;
  const size_t count = static_cast<size_t>(pixels[0]) * pixels[1];
  if (pixels.size() != 4 + 2 * count) return false;  // colours, then a mask of the same size
  for (size_t i = 0; i < count; ++i) {
    const bool transparent = (pixels[2 + i] >> 24) == 0, masked = (pixels[4 + count + i] & 0xFFFFFF) != 0;
    if (transparent != masked) return false;
  }
  return true;
}

namespace {
HWND mainDialog;
void (*visitor)(HWND box, HWND picture);

BOOL CALLBACK visitTheBox(HWND window, LPARAM) {
  char className[8] = "";
  GetClassNameA(window, className, sizeof className);
  if (window == mainDialog || !IsWindowVisible(window) || lstrcmpA(className, "#32770") != 0) return TRUE;
  HWND picture = GetWindow(window, GW_CHILD);
  while (picture && ((GetWindowLongA(picture, GWL_STYLE) & SS_TYPEMASK) != SS_ICON ||
                     !GetClassNameA(picture, className, sizeof className) || lstrcmpiA(className, "Static") != 0))
    picture = GetWindow(picture, GW_HWNDNEXT);
  if (visitor) visitor(window, picture);
  visitor = nullptr;
  PostMessageA(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

// Runs in the box's modal loop.
void CALLBACK visitAndCloseTheBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), visitTheBox, 0);
}

int seenSize;
}  // namespace

void visitAboutBox(HWND dialog, void (*visit)(HWND box, HWND picture)) {
  mainDialog = dialog;
  visitor = visit;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, visitAndCloseTheBox);
  SendMessageA(GetDlgItem(dialog, IDC_ABOUT), BM_CLICK, 0, 0);  // returns once the box is closed
  KillTimer(nullptr, timer);
}

int aboutBoxIconSize(HWND dialog) {
  seenSize = 0;
  visitAboutBox(dialog, [](HWND, HWND picture) {
    seenSize = picture ? iconSize(reinterpret_cast<HICON>(SendMessageA(picture, STM_GETICON, 0, 0))) : 0;
  });
  return seenSize;
}
