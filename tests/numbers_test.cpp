/*
 * Tests the forms library's number helpers one call at a time: reading text as a number, rounding
 * doubles into 16- and 32-bit integers with overflow reported as no value, floor, random picks,
 * number text, and the random source's first values.
 */
#include <gtest/gtest.h>

#include "forms/numbers.h"
#include "forms/random.h"

namespace {

using forms::val;

// Spaces inside a number are skipped ("4 . 5" reads 4.5), and reading stops at any other
// character, so "7-3" reads 7 and text with no number reads 0.
TEST(Numbers, ValReadsTheLongestLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"42", 42},     {"  7", 7},       {"1 2", 12},     {" 3 4x5", 34}, {"12abc", 12},  {"abc", 0},
      {"", 0},        {"-5", -5},       {"+8", 8},       {"2.5", 2.5},   {".5", 0.5},    {"1e3", 1000},
      {"2E", 2},      {"7-3", 7},       {"0", 0},        {"-", 0},       {"4 . 5", 4.5}, {"99999999", 99999999},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.expected) << '"' << c.text << '"';
}

// Ties go to the even neighbour (2.5 gives 2, 3.5 gives 4), and 32767.6 rounds past the range, so
// it gives no value.
TEST(Numbers, SixteenBitRoundingIsHalfToEvenAndReportsOverflow) {
  EXPECT_EQ(forms::toInt16(2.5), 2);
  EXPECT_EQ(forms::toInt16(3.5), 4);
  EXPECT_EQ(forms::toInt16(-2.5), -2);
  EXPECT_EQ(forms::toInt16(32767), 32767);
  EXPECT_EQ(forms::toInt16(-32768), -32768);
  EXPECT_EQ(forms::toInt16(32767.6), std::nullopt);
  EXPECT_EQ(forms::toInt16(1e9), std::nullopt);
  EXPECT_EQ(forms::toInt32(2147483647.0), 2147483647);
  EXPECT_EQ(forms::toInt32(2147483648.0), std::nullopt);
}

TEST(Numbers, FloorAndRandomPicks) {
  EXPECT_EQ(forms::floorInt(-0.1), -1);
  EXPECT_EQ(forms::floorInt(2.99), 2);
  EXPECT_EQ(forms::floorInt(-106.0), -106);
  // Picks run from 1 to n: 0.0 of 5 gives 1, 0.5 of 4 gives 3.
  EXPECT_EQ(forms::randomPick(0.0, 5), 1);
  EXPECT_EQ(forms::randomPick(0.9999, 5), 5);
  EXPECT_EQ(forms::randomPick(0.5, 4), 3);
  EXPECT_EQ(forms::numText(25), "25");
  EXPECT_EQ(forms::numText(-3), "-3");
}

TEST(Numbers, TheRandomSourceStartsFromItsFixedState) {
  forms::ClassicRandom r;
  const double expected[] = {0.7055475, 0.533424, 0.5795186, 0.2895625, 0.301948};
  for (double e : expected) EXPECT_NEAR(r.next(), e, 5e-7);
  // A second fresh source repeats the first value, so every new source starts from the same state.
  forms::ClassicRandom again;
  EXPECT_NEAR(again.next(), 0.7055475, 5e-7);
}

}  // namespace
