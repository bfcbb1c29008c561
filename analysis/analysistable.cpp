/*
 * Turns a finished Analysis, with the ScoreTable it belongs to, into text: delimited rows or JSON
 * for files and the command line, and tab-separated or HTML grids for the clipboard. The file
 * writers always write "." as the decimal point, while the clipboard grids take the caller's
 * separator. Car rows follow analysis.ranking in the clipboard, and pairs with compared false are
 * skipped everywhere. Listener output goes through WriteListenerRows, which pulls listeners from a
 * callback, so a stored table (WriteListeners) and a source that hands over one listener at a time
 * share one writer.
 */
#include "analysis/analysistable.h"

#include "model/numbers.h"
#include "model/tablewriter.h"
#include "model/textfields.h"

#include <charconv>
#include <cmath>

namespace kelvra {

namespace {

// A figure on the score scale: two decimals, as the score table writes them.
std::string Score(double value, std::string_view separator = ".")
{
    return FormatPicture(value, "##0.00", separator);
}

// Consistency weights get three decimals, one more than scores.
std::string Weight(double value, std::string_view separator = ".")
{
    return FormatPicture(value, "##0.000", separator);
}

// A probability: four significant digits, small ones in exponent form.
std::string Probability(double value, std::string_view separator = ".")
{
    // General format with four significant digits: 0.012345 gives "0.01235" and 0.00001234 gives
    // "1.234e-05"; a failed conversion writes "1".
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("1");
    // The text holds at most one point, so only that one is swapped for the separator; exponent
    // form adds no other.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

// The shortest text that reads back as the number.
std::string Plain(double value)
{
    char buffer[64];
    // With no format or precision, to_chars writes the shortest text that reads back to the same
    // double, e.g. 2.5 as "2.5"; on failure "0".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string JsonInterval(const Interval &ci)
{
    // An interval with either end NaN becomes JSON null rather than an array holding NaN, which
    // JSON cannot carry.
    if (!ci.known())
        return "null";
    return "[" + Score(ci.low) + ", " + Score(ci.high) + "]";
}

// The reasons a listener is flagged, "; " between them.
std::string Reasons(const ListenerAnalysis &listener)
{
    std::string text;
    for (const ListenerReason reason : listener.reasons) {
        // The separator goes only between reasons, so a single reason has none and no reason gives
        // an empty string.
        if (!text.empty())
            text += "; ";
        text += ReasonText(reason);
    }
    return text;
}

std::string JsonFigure(const std::optional<double> &value)
{
    // The panel figures, always with ".", three decimals, and null where the listener's answers
    // leave them unknown.
    return value ? FormatPicture(*value, "##0.000", ".") : std::string("null");
}

std::string JsonOptional(const std::optional<double> &value)
{
    return value ? Weight(*value) : std::string("null");
}

std::string Bound(const Interval &ci, bool low, std::string_view separator)
{
    // An unknown interval leaves its cell empty, both ends alike.
    if (!ci.known())
        return {};
    return Score(low ? ci.low : ci.high, separator);
}

std::string CarName(const ScoreTable &table, int car)
{
    // Car numbers start at 1, so car must lie in 1 to carNames.size().
    return std::string(WithoutBlanksAround(table.carNames[static_cast<std::size_t>(car - 1)]));
}

ClipboardTable CarsGrid(const ScoreTable &table, const Analysis &analysis,
                        std::string_view separator)
{
    ClipboardTable grid;
    // Each criterion adds three columns, score, low and high, in the same order the rows push them
    // below.
    grid.heading = {"Car", "Rank", "Group", "Total score", "Total low", "Total high"};
    for (const std::string &criterion : table.criterionNames) {
        grid.heading.push_back(criterion);
        grid.heading.push_back(criterion + " low");
        grid.heading.push_back(criterion + " high");
    }
    grid.heading.emplace_back("Listeners");
    // Rows follow the ranking, best total first; with an empty ranking (carsOnly) the grid has its
    // heading alone.
    for (const int c : analysis.ranking) {
        const CarAnalysis &car = analysis.cars[static_cast<std::size_t>(c - 1)];
        std::vector<std::string> row{CarName(table, c),
                                     std::to_string(car.rank),
                                     car.noData ? std::string("no data") : car.group,
                                     Score(car.total.value, separator),
                                     Bound(car.total.ci, true, separator),
                                     Bound(car.total.ci, false, separator)};
        for (const Estimate &score : car.scores) {
            row.push_back(Score(score.value, separator));
            row.push_back(Bound(score.ci, true, separator));
            row.push_back(Bound(score.ci, false, separator));
        }
        row.push_back(std::to_string(car.total.listeners));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

ClipboardTable ComparisonsGrid(const ScoreTable &table, const Analysis &analysis,
                               std::string_view separator)
{
    ClipboardTable grid;
    grid.heading = {"Car A", "Car B",    "Difference",    "Low",     "High",
                    "p",     "p (Holm)", "Survives Holm", "Decision"};
    // Pairs come in the order of analysis.comparisons, (1,2), (1,3) and so on; uncompared pairs
    // carry meaningless figures and are left out.
    for (const Comparison &pair : analysis.comparisons)
        if (pair.compared)
            grid.rows.push_back({CarName(table, pair.a), CarName(table, pair.b),
                                 Score(pair.difference, separator), Bound(pair.ci, true, separator),
                                 Bound(pair.ci, false, separator), Probability(pair.p, separator),
                                 Probability(pair.pHolm, separator),
                                 pair.survivesHolm ? "yes" : "no", DecisionText(pair.decision)});
    return grid;
}

ClipboardTable ListenersGrid(const ScoreTable &table, const Analysis &analysis,
                             std::string_view separator)
{
    ClipboardTable grid;
    grid.heading = {"Subject", "Name"};
    // One column per car, headed by its name, filled below from listener.weights in car order.
    for (std::size_t c = 0; c < table.carNames.size(); ++c)
        grid.heading.push_back(CarName(table, static_cast<int>(c) + 1));
    grid.heading.insert(grid.heading.end(), {"Mean weight", "Complete cars", "Flagged", "Reasons"});
    for (const ListenerAnalysis &listener : analysis.listeners) {
        std::vector<std::string> row{std::to_string(listener.subject), listener.name};
        for (const auto &weight : listener.weights)
            row.push_back(weight ? Weight(*weight, separator) : std::string());
        row.push_back(listener.meanWeight ? Weight(*listener.meanWeight, separator)
                                          : std::string());
        row.push_back(std::to_string(listener.completeCells));
        row.emplace_back(listener.flagged ? "yes" : "no");
        row.push_back(Reasons(listener));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

} // namespace

void WriteScoreTableWithIntervals(std::ostream &out, const ScoreTable &table,
                                  const Analysis &analysis, TableFormat format)
{
    // Every format but JSON goes through the delimited writer.
    if (format != TableFormat::Json) {
        DelimitedWriter rows(out, format);
        rows.cell("car").cell("name");
        for (const std::string &criterion : table.criterionNames)
            rows.cell(criterion).cell(criterion + "_low").cell(criterion + "_high");
        rows.cell("total").cell("total_low").cell("total_high").cell("listeners");
        rows.end();
        // Indexes analysis.cars with the table's car index, so the analysis must hold at least as
        // many cars as the table.
        for (std::size_t c = 0; c < table.carNames.size(); ++c) {
            const CarAnalysis &car = analysis.cars[c];
            rows.cell(std::to_string(c + 1)).cell(WithoutFillingBlanks(table.carNames[c]));
            // The figure comes from the table, not from the estimate, so a what-if analysis prints
            // the scoring's own scores beside intervals taken from the listeners kept.
            for (std::size_t k = 0; k < table.scores[c].size(); ++k)
                rows.cell(Score(static_cast<double>(table.scores[c][k])))
                    .cell(Bound(car.scores[k].ci, true, "."))
                    .cell(Bound(car.scores[k].ci, false, "."));
            rows.cell(Score(static_cast<double>(table.totals[c])))
                .cell(Bound(car.total.ci, true, "."))
                .cell(Bound(car.total.ci, false, "."))
                .cell(std::to_string(car.total.listeners));
            rows.end();
        }
        return;
    }
    // The returned text starts with a comma, so it can only follow fields already written in that
    // car's JSON object.
    WriteScoreTableJson(out, table, [&](std::size_t c) {
        const CarAnalysis &car = analysis.cars[c];
        std::string text = ", \"total_ci\": " + JsonInterval(car.total.ci) + ", \"scores_ci\": [";
        for (std::size_t k = 0; k < car.scores.size(); ++k)
            text += (k > 0 ? ", " : "") + JsonInterval(car.scores[k].ci);
        return text + "], \"listeners\": " + std::to_string(car.total.listeners);
    });
}

void WriteComparisons(std::ostream &out, const Analysis &analysis, TableFormat format)
{
    if (format != TableFormat::Json) {
        DelimitedWriter rows(out, format);
        // Here decision comes before survives_holm, the reverse of the clipboard grid's column
        // order.
        for (const char *name : {"a", "b", "difference", "ci_low", "ci_high", "p", "p_holm",
                                 "decision", "survives_holm"})
            rows.cell(name);
        rows.end();
        for (const Comparison &pair : analysis.comparisons) {
            if (!pair.compared)
                continue;
            rows.cell(std::to_string(pair.a))
                .cell(std::to_string(pair.b))
                .cell(Score(pair.difference))
                .cell(Bound(pair.ci, true, "."))
                .cell(Bound(pair.ci, false, "."))
                .cell(Probability(pair.p))
                .cell(Probability(pair.pHolm))
                .cell(DecisionText(pair.decision))
                .cell(pair.survivesHolm ? "true" : "false");
            rows.end();
        }
        return;
    }
    // The whole JSON document is built in one string and written to out at the end.
    std::string text = "{\n  \"comparisons\": [";
    bool first = true;
    for (const Comparison &pair : analysis.comparisons) {
        if (!pair.compared)
            continue;
        text += first ? "\n    " : ",\n    ";
        first = false;
        text += "{\"a\": " + std::to_string(pair.a) + ", \"b\": " + std::to_string(pair.b) +
                ", \"difference\": " + Score(pair.difference) +
                ", \"ci\": " + JsonInterval(pair.ci) + ", \"p\": " + Probability(pair.p) +
                ", \"p_holm\": " + Probability(pair.pHolm) + ", \"decision\": ";
        AppendJsonString(text, DecisionText(pair.decision));
        text += std::string(", \"survives_holm\": ") + (pair.survivesHolm ? "true" : "false") + "}";
    }
    // With no pair written the array closes as "[]" on the same line; otherwise on its own
    // indented line.
    text += first ? "],\n" : "\n  ],\n";
    text += "  \"groups\": {";
    // Groups are keyed by car number as a string, and cars without data appear with an empty
    // string.
    for (std::size_t c = 0; c < analysis.cars.size(); ++c) {
        text += c > 0 ? ", " : "";
        AppendJsonString(text, std::to_string(c + 1));
        text += ": ";
        AppendJsonString(text, analysis.cars[c].group);
    }
    text += "},\n  \"no_data\": [";
    first = true;
    // Car numbers from 1 of the cars with no data, comma-separated.
    for (const CarAnalysis &car : analysis.cars)
        if (car.noData) {
            text += (first ? "" : ", ") + std::to_string(car.car);
            first = false;
        }
    text += "]\n}\n";
    out << text;
}

void WriteListeners(std::ostream &out, const Analysis &analysis, TableFormat format)
{
    // The stored listeners are handed to the same row writer that a streaming source uses.
    WriteListenerRows(out, analysis.cars.size(), analysis.flagThreshold, format,
                      [&](const std::function<void(const ListenerAnalysis &)> &take) {
                          for (const ListenerAnalysis &listener : analysis.listeners)
                              take(listener);
                      });
}

void WriteListenerRows(std::ostream &out, std::size_t cars, double flagThreshold,
                       TableFormat format, const ListenerSource &each)
{
    if (format != TableFormat::Json) {
        DelimitedWriter rows(out, format);
        rows.cell("subject").cell("name");
        for (std::size_t c = 1; c <= cars; ++c)
            rows.cell("weight_" + std::to_string(c));
        rows.cell("mean_weight").cell("complete_cars").cell("flagged").cell("reasons");
        rows.end();
        // each calls this once per listener, and each row is written before the next listener
        // arrives.
        each([&](const ListenerAnalysis &listener) {
            rows.cell(std::to_string(listener.subject)).cell(listener.name);
            for (const auto &weight : listener.weights)
                rows.cell(weight ? Weight(*weight) : std::string());
            rows.cell(listener.meanWeight ? Weight(*listener.meanWeight) : std::string())
                .cell(std::to_string(listener.completeCells))
                .cell(listener.flagged ? "true" : "false")
                .cell(Reasons(listener));
            rows.end();
        });
        return;
    }
    // The threshold in its shortest exact form, e.g. 2.5 as 2.5.
    out << "{\n  \"threshold\": " << Plain(flagThreshold) << ",\n  \"listeners\": [";
    bool first = true;
    std::string text;
    each([&](const ListenerAnalysis &listener) {
        // The text is reset for each listener, so only one listener's JSON is held at a time;
        // first picks the separator before it.
        text.assign(first ? "\n    " : ",\n    ");
        first = false;
        text += "{\"subject\": " + std::to_string(listener.subject) + ", \"name\": ";
        AppendJsonString(text, listener.name);
        text += ", \"weights\": [";
        for (std::size_t c = 0; c < listener.weights.size(); ++c)
            text += (c > 0 ? ", " : "") + JsonOptional(listener.weights[c]);
        text += "], \"mean_weight\": " + JsonOptional(listener.meanWeight) +
                ", \"complete_cars\": " + std::to_string(listener.completeCells) +
                ", \"flagged\": " + (listener.flagged ? "true" : "false") + ", \"reasons\": [";
        for (std::size_t r = 0; r < listener.reasons.size(); ++r) {
            text += r > 0 ? ", " : "";
            AppendJsonString(text, ReasonText(listener.reasons[r]));
        }
        text += "], \"agreement\": " + JsonFigure(listener.agreement) +
                ", \"misfit\": " + JsonFigure(listener.misfit) +
                ", \"discrimination\": " + JsonFigure(listener.discrimination) +
                ", \"overall_swap\": " + JsonFigure(listener.overallSwap) + "}";
        out << text;
    });
    // If each handed over no listener, first is still true and the array closes as "[]".
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

std::string CarsClipboardTsv(const ScoreTable &table, const Analysis &analysis,
                             std::string_view decimalSeparator)
{
    // Each clipboard function builds its grid afresh and renders it as tab-separated text or as
    // HTML.
    return CarsGrid(table, analysis, decimalSeparator).tsv();
}
std::string CarsClipboardHtml(const ScoreTable &table, const Analysis &analysis,
                              std::string_view decimalSeparator)
{
    return CarsGrid(table, analysis, decimalSeparator).html();
}
std::string ComparisonsClipboardTsv(const ScoreTable &table, const Analysis &analysis,
                                    std::string_view decimalSeparator)
{
    return ComparisonsGrid(table, analysis, decimalSeparator).tsv();
}
std::string ComparisonsClipboardHtml(const ScoreTable &table, const Analysis &analysis,
                                     std::string_view decimalSeparator)
{
    return ComparisonsGrid(table, analysis, decimalSeparator).html();
}
std::string ListenersClipboardTsv(const ScoreTable &table, const Analysis &analysis,
                                  std::string_view decimalSeparator)
{
    return ListenersGrid(table, analysis, decimalSeparator).tsv();
}
std::string ListenersClipboardHtml(const ScoreTable &table, const Analysis &analysis,
                                   std::string_view decimalSeparator)
{
    return ListenersGrid(table, analysis, decimalSeparator).html();
}

} // namespace kelvra
