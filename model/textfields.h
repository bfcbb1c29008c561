#pragma once

// Field encodings of the tables Kelvra prints for other programs: RFC 4180
// CSV, tab-separated values, JSON strings and HTML text; and the blanks around texts. Texts are
// UTF-8 and pass through unchanged apart from what each form must escape.

#include <string>
#include <string_view>

namespace kelvra {

// A CSV field: quoted, with its double quotes doubled, when it holds a comma,
// a double quote, a line break or blanks at either end; otherwise as it is.
void AppendCsvField(std::string &out, std::string_view text);

// A TSV field, which has no quoting: tabs and line breaks become blanks.
void AppendTsvField(std::string &out, std::string_view text);

// A JSON string with its quotes.
void AppendJsonString(std::string &out, std::string_view text);

// A text for HTML, with <, >, & and " as entities.
std::string HtmlEscaped(std::string_view text);

// A text without the blanks that fill it to its cell's width.
std::string_view WithoutFillingBlanks(std::string_view text);

// A text without the white space at either end (blanks, tabs, line breaks
// and no-break spaces), as a table's cell shows it.
std::string_view WithoutBlanksAround(std::string_view text);

} // namespace kelvra
