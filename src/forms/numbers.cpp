/*
 * Implements the header's number rules. val reads text by hand, and the half-to-even conversions
 * reject values that do not fit by returning nullopt.
 */
#include "forms/numbers.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text with every blank removed, as the reader skips them anywhere.
std::string withoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!isBlank(c)) out.push_back(c);
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> roundHalfEven(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // default mode: half to even
  // The range test comes after rounding, so 32767.4 fits in 16 bits but 32767.5 rounds to 32768
  // and gives nullopt.
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(rounded);
}

}  // namespace

double val(std::string_view text) {
  // Blanks go first, so a sign and its digits may stand apart: " - 1 2.5" reads -12.5.
  const std::string s = withoutBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  double mantissa = 0;
  bool anyDigit = false;
  while (i < s.size() && isDigit(s[i])) {
    mantissa = mantissa * 10 + (s[i] - '0');
    anyDigit = true;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < s.size() && isDigit(s[i])) {
      mantissa += (s[i] - '0') * scale;
      scale /= 10;
      anyDigit = true;
      ++i;
    }
  }
  // A sign or a point with no digit at all, or empty text, reads 0 before any exponent is looked
  // at.
  if (!anyDigit) return 0;
  // An exponent counts only when digits follow it ("2E" reads 2).
  if (i + 1 < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (s[j] == '+' || s[j] == '-') {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < s.size() && isDigit(s[j])) {
      int exponent = 0;
      while (j < s.size() && isDigit(s[j])) {
        // The exponent stops growing past 10000 so the int cannot overflow, and pow then yields
        // infinity or zero.
        if (exponent < 10000) exponent = exponent * 10 + (s[j] - '0');
        ++j;
      }
      mantissa *= std::pow(10.0, expNegative ? -exponent : exponent);
    }
  }
  return negative ? -mantissa : mantissa;
}

std::optional<std::int16_t> toInt16(double value) { return roundHalfEven<std::int16_t>(value); }

std::optional<std::int32_t> toInt32(double value) { return roundHalfEven<std::int32_t>(value); }

// For example, r = 0.99 and n = 6 gives floor(6.94) = 6, and r = 0 gives 1, so any r in [0, 1)
// yields 1..n.
int randomPick(double r, int n) { return static_cast<int>(floorInt(r * n + 1)); }

std::string numText(long long value) { return std::to_string(value); }

}  // namespace forms
