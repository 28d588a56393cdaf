#include "forms/unseen_characters.h"

#include <algorithm>
#include <iterator>

namespace forms {

namespace {

struct Range {
  char32_t first, last;
};

// The controls, then Unicode's format characters, ascending.
constexpr Range unseenRanges[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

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

bool unseenCharacter(char32_t c) {
  const auto after = std::upper_bound(std::begin(unseenRanges), std::end(unseenRanges), c,
                                      [](char32_t value, const Range& r) { return value < r.first; });
  return after != std::begin(unseenRanges) && c <= std::prev(after)->last;
}

std::string withoutUnseenCharacters(std::string_view utf8) {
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
    if (!whole || !unseenCharacter(c)) out.append(utf8.substr(at, taken));
    at += taken;
  }
  return out;
}

}  // namespace forms
