#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvra {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at pos, moving pos past it. Bytes that are not
// well-formed UTF-8 (stray continuation bytes, overlong forms, surrogates,
// values above U+10FFFF, a sequence cut short) give kReplacementCharacter,
// one for each maximal ill-formed part, and pos moves past that part. Nothing
// is read at or beyond text.size(); pos must be below it.
char32_t DecodeUtf8(std::string_view text, std::size_t &pos);

// Appends the UTF-8 form of a character (a Unicode scalar value).
void AppendUtf8(std::string &out, char32_t ch);

} // namespace kelvra
