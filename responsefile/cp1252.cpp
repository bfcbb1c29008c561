#include "responsefile/cp1252.h"

namespace kelvra {

bool IsStorableCharacter(char32_t ch) { return ch >= 0x20 && ch < 0x7f && ch != '"'; }
std::string Utf8ToCp1252(std::string_view utf8) { return std::string(utf8); }
std::string Cp1252ToUtf8(std::string_view bytes) { return std::string(bytes); }

} // namespace kelvra
