/*
 * WriteScoreTable picks the writer: JSON goes to WriteJson, while CSV and TSV go to
 * WriteDelimited. WriteDelimited builds the same rows for both and differs only in separator, line
 * end and field escaping. Each writer builds its text in a string before writing it out.
 */
#include "app/scoretable.h"

#include "app/textfields.h"
#include "model/numbers.h"
#include "model/session.h"

#include <string>

namespace kelvra {

namespace {

std::string Score(float value)
{
    // The picture of the response file's result section, so the figures
    // match the file's to the last digit.
    return FormatPicture(static_cast<double>(value), "##0.00", ".");
}

void WriteDelimited(std::ostream &out, const Session &session, TableFormat format)
{
    const bool csv = format == TableFormat::Csv;
    const char separator = csv ? ',' : '\t';
    const char *lineEnd = csv ? "\r\n" : "\n";
    auto field = [&](std::string &line, std::string_view text) {
        if (csv)
            AppendCsvField(line, text);
        else
            AppendTsvField(line, text);
    };

    // The fixed header words need no escaping, while each criterion name goes through field.
    std::string line = "car";
    line += separator;
    line += "name";
    for (int k = 1; k <= session.nCriteria; ++k) {
        line += separator;
        field(line, session.criterionName[k]);
    }
    line += separator;
    line += "total";
    line += lineEnd;
    out << line;

    // Cars and criteria are numbered from 1 up to nCars and nCriteria.
    for (int c = 1; c <= session.nCars; ++c) {
        line = std::to_string(c);
        line += separator;
        field(line, WithoutFillingBlanks(session.carName[c]));
        for (int k = 1; k <= session.nCriteria; ++k) {
            line += separator;
            line += Score(session.carScore(c, k));
        }
        line += separator;
        line += Score(session.carTotal(c));
        line += lineEnd;
        out << line;
    }
}

void WriteJson(std::ostream &out, const Session &session)
{
    std::string text = "{\n  \"criteria\": [";
    for (int k = 1; k <= session.nCriteria; ++k) {
        if (k > 1)
            text += ", ";
        AppendJsonString(text, session.criterionName[k]);
    }
    text += "],\n  \"cars\": [";
    for (int c = 1; c <= session.nCars; ++c) {
        // The first car opens on a new line without a comma; each later car follows a comma.
        text += c > 1 ? ",\n    " : "\n    ";
        text += "{\"car\": " + std::to_string(c) + ", \"name\": ";
        AppendJsonString(text, WithoutFillingBlanks(session.carName[c]));
        text += ", \"scores\": [";
        for (int k = 1; k <= session.nCriteria; ++k) {
            if (k > 1)
                text += ", ";
            text += Score(session.carScore(c, k));
        }
        text += "], \"total\": " + Score(session.carTotal(c)) + "}";
    }
    // With no cars the array closes at once, giving "cars": [] rather than an empty indented line.
    text += session.nCars > 0 ? "\n  ]\n}\n" : "]\n}\n";
    out << text;
}

} // namespace

void WriteScoreTable(std::ostream &out, const Session &session, TableFormat format)
{
    if (format == TableFormat::Json)
        WriteJson(out, session);
    else
        WriteDelimited(out, session, format);
}

} // namespace kelvra
