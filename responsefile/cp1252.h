#pragma once

#include <string>
#include <string_view>

namespace kelvra {

// Whether a character can stand in a text of the response file and be read
// back: a Windows-1252 character that is neither a control character nor a
// double quote.
bool IsStorableCharacter(char32_t ch);

// UTF-8 to Windows-1252 and back. A character without a Windows-1252 byte,
// and any ill-formed UTF-8, becomes '?' (the windows refuse such characters,
// so the writer never meets one). The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read back as U+FFFD.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

} // namespace kelvra
