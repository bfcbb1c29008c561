#pragma once

// A strict reader of RFC 4180 CSV, as a spreadsheet or a data frame library
// reads it: records end with CR LF; a field is either bare (no comma, quote
// or line break) or wholly quoted with its quotes doubled. Any other form is
// an error, so output that a lenient reader would guess at fails here.

#include <string>
#include <string_view>
#include <vector>

using CsvRecords = std::vector<std::vector<std::string>>;

inline bool ReadCsv(std::string_view text, CsvRecords &records, std::string &error)
{
    records.clear();
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        field.clear();
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    error = "unclosed quote";
                    return false;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"') {
                    error = "quote inside a bare field at byte " + std::to_string(i);
                    return false;
                }
                field += text[i++];
            }
        }
        record.push_back(field);
        if (i < text.size() && text[i] == ',') {
            ++i;
            if (i == text.size()) {
                error = "comma at the end of the text";
                return false;
            }
            continue;
        }
        if (text.substr(i, 2) != "\r\n") {
            error = "record not ended by CR LF at byte " + std::to_string(i);
            return false;
        }
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return true;
}
