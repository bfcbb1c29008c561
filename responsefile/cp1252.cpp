/*
 * Converts text between UTF-8 and Windows-1252. Bytes below 0x80 and from 0xA0 to 0xFF equal their
 * code points, so only 0x80 to 0x9F go through kHighControls, in both directions.
 */
#include "responsefile/cp1252.h"

#include "responsefile/utf8.h"

#include <array>
#include <optional>

namespace kelvra {

namespace {

// Bytes 0x80 to 0x9F. Five of them (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// no character at all; they hold 0 here.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<unsigned char> Cp1252Byte(char32_t ch)
{
    // Below 0x80 and from 0xA0 on, Windows-1252 agrees with Unicode.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    // The reverse lookup scans the table, so a character found at index i gives byte 0x80 + i.
    // Code point 0 is caught by the first test, so the table's empty slots never match.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace

bool IsStorableCharacter(char32_t ch)
{
    const std::optional<unsigned char> byte = Cp1252Byte(ch);
    // Example: a double quote maps to 0x22 and is refused, while U+00E9 maps to 0xE9 and is kept;
    // a character with no byte at all is refused before the byte tests.
    return byte && *byte >= 0x20 && *byte != 0x7F && *byte != '"';
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // pos moves only inside DecodeUtf8, and each decoded character adds one byte, which is why
        // the input's size is reserved.
        const std::optional<unsigned char> byte = Cp1252Byte(DecodeUtf8(utf8, pos));
        bytes.push_back(static_cast<char>(byte ? *byte : '?'));
    }
    return bytes;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char raw : bytes) {
        const auto byte = static_cast<unsigned char>(raw);
        if (byte < 0x80 || byte >= 0xA0) {
            AppendUtf8(utf8, byte);
            continue;
        }
        // Example: byte 0x81 reads index 1, which holds 0, and comes out as kReplacementCharacter.
        const char32_t ch = kHighControls[byte - 0x80];
        AppendUtf8(utf8, ch != 0 ? ch : kReplacementCharacter);
    }
    return utf8;
}

} // namespace kelvra
