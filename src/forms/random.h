// The program's one random source: the classic 24-bit linear congruential
// generator, never seeded, so every run draws the same sequence.
#pragma once

#include <cstdint>

namespace forms {

class ClassicRandom {
 public:
  double next() {
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
  }

 private:
  std::uint32_t state_ = 0x50000;
};

}  // namespace forms
