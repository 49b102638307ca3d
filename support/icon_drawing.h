#pragma once
// The program's icons drawn at any size from their pictures: layer tables that
// res/icons/make_icons.py writes (res/icons/icon_pictures.h) beside the .ico files it draws from
// the same pictures. Pure: pixels in, pixels out, no windows.h.
#include <cstdint>

// One picture of an icon: `layerCount` layers whose coordinates lie on a grid of `grid` pixels.
struct IconPicture {
  int icon;
  int grid;
  int layerCount;
  const uint8_t* layers;
};

// An image that an icon resource holds: the icon's number, the image's width and height, and
// whether it is the icon's picture drawn at its grid size (else a pixel rule of its own).
struct IconImage {
  int icon;
  int size;
  bool drawing;
};

// A layer is a paint followed by a shape. Operation codes, counts and colour components (0..255)
// take a byte each; coordinates two, a signed 16-bit number of hundredths of a grid pixel, low
// byte first.
//   OP_FLAT r g b a                          one colour
//   OP_VERTICAL y0 y1 r g b a r g b a        from the first colour at y0 to the second at y1
//   OP_RADIAL cx cy radius r g b a r g b a   from the first colour at the centre to the second
//   OP_RECT x0 y0 x1 y1                      x0 <= x < x1, y0 <= y < y1
//   OP_DISC cx cy radius
//   OP_STROKE width n x1 y1 ... xn yn        a polyline with round joins and caps
//   OP_POLYGON grow n x1 y1 ... xn yn        even-odd filled, and within `grow` of its edges
//   OP_AND shape shape                       where both shapes are
enum IconOp : uint8_t {
  OP_FLAT = 0,
  OP_VERTICAL = 1,
  OP_RADIAL = 2,
  OP_RECT = 10,
  OP_DISC = 11,
  OP_STROKE = 12,
  OP_POLYGON = 13,
  OP_AND = 14,
};

// Icons are never drawn larger than this, the largest size an icon file knows.
constexpr int LARGEST_ICON_SIZE = 256;

// Whether the icon resource `icon` holds an image of exactly size x size pixels.
bool resourceHasImage(int icon, int size);
// Whether the program loads that image rather than drawing the icon: where it is no drawing of the
// icon's picture (icons 7 and 8 at 16: pixel rules). Icon 1's images are the drawings of its
// pictures, which the program draws faster than the system unpacks them.
bool loadsResourceImage(int icon, int size);

// The picture to draw icon `icon` at `size` from: the one with the largest grid not above the
// size (drawn for it, or scaled down to it), else the smallest. Null for an unknown icon.
// Icon 1 at 20 -> its 16-pixel picture; at 40 -> its 32-pixel one; at 12 -> its 16-pixel one.
const IconPicture* pictureFor(int icon, int size);

// Draws the picture at size x size pixels (1 to LARGEST_ICON_SIZE) into `pixels`, top row first,
// each pixel 0xAARRGGBB with straight (not premultiplied) alpha, as a 32-bit DIB holds an icon's
// colours; a fully transparent pixel is 0. At the picture's own grid size the pixels are those
// that make_icons.py draws from the picture, bit for bit.
void drawIcon(const IconPicture& picture, int size, uint32_t* pixels);
