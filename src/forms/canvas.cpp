#include "forms/canvas.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace forms {

std::uint32_t toArgb(Colour c) {
  const Colour rgbValue = resolveColour(c);
  return 0xFF000000u | (static_cast<std::uint32_t>(redOf(rgbValue)) << 16) |
         (static_cast<std::uint32_t>(greenOf(rgbValue)) << 8) | static_cast<std::uint32_t>(blueOf(rgbValue));
}

Colour fromArgb(std::uint32_t argb) {
  return rgb(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
             static_cast<int>(argb & 0xFF));
}

namespace {

// One pixel, then copies of what is filled, each twice as long: a window's
// canvas is made at every opening, and a copy is checked once under the
// sanitizers where a pixel at a time is checked pixel by pixel.
void fillPixels(std::vector<std::uint32_t>& pixels, std::uint32_t argb) {
  if (pixels.empty()) return;
  pixels[0] = argb;
  for (std::size_t done = 1; done < pixels.size(); done *= 2)
    std::memcpy(pixels.data() + done, pixels.data(), std::min(done, pixels.size() - done) * sizeof(std::uint32_t));
}

// The pixels of the large surfaces let go, one of each of the last few
// sizes, kept for the next surface of that size: a window opened again and
// again does not push out the pixels of another. While kept they are poisoned: the sanitizer
// still catches whatever reads or writes them through a surface that is
// gone.
class SparePixels {
 public:
  // Surfaces smaller than this are made new each time.
  static constexpr std::size_t leastKept = std::size_t{1} << 16;

  ~SparePixels() {
    for (auto& pixels : kept_) ASAN_UNPOISON_MEMORY_REGION(pixels.data(), pixels.size() * sizeof(std::uint32_t));
    gone = true;
  }
  // Set once the thread's spares are gone: a surface that outlives them
  // lets its pixels go.
  static thread_local bool gone;
  std::vector<std::uint32_t> take(std::size_t size) {
    for (auto& pixels : kept_)
      if (size >= leastKept && pixels.size() == size) {
        ASAN_UNPOISON_MEMORY_REGION(pixels.data(), pixels.size() * sizeof(std::uint32_t));
        return std::exchange(pixels, {});
      }
    return std::vector<std::uint32_t>(size);
  }
  void keep(std::vector<std::uint32_t>&& pixels) {
    if (pixels.size() < leastKept) return;
    std::vector<std::uint32_t>* slot = nullptr;
    for (auto& kept : kept_)
      if (kept.size() == pixels.size() || (!slot && kept.empty())) slot = &kept;
    if (!slot) {
      slot = &kept_[next_];
      next_ = (next_ + 1) % kept_.size();
    }
    ASAN_UNPOISON_MEMORY_REGION(slot->data(), slot->size() * sizeof(std::uint32_t));
    *slot = std::move(pixels);
    ASAN_POISON_MEMORY_REGION(slot->data(), slot->size() * sizeof(std::uint32_t));
  }

 private:
  std::array<std::vector<std::uint32_t>, 4> kept_;
  std::size_t next_ = 0;
};

thread_local bool SparePixels::gone = false;
thread_local SparePixels spare;

void letGo(std::vector<std::uint32_t>&& pixels) {
  if (!SparePixels::gone) spare.keep(std::move(pixels));
}

}  // namespace

Canvas::Canvas(int width, int height, Colour fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(spare.take(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))) {
  fillPixels(pixels_, toArgb(fill));
}

Canvas::~Canvas() { letGo(std::move(pixels_)); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this == &other) return *this;
  letGo(std::move(pixels_));
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  dirty_ = std::move(other.dirty_);
  wholeDirty_ = other.wholeDirty_;
  return *this;
}

Canvas Canvas::fromArgb(int width, int height, std::vector<std::uint32_t> argb) {
  Canvas canvas;
  if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return canvas;
  canvas.width_ = width;
  canvas.height_ = height;
  canvas.pixels_ = std::move(argb);
  for (auto& p : canvas.pixels_) p |= 0xFF000000u;
  return canvas;
}

Colour Canvas::pixel(int x, int y) const {
  return forms::fromArgb(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

void Canvas::setPixel(int x, int y, Colour c) {
  if (!contains(x, y)) return;
  plot(x, y, toArgb(c), 1);
}

void Canvas::fill(Colour c) {
  fillPixels(pixels_, toArgb(c));
  wholeDirty_ = true;
}

void Canvas::plot(int x, int y, std::uint32_t argb, int penWidth) {
  // Most lines are a pixel wide: a star's dash, a thin board line.
  if (penWidth == 1) {
    if (contains(x, y))
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = argb;
    return;
  }
  const int half = (penWidth - 1) / 2;
  for (int dy = 0; dy < penWidth; ++dy)
    for (int dx = 0; dx < penWidth; ++dx) {
      const int px = x - half + dx, py = y - half + dy;
      if (contains(px, py))
        pixels_[static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(px)] = argb;
    }
}

// No std::min or std::max of the arguments: taking their addresses would
// give every call a guarded frame under the sanitizers, and a star field
// draws sixty dashes a tick.
void Canvas::drawLine(int x1, int y1, int x2, int y2, Colour c, int penWidth) {
  if (empty()) return;
  const int pen = penWidth < 1 ? 1 : penWidth;
  const std::uint32_t argb = toArgb(c);
  const int left = x1 < x2 ? x1 : x2, top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
  if (x1 == x2 && pen == 1) {
    // Straight down, as a star's dash is: the pixels Bresenham would set.
    if (x1 >= 0 && x1 < width_)
      for (int y = top < 0 ? 0 : top, last = bottom < height_ ? bottom : height_ - 1; y <= last; ++y)
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x1)] = argb;
  } else {
    drawBresenham(x1, y1, x2, y2, argb, pen);
  }
  if (wholeDirty_) return;
  const int half = (pen - 1) / 2;
  markDirty({left - half, top - half, std::abs(x2 - x1) + pen, bottom - top + pen});
}

void Canvas::drawBresenham(int x1, int y1, int x2, int y2, std::uint32_t argb, int penWidth) {
  // Both end points included.
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    plot(x, y, argb, penWidth);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Canvas::markDirty(PixelRect r) {
  if (wholeDirty_) return;
  // Beyond a few dozen small rectangles one big repaint is cheaper.
  if (dirty_.size() >= 256) {
    wholeDirty_ = true;
    dirty_.clear();
    return;
  }
  dirty_.push_back(r);
}

std::vector<PixelRect> Canvas::takeDirty() {
  std::vector<PixelRect> out;
  if (wholeDirty_) {
    out.push_back({0, 0, width_, height_});
    wholeDirty_ = false;
  } else {
    out.swap(dirty_);
  }
  dirty_.clear();
  return out;
}

}  // namespace forms
