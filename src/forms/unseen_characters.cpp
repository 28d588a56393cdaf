#include "forms/unseen_characters.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace forms {

namespace {

struct Range {
  char32_t first, last;
};

// Taken from Unicode 15's character data (the version the desktop's own
// Unicode library answers from, which the tests check every code point
// against): the default-ignorable code points, the format characters and
// the controls, ascending.
constexpr Range unseenRanges[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// The space, line and paragraph separators, ascending.
constexpr Range spaceRanges[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

bool inRanges(std::span<const Range> ranges, char32_t c) {
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](char32_t value, const Range& r) { return value < r.first; });
  return after != ranges.begin() && c <= std::prev(after)->last;
}

// The length of the UTF-8 sequence that `lead` starts; 0 where it starts
// none.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

bool unseenCharacter(char32_t c) { return inRanges(unseenRanges, c); }

bool showsAsSpace(char32_t c) { return inRanges(spaceRanges, c); }

std::string boxText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const int length = sequenceLength(lead);
    bool whole = length > 0 && at + static_cast<std::size_t>(length) <= utf8.size();
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(k)]);
      whole = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    const std::size_t taken = whole ? static_cast<std::size_t>(length) : 1;
    if (!whole)
      out.append(utf8.substr(at, taken));
    else if (showsAsSpace(c))
      out += ' ';
    else if (!unseenCharacter(c))
      out.append(utf8.substr(at, taken));
    at += taken;
  }
  return out;
}

}  // namespace forms
