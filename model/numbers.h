#pragma once

#include <string>
#include <string_view>

namespace kelvra {

// The number at the start of a text: blanks in front are skipped, then an
// optional sign, digits and at most one decimal point are read. A text without
// a number gives 0.
double ParseLeadingNumber(std::string_view text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// A requested count as typed ("10", " 3 cars", "2.5"): the leading number,
// rounded half to even.
double RequestedCount(std::string_view text);

// Decimal digits with a blank in front for zero and positive numbers, a minus
// sign for negative ones: 3 -> " 3".
std::string SignBlankNumber(long long value);

// The caption of the current car or subject: " 2 / 3".
std::string PositionCaption(long long number, long long count);

// Writes a number through a picture such as "###", "##0", "##0.00" or "###.0":
// '#' is a digit place that drops a leading zero, '0' one that always writes a
// digit, and '.' stands for the given decimal separator. The value is rounded
// to the picture's decimals; integer digits beyond the picture's places are
// all written.
std::string FormatPicture(double value, std::string_view picture,
                          std::string_view decimalSeparator);

} // namespace kelvra
