// A persistent pixel surface: the picture of a picture box or the drawing
// made on a form, one pixel per 15 twips. Pixels are kept as 0xFFRRGGBB so a
// host can show them without a copy; the model's Colour is converted at the
// edges. Areas drawn since the host last looked are kept as dirty rectangles.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/colour.h"

namespace forms {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Colour fill);
  // A large surface leaves its pixels for the next one of its size: a
  // window's drawing is made again at every opening, and fresh memory of
  // that size costs more to reach than to fill.
  ~Canvas();
  Canvas(const Canvas&) = default;
  Canvas& operator=(const Canvas&) = default;
  Canvas(Canvas&&) noexcept = default;
  Canvas& operator=(Canvas&& other) noexcept;
  static Canvas fromArgb(int width, int height, std::vector<std::uint32_t> argb);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour pixel(int x, int y) const;  // the pixel must lie inside
  void setPixel(int x, int y, Colour c);
  void fill(Colour c);
  // A line with a square pen `penWidth` pixels wide; parts outside are clipped.
  void drawLine(int x1, int y1, int x2, int y2, Colour c, int penWidth = 1);

  const std::uint32_t* argb() const { return pixels_.data(); }
  std::vector<PixelRect> takeDirty();
  bool wholeDirty() const { return wholeDirty_; }

 private:
  void plot(int x, int y, std::uint32_t argb, int penWidth);
  void drawBresenham(int x1, int y1, int x2, int y2, std::uint32_t argb, int penWidth);
  void markDirty(PixelRect r);

  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<PixelRect> dirty_;
  bool wholeDirty_ = true;
};

std::uint32_t toArgb(Colour c);
// Twips to whole pixels, rounding down also below zero.
constexpr int toPixel(int twips) { return twips >= 0 ? twips / 15 : -((-twips + 14) / 15); }
Colour fromArgb(std::uint32_t argb);

}  // namespace forms
