// The program's number rules in one place: reading numbers from text, the
// two roundings the boards use, and numbers written back as text.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The longest leading number of `text`; blanks are skipped wherever they
// stand (" 1 2" reads 12); anything that is not a number reads 0.
double val(std::string_view text);

// Rounds half to even into 16 bits; nullopt where the value does not fit,
// so a caller has to decide what an out-of-range number means.
std::optional<std::int16_t> toInt16(double value);

// Rounds half to even into 32 bits; nullopt where the value does not fit.
std::optional<std::int32_t> toInt32(double value);

// Rounds towards minus infinity: floorInt(-0.1) == -1. Inline: a star
// field moves every star with it at every tick.
inline long long floorInt(double value) { return static_cast<long long>(std::floor(value)); }

// A random entry among n, counted from 1, for a draw r in [0, 1).
int randomPick(double r, int n);

// A whole number as text, with no leading blank for positive numbers.
std::string numText(long long value);

}  // namespace forms
