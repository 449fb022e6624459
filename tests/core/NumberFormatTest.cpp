/*
 * Checks FormatFixed against a table of values, decimal counts and expected texts. Rounding
 * follows the double's 17-significant-digit decimal form and breaks ties away from zero. So 9.95,
 * which is 9.9499999999999993, gives 9.9, while 8.5 gives 9 and -1.25 gives -1.3.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"

namespace jurex {
namespace {

TEST(FormatFixed, RoundsSeventeenDigitsHalfUp) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {7.25, 1, "7.3"},     {8.5, 0, "9"},        {7.5, 0, "8"},        {0.15, 1, "0.1"},  // 0.1499999...
      {7.7, 1, "7.7"},      {23.0, 0, "23"},      {7.666666666666667, 1, "7.7"},
      {8.50016666, 1, "8.5"}, {8.5005, 0, "9"},   {9.95, 1, "9.9"},  // 9.9499999999999993 to 17 digits
      {99.95, 1, "100.0"},  // 99.950000000000003  {0.0, 1, "0.0"},      {0.0, 0, "0"},        {0.04, 1, "0.0"},
      {0.05, 1, "0.1"},     {0.4, 0, "0"},        {0.5, 0, "1"},        {100.0, 1, "100.0"},
      {1.0, 1, "1.0"},      {10.0, 1, "10.0"},    {59.4, 1, "59.4"},    {2.675, 2, "2.67"},
      {-1.25, 1, "-1.3"},   {1234567.5, 0, "1234568"},
  };
  for (const Case& c : cases) {
    // std::to_string prints six decimals, so 7.666666666666667 appears in the trace as 7.666667.
    SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.decimals));
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
  }
}

}  // namespace
}  // namespace jurex
