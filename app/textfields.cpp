/*
 * Writes text into CSV, TSV and JSON output by appending to a caller's string, and trims trailing
 * spaces; each function stands alone.
 */
#include "app/textfields.h"

namespace kelvra {

void AppendCsvField(std::string &out, std::string_view text)
{
    // Quotes only when needed: a comma, quote or line break, or an edge space a reader might trim.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (const char ch : text) {
        // Doubles each quote, so a"b is written as "a""b".
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

void AppendTsvField(std::string &out, std::string_view text)
{
    // Tabs and line breaks become spaces, so a field never splits a row or column.
    for (const char ch : text)
        out += (ch == '\t' || ch == '\r' || ch == '\n') ? ' ' : ch;
}

void AppendJsonString(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

std::string_view WithoutFillingBlanks(std::string_view text)
{
    // Empty or all-space text gives an empty view; "ab  " gives "ab".
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace kelvra
