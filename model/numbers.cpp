/*
 * Reads the leading number of a text and rounds it half to even to give a requested count. It also
 * writes numbers for captions, where a non-negative value gets a blank in the place of a minus.
 * FormatPicture writes a value with a picture's number of decimals and its minimum number of
 * integer digits.
 */
#include "model/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kelvra {

double ParseLeadingNumber(std::string_view text)
{
    // Only blanks are skipped before the sign. "  -12.5abc" reads as -12.5, and text with no digit
    // before some other character reads as 0.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;

    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            number += ch;
            seenDigit = true;
        } else if (ch == '.' && !seenPoint) {
            number += ch;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;

    const bool negative = number.front() == '-';
    // The sign is taken off before from_chars, which accepts no plus sign, and is put back on the
    // result.
    const std::size_t start = (number.front() == '+' || negative) ? 1 : 0;
    double value = 0.0;
    const auto *first = number.data() + start;
    const auto *last = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // A number too large for a double becomes infinity, keeping its sign.
    if (ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    (void)ptr;
    return negative ? -value : value;
}

double RoundHalfEven(double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

double RequestedCount(std::string_view text)
{
    return RoundHalfEven(ParseLeadingNumber(text));
}

std::string SignBlankNumber(long long value)
{
    // 7 gives " 7" and -7 gives "-7", so the two line up.
    return (value < 0 ? std::string() : std::string(" ")) + std::to_string(value);
}

std::string PositionCaption(long long number, long long count)
{
    // PositionCaption(3, 20) gives " 3 / 20".
    return SignBlankNumber(number) + " /" + SignBlankNumber(count);
}

std::string FormatPicture(double value, std::string_view picture, std::string_view decimalSeparator)
{
    // With value -3.14159, picture "00.00" and separator ",", there are 2 decimals and 2 minimum
    // integer digits. to_chars gives "3.14", the whole part is padded to "03", and the result is
    // "-03,14".
    const auto point = picture.find('.');
    const std::string_view integerPart = picture.substr(0, point);
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    int minimumIntegerDigits = 0;
    for (char ch : integerPart)
        if (ch == '0')
            ++minimumIntegerDigits;

    // std::to_chars writes a point whatever the C library's locale says (the
    // application object sets that locale from the environment, where
    // snprintf would pick up a decimal comma); the picture's separator is put
    // in below.
    char buffer[512];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::fixed, decimals);
    const std::string digits = ec == std::errc() ? std::string(buffer, end) : std::string("0");

    std::string whole = digits.substr(0, digits.find('.'));
    std::string fraction = decimals > 0 ? digits.substr(digits.find('.') + 1) : std::string();

    // Leading zeros go, down to the places the picture insists on.
    std::size_t firstSignificant = whole.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        firstSignificant = whole.size();
    whole.erase(0, firstSignificant);
    if (static_cast<int>(whole.size()) < minimumIntegerDigits)
        whole.insert(0, minimumIntegerDigits - whole.size(), '0');

    // A value whose digits are all zeros, such as -0.001 with no decimals, prints without a minus.
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    std::string text = (value < 0 && !isZero) ? "-" : "";
    text += whole;
    if (decimals > 0) {
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

} // namespace kelvra
