#include "support/icon_drawing.h"
#include <cmath>
#include "res/icons/icon_pictures.h"

// The drawing follows res/icons/make_icons.py's Canvas step by step, in the same IEEE double
// operations in the same order, so that a picture drawn at its grid size gives the very pixels that
// the script draws: every layer is painted sample by sample over a supersampled pixel,
// premultiplied, and the samples are averaged. Only where nothing changes within a pixel is one
// sample taken for all.
namespace {
constexpr double UNIT = 100.0;        // stored coordinates are hundredths of a grid pixel
constexpr int SUPERSAMPLE = 8;        // samples per pixel side at the grid size
constexpr int MIN_SUPERSAMPLE = 4;    // and at least this many when drawn larger
constexpr int MAX_LAYERS = 24, MAX_SHAPES = 48, MAX_POINTS = 64;

struct Paint {
  int kind;
  double x, y, radius;  // the gradient's centre (OP_RADIAL) or its rows y0 (x) and y1 (y)
  double from[4], to[4];
};

struct Shape {
  int kind;
  int first, second;       // OP_AND: the two shapes
  double v[4];             // OP_RECT: x0 y0 x1 y1; OP_DISC: cx cy radius; OP_STROKE, OP_POLYGON: width or grow
  int pointCount;
  const double* points;    // x, y pairs
};

struct Layer {
  Paint paint;
  int shape;
  double box[4];  // grid pixels: where the shape can be, x0 y0 x1 y1
};

// A picture read from its table, with every stored number turned into grid pixels once.
class Picture {
 public:
  Picture(const IconPicture& picture, double scale) : scale_(scale) {
    const uint8_t* at = picture.layers;
    layerCount_ = picture.layerCount < MAX_LAYERS ? picture.layerCount : MAX_LAYERS;
    for (int i = 0; i < layerCount_; ++i) {
      Layer& layer = layers_[i];
      at = readPaint(at, layer.paint);
      layer.shape = readShape(at, layer.box);
    }
  }

  int layerCount() const { return layerCount_; }
  int kind(int shape) const { return shapes_[shape].kind; }
  const Layer& layer(int i) const { return layers_[i]; }

  bool inside(int index, double x, double y) const {
    const Shape& s = shapes_[index];
    switch (s.kind) {
      case OP_RECT:
        return s.v[0] <= x && x < s.v[2] && s.v[1] <= y && y < s.v[3];
      case OP_DISC: {
        const double dx = x - s.v[0], dy = y - s.v[1];
        return dx * dx + dy * dy <= s.v[2] * s.v[2];
      }
      case OP_STROKE:
        return polylineDistance(s, x, y, false) <= s.v[0] / 2.0;
      case OP_POLYGON:
        return insidePolygon(s, x, y) || (s.v[0] > 0.0 && polylineDistance(s, x, y, true) <= s.v[0]);
      default:  // OP_AND
        return inside(s.first, x, y) && inside(s.second, x, y);
    }
  }

 private:
  // Reads a coordinate at `at` and moves past it.
  static double coordinate(const uint8_t*& at) {
    const auto stored = static_cast<int16_t>(at[0] | at[1] << 8);
    at += 2;
    return static_cast<double>(stored) / UNIT;
  }

  static const uint8_t* readColour(const uint8_t* at, double* colour) {
    for (int i = 0; i < 4; ++i) colour[i] = static_cast<double>(*at++);
    return at;
  }

  static const uint8_t* readPaint(const uint8_t* at, Paint& paint) {
    paint.kind = *at++;
    if (paint.kind == OP_VERTICAL) {
      paint.x = coordinate(at);
      paint.y = coordinate(at);
    } else if (paint.kind == OP_RADIAL) {
      paint.x = coordinate(at);
      paint.y = coordinate(at);
      paint.radius = coordinate(at);
    }
    at = readColour(at, paint.from);
    if (paint.kind != OP_FLAT) at = readColour(at, paint.to);
    return at;
  }

  // A rectangle's edges that lie on whole grid pixels go to the nearest whole pixel of the size
  // drawn, so that frames and title bars stay sharp when the grid does not divide the size.
  // (Coordinates are not negative: truncating is rounding down.)
  double snapped(double v) const {
    if (scale_ == 1.0 || v != static_cast<int>(v)) return v;
    return static_cast<int>(v * scale_ + 0.5) / scale_;
  }

  // Reads one shape (and the shapes it combines) from `at`, which it moves on; returns its index
  // and gives its box.
  int readShape(const uint8_t*& at, double* box) {
    // The tables are the program's own and fit; a longer one would reuse the last slot.
    const int index = shapeCount_ < MAX_SHAPES - 1 ? shapeCount_++ : MAX_SHAPES - 1;
    Shape& s = shapes_[index];
    s.kind = *at++;
    if (s.kind == OP_AND) {
      double other[4];
      s.first = readShape(at, box);
      s.second = readShape(at, other);
      for (int i = 0; i < 4; ++i)
        if ((i < 2) == (other[i] > box[i])) box[i] = other[i];  // the overlap of the two boxes
    } else if (s.kind == OP_RECT) {
      for (int i = 0; i < 4; ++i) box[i] = s.v[i] = snapped(coordinate(at));
    } else if (s.kind == OP_DISC) {
      for (int i = 0; i < 3; ++i) s.v[i] = coordinate(at);
      for (int i = 0; i < 4; ++i) box[i] = s.v[i & 1] + (i < 2 ? -s.v[2] : s.v[2]);
    } else {  // OP_STROKE, OP_POLYGON: the points, and how far the shape reaches beyond them
      s.v[0] = coordinate(at);
      const double reach = s.kind == OP_STROKE ? s.v[0] / 2.0 : s.v[0];
      const int count = *at++;
      const int room = MAX_POINTS - pointCount_;
      s.pointCount = count < room ? count : room;
      double* points = points_ + 2 * pointCount_;
      s.points = points;
      pointCount_ += s.pointCount;
      box[0] = box[1] = HUGE_VAL;
      box[2] = box[3] = -HUGE_VAL;
      for (int i = 0; i < 2 * count; ++i) {
        const double v = coordinate(at);
        if (i < 2 * s.pointCount) points[i] = v;
        if (v - reach < box[i & 1]) box[i & 1] = v - reach;
        if (v + reach > box[2 + (i & 1)]) box[2 + (i & 1)] = v + reach;
      }
    }
    return index;
  }

  static double segmentDistance(double px, double py, const double* a, const double* b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    double t = ((px - a[0]) * dx + (py - a[1]) * dy) / (dx * dx + dy * dy);
    t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
    const double ex = px - (a[0] + t * dx), ey = py - (a[1] + t * dy);
    return std::sqrt(ex * ex + ey * ey);
  }

  // The distance from (x, y) to the nearest segment of the polyline (closed: of the polygon).
  static double polylineDistance(const Shape& s, double x, double y, bool closed) {
    const int segments = closed ? s.pointCount : s.pointCount - 1;
    double nearest = HUGE_VAL;
    for (int i = 0; i < segments; ++i) {
      const double* a = s.points + 2 * i;
      const double* b = s.points + 2 * ((i + 1) % s.pointCount);
      const double distance = segmentDistance(x, y, a, b);
      if (distance < nearest) nearest = distance;
    }
    return nearest;
  }

  static bool insidePolygon(const Shape& s, double x, double y) {
    bool hit = false;
    for (int i = 0; i < s.pointCount; ++i) {
      const double* a = s.points + 2 * i;
      const double* b = s.points + 2 * ((i + 1) % s.pointCount);
      if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) hit = !hit;
    }
    return hit;
  }

  double scale_;
  int layerCount_ = 0, shapeCount_ = 0, pointCount_ = 0;
  Layer layers_[MAX_LAYERS];
  Shape shapes_[MAX_SHAPES];
  double points_[2 * MAX_POINTS];
};

void colourAt(const Paint& paint, double x, double y, double* colour) {
  if (paint.kind == OP_FLAT) {
    for (int i = 0; i < 4; ++i) colour[i] = paint.from[i];
    return;
  }
  double t;
  if (paint.kind == OP_VERTICAL) {
    t = (y - paint.x) / (paint.y - paint.x);
    t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
  } else {
    const double dx = x - paint.x, dy = y - paint.y;
    t = std::sqrt(dx * dx + dy * dy) / paint.radius;
    t = t > 1.0 ? 1.0 : t;
  }
  for (int i = 0; i < 4; ++i) colour[i] = paint.from[i] + (paint.to[i] - paint.from[i]) * t;
}

int samplesPerPixel(int size, int grid) {
  if (size <= grid) return SUPERSAMPLE;
  const int fewer = (SUPERSAMPLE * grid + size - 1) / size;
  return fewer > MIN_SUPERSAMPLE ? fewer : MIN_SUPERSAMPLE;
}

// One pixel of 0..255 from the sum of its samples' premultiplied colours.
uint32_t finishedPixel(const double* sum, int samples) {
  const double coverage = sum[3] / static_cast<double>(samples);
  const auto alpha = static_cast<uint32_t>(coverage * 255.0 + 0.5);
  if (alpha == 0) return 0;
  uint32_t rgb[3];
  for (int i = 0; i < 3; ++i) {
    const auto channel = static_cast<uint32_t>(sum[i] / sum[3] * 255.0 + 0.5);
    rgb[i] = channel < 255 ? channel : 255;
  }
  return alpha << 24 | rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

const IconImage* resourceImage(int icon, int size) {
  for (const IconImage& image : icon_pictures::RESOURCE_IMAGES)
    if (image.icon == icon && image.size == size) return &image;
  return nullptr;
}
}  // namespace

bool resourceHasImage(int icon, int size) { return resourceImage(icon, size) != nullptr; }

bool loadsResourceImage(int icon, int size) {
  const IconImage* image = resourceImage(icon, size);
  return image && !image->drawing;
}

const IconPicture* pictureFor(int icon, int size) {
  const IconPicture *fitting = nullptr, *smallest = nullptr;
  for (const IconPicture& picture : icon_pictures::PICTURES) {
    if (picture.icon != icon) continue;
    if (picture.grid <= size && (!fitting || picture.grid > fitting->grid)) fitting = &picture;
    if (!smallest || picture.grid < smallest->grid) smallest = &picture;
  }
  return fitting ? fitting : smallest;
}

void drawIcon(const IconPicture& picture, int size, uint32_t* pixels) {
  const double scale = static_cast<double>(size) / picture.grid;
  const Picture drawn(picture, scale);
  const int s = samplesPerPixel(size, picture.grid);
  // Where each column (and row) of samples lies, in grid pixels.
  double at[LARGEST_ICON_SIZE * SUPERSAMPLE];
  // Drawn at another size than its grid, a pixel that every layer covers wholly or not at all
  // takes its colours at its first sample, also from a gradient: a gradient changes little across
  // one pixel, and the pixels cost one sample instead of up to 64. At the grid size every sample
  // is coloured, as the picture's own drawing colours them.
  const bool everySample = scale == 1.0;
  for (int i = 0; i < size * s; ++i) at[i] = (i + 0.5) / s / scale;
  for (int row = 0; row < size; ++row) {
    const double* ys = at + row * s;
    for (int column = 0; column < size; ++column) {
      const double* xs = at + column * s;
      // The layers that can reach this pixel, by their boxes, and which of them cover all its
      // samples: a rectangle or a disc (convex) that holds the four corner samples. With every
      // layer covering all and painting one colour, every sample has the same colour.
      const double left = xs[0], right = xs[s - 1], top = ys[0], bottom = ys[s - 1];
      int reaching[MAX_LAYERS], count = 0;
      bool covers[MAX_LAYERS], uniform = true;
      for (int i = 0; i < drawn.layerCount(); ++i) {
        const Layer& layer = drawn.layer(i);
        const double* box = layer.box;
        if (box[0] > right || left > box[2] || box[1] > bottom || top > box[3]) continue;
        const int kind = drawn.kind(layer.shape);
        bool all = kind == OP_RECT || kind == OP_DISC;
        for (int corner = 0; all && corner < 4; ++corner)
          all = drawn.inside(layer.shape, corner & 1 ? right : left, corner & 2 ? bottom : top);
        uniform = uniform && all && (layer.paint.kind == OP_FLAT || !everySample);
        covers[count] = all;
        reaching[count++] = i;
      }
      double sum[4] = {0.0, 0.0, 0.0, 0.0}, p[4] = {0.0, 0.0, 0.0, 0.0};
      for (int j = 0; j < s; ++j) {
        for (int i = 0; i < s; ++i) {
          if (!uniform || (i == 0 && j == 0)) {
            p[0] = p[1] = p[2] = p[3] = 0.0;
            for (int k = 0; k < count; ++k) {
              const Layer& layer = drawn.layer(reaching[k]);
              if (!covers[k] && !drawn.inside(layer.shape, xs[i], ys[j])) continue;
              double c[4];
              colourAt(layer.paint, xs[i], ys[j], c);
              const double a = c[3] / 255.0, keep = 1.0 - a;
              p[0] = c[0] / 255.0 * a + p[0] * keep;
              p[1] = c[1] / 255.0 * a + p[1] * keep;
              p[2] = c[2] / 255.0 * a + p[2] * keep;
              p[3] = a + p[3] * keep;
            }
          }
          // Added sample by sample, in the order the picture's own drawing adds them.
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      pixels[row * size + column] = finishedPixel(sum, s * s);
    }
  }
}
