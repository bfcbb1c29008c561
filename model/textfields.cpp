/*
 * Encodes single fields for CSV, TSV, JSON and HTML, either by appending to a string or by
 * building a new one. The trimming functions return views into the caller's text, which must
 * outlive them. Bytes at 0x80 and above are never altered, so UTF-8 sequences pass through whole.
 */
#include "model/textfields.h"

namespace kelvra {

void AppendCsvField(std::string &out, std::string_view text)
{
    // Blanks at either end also force quotes, so a field of a blank then a is written inside
    // double quotes with its blank kept.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (const char ch : text) {
        // Each double quote is doubled: a"b becomes "a""b".
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
}

void AppendTsvField(std::string &out, std::string_view text)
{
    // Each such byte becomes one blank, so the field keeps its length and the row stays on one
    // line.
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
    const auto end = text.find_last_not_of(' ');
    // A text of blanks only gives an empty view.
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view WithoutBlanksAround(std::string_view text)
{
    // U+00A0, the no-break space, in UTF-8.
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    constexpr std::string_view kWhite = " \t\n\v\f\r";
    // Strips one white byte or one whole two-byte no-break space at a time. It repeats until the
    // front is neither, so a mixed run such as blank, no-break space, tab is all removed.
    for (;;) {
        if (!text.empty() && kWhite.find(text.front()) != std::string_view::npos)
            text.remove_prefix(1);
        else if (text.substr(0, 2) == kNoBreakSpace)
            text.remove_prefix(2);
        else
            break;
    }
    // The same from the end; the size check keeps substr from being asked for two bytes of a
    // shorter text.
    for (;;) {
        if (!text.empty() && kWhite.find(text.back()) != std::string_view::npos)
            text.remove_suffix(1);
        else if (text.size() >= 2 && text.substr(text.size() - 2) == kNoBreakSpace)
            text.remove_suffix(2);
        else
            break;
    }
    return text;
}

std::string HtmlEscaped(std::string_view text)
{
    std::string escaped;
    for (const char ch : text) {
        switch (ch) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

} // namespace kelvra
