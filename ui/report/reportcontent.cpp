/*
 * Builds the report's body as HTML text from a ReportSource, whose session, scores and analysis
 * are only read. reportHtml joins the header, overview, chart, cars, comparisons, listeners and
 * method sections in that order, and each section is a plain string. Tabular sections go through
 * the local Table class, which escapes cells and sizes columns from the report's table font within
 * the text width passed down by the caller. Figures pass through FormatPicture with the source's
 * decimal separator, and counts use the locale without grouping.
 */
#include "ui/report/reportcontent.h"

#include "model/criterionphrase.h"
#include "model/numbers.h"
#include "model/phrase.h"
#include "model/scores.h"
#include "model/session.h"
#include "model/textfields.h"
#include "ui/kit/coretext.h"
#include "ui/report/report.h"
#include "ui/report/reportfont.h"
#include "ui/report/reporttext.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// More than this many cars turns the pages to landscape (reportNeedsLandscape).
constexpr int kUprightCars = 8;
// Up to this many cars the listener table names them in its heading; past
// it, a name longer than its column of weights would have to be broken
// mid-word, so the cars are numbered and the numbers explained above it.
constexpr int kNamedCarColumns = 6;

QString fromUtf8(std::string_view text)
{
    // The length is passed explicitly, so the string_view does not have to end in a zero.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The same escaping as every other HTML table of the program.
QString escaped(const QString &text)
{
    // Goes through std::string so that the core's escaping, not Qt's, applies.
    return QString::fromStdString(kelvra::HtmlEscaped(text.toStdString()));
}

// Counts in the reader's locale, without grouping: a subject's number reads
// as it does in the response file and on the command line.
QString count(long long value)
{
    // For example, 12345 reads "12345", not "12,345".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

QString figure(double value, const char *picture, const QString &separator)
{
    return QString::fromStdString(kelvra::FormatPicture(value, picture, separator.toStdString()));
}

QString score(double value, const QString &separator)
{
    // Two decimals with the source's separator; with ',' as the separator, 7.5 reads "7,50".
    return figure(value, "##0.00", separator);
}

QString interval(const kelvra::Interval &ci, const QString &separator)
{
    // An unknown interval is shown as a single en dash.
    if (!ci.known())
        return QStringLiteral("–");
    // Kept on one line: a table cell breaks at ordinary blanks.
    return score(ci.low, separator) + QStringLiteral("\u00a0–\u00a0") + score(ci.high, separator);
}

QString probability(double p, const QString &separator)
{
    // Values below 0.0001 read "< 0.0001" (with the source's separator) instead of rounding to
    // zero; 0.00003 is one example.
    if (p < 0.0001)
        return QStringLiteral("< ") + figure(0.0001, "0.0000", separator);
    return figure(p, "0.0000", separator);
}

QString carName(const kelvra::Session &session, int car)
{
    return reportCarName(session, car);
}

// A table whose first row is its heading, repeated on every page it spans.
// Columns are set to the left where leftColumns has an 'l' at their place,
// to the right (figures) elsewhere. Every table of the report has the same
// type size. Each column is as wide as its widest cell and its heading's
// longest word, so that no word is ever broken and a figure never wraps;
// only the column of words (wrapColumn), if any, wraps in what is left.
class Table
{
public:
    // A wrapColumn of -1 means no column wraps, and every column is then as wide as its widest
    // cell.
    Table(const QStringList &heading, const QString &leftColumns, int wrapColumn = -1)
        : heading_(heading), leftColumns_(leftColumns), wrapColumn_(wrapColumn)
    {
    }
    // Plain text is kept next to the escaped cells because column widths are measured on the text,
    // not on its markup.
    void row(const QStringList &cells)
    {
        QStringList marked;
        for (const QString &cell : cells)
            marked << escaped(cell);
        rows_.push_back({cells, marked});
    }
    // Cells written as HTML; plain gives their text, for their width.
    void markedRow(const QStringList &plain, const QStringList &cells)
    {
        rows_.push_back({plain, cells});
    }
    // Each heading cell carries its column's width. A body cell is plain in the wrap column,
    // nowrap and left-aligned where leftColumns says 'l', and nowrap and right-aligned otherwise.
    QString html(int width) const
    {
        const QStringList widths = columnWidths(width);
        QString html = QStringLiteral("<table class=\"data\" border=\"1\" cellspacing=\"0\" "
                                      "cellpadding=\"%1\">\n<thead><tr>")
                           .arg(kPadding);
        for (qsizetype i = 0; i < heading_.size(); ++i)
            html += QStringLiteral("<th width=\"%1\">").arg(widths.value(i)) +
                    escaped(heading_.at(i)) + QStringLiteral("</th>");
        html += QStringLiteral("</tr></thead>\n<tbody>\n");
        for (const Row &row : rows_) {
            html += QStringLiteral("<tr>");
            for (qsizetype i = 0; i < row.html.size(); ++i)
                html += (i == wrapColumn_ ? QStringLiteral("<td>")
                         : left(i)        ? QStringLiteral("<td nowrap>")
                                          : QStringLiteral("<td align=\"right\" nowrap>")) +
                        row.html.at(i) + QStringLiteral("</td>");
            html += QStringLiteral("</tr>\n");
        }
        return html + QStringLiteral("</tbody></table>\n");
    }

private:
    static constexpr int kPadding = 2;
    struct Row
    {
        QStringList text;
        QStringList html;
    };

    bool left(qsizetype column) const
    {
        return column < leftColumns_.size() && leftColumns_.at(column) == QLatin1Char('l');
    }

    // least is the narrowest a column may get and most its width on one line. A heading counts in
    // bold, and only by its longest word for least. A cell counts in bold when its markup starts
    // with <b>. Outside the wrap column a cell's whole width counts for least, so those columns
    // never break.
    QStringList columnWidths(int width) const
    {
        QFont plainFont = reportFont(ReportType::Table);
        QFont boldFont = plainFont;
        boldFont.setBold(true);
        const QFontMetricsF plain(plainFont);
        const QFontMetricsF bold(boldFont);
        // The padding on both sides, the rule between columns and a little
        // air for the browsers' rounding.
        const qreal frame = 2 * kPadding + 3;
        auto longestWord = [](const QFontMetricsF &metrics, const QString &text) {
            qreal longest = 0;
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                longest = std::max(longest, metrics.horizontalAdvance(word));
            return longest;
        };
        std::vector<qreal> least(std::size_t(heading_.size()), 0);
        std::vector<qreal> most(std::size_t(heading_.size()), 0);
        for (qsizetype i = 0; i < heading_.size(); ++i) {
            least[std::size_t(i)] = longestWord(bold, heading_.at(i));
            most[std::size_t(i)] = bold.horizontalAdvance(heading_.at(i));
        }
        for (const Row &row : rows_)
            for (qsizetype i = 0; i < row.text.size() && i < heading_.size(); ++i) {
                const QFontMetricsF &metrics =
                    row.html.at(i).startsWith(QLatin1String("<b>")) ? bold : plain;
                const qreal whole = metrics.horizontalAdvance(row.text.at(i));
                most[std::size_t(i)] = std::max(most[std::size_t(i)], whole);
                least[std::size_t(i)] =
                    std::max(least[std::size_t(i)],
                             i == wrapColumn_ ? longestWord(metrics, row.text.at(i)) : whole);
            }
        // taken is the space the fixed columns need, each at its least width plus its frame.
        qreal taken = 0;
        for (qsizetype i = 0; i < heading_.size(); ++i)
            if (i != wrapColumn_)
                taken += least[std::size_t(i)] + frame;
        QStringList widths;
        for (qsizetype i = 0; i < heading_.size(); ++i) {
            qreal column = least[std::size_t(i)];
            // The wrap column gets what is left, capped at its one-line width and never below its
            // longest word. For example, with width 600, taken 420 and frame 7, 173 is left; if
            // most is 250 and the longest word 90, the column is 173 and its attribute reads
            // ceil(180) = 180.
            if (i == wrapColumn_)
                column = std::max(column, std::min(most[std::size_t(i)], width - taken - frame));
            widths << QString::number(std::ceil(column + frame));
        }
        return widths;
    }

    QStringList heading_;
    QString leftColumns_;
    qsizetype wrapColumn_;
    std::vector<Row> rows_;
};

// The cars' numbers as the tables that head their columns with them use
// them.
QString carKey(const kelvra::Session &session)
{
    // Each entry is the number and the name joined by a no-break space, so that a pair is never
    // split across lines.
    QStringList cars;
    for (int c = 1; c <= session.nCars(); ++c)
        cars << QStringLiteral("%1\u00a0%2").arg(count(c), escaped(carName(session, c)));
    return QStringLiteral("<p>") + ReportText::tr("Cars by number: %1.").arg(cars.join(", ")) +
           QStringLiteral("</p>\n");
}

QString headerSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    // Complete cells are summed over the listeners. The product below is taken in long long so
    // that cars times subjects cannot overflow int; 10 cars and 30 subjects give "N of 300".
    long long complete = 0;
    for (const kelvra::ListenerAnalysis &listener : analysis.listeners)
        complete += listener.completeCells;
    const long long cells = static_cast<long long>(session.nCars()) * session.nSubjects();
    QString html = QStringLiteral("<h1>") + ReportText::tr("Listening test results") +
                   QStringLiteral("</h1>\n<table class=\"fields\" cellspacing=\"0\" "
                                  "cellpadding=\"2\">\n");
    // Both the field's name and its value are escaped, so site or file names cannot inject markup.
    auto field = [&](const QString &name, const QString &value) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(escaped(name), escaped(value));
    };
    field(ReportText::tr("Site"), source.site);
    field(ReportText::tr("Date"), source.date);
    field(ReportText::tr("Response file"), source.responseFile);
    field(ReportText::tr("Cars"), count(session.nCars()));
    field(ReportText::tr("Subjects"), count(session.nSubjects()));
    field(ReportText::tr("Cells complete"),
          ReportText::tr("%1 of %2 (every criterion answered for a car by a subject)")
              .arg(count(complete), count(cells)));
    // The version follows after one space, or nothing at all when it is empty.
    field(ReportText::tr("Report made"),
          ReportText::tr("%1 by Kelvra%2")
              .arg(source.made.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                   source.version.isEmpty() ? QString() : QLatin1Char(' ') + source.version));
    // The note appears only when the analysis was stopped, so a partial result is not read as a
    // finished one.
    if (analysis.cancelled)
        field(ReportText::tr("Note"), ReportText::tr("the analysis was stopped before it ended"));
    html += QStringLiteral("</table>\n");
    return html;
}

QString figureHtml(const ReportImage &image, const QString &alt)
{
    return QStringLiteral("<p class=\"figure\"><img src=\"%1\" width=\"%2\" height=\"%3\" "
                          "alt=\"%4\"></p>\n")
        .arg(image.source)
        .arg(image.size.width())
        .arg(image.size.height())
        .arg(escaped(alt));
}

QString overviewSection(const ReportSource &source, const ReportImage &overview)
{
    // The level is shown as a whole percentage: 0.95 reads 95.
    const int level = qRound(source.analysis->level * 100);
    return QStringLiteral("<h2>") + ReportText::tr("Overview") + QStringLiteral("</h2>\n") +
           figureHtml(overview, ReportText::tr("The cars ranked by total score")) +
           QStringLiteral("<p>") +
           ReportText::tr("The cars ranked by total score, from 1 to 9 (higher is better): each "
                          "dot is a car's total score, its whisker the %1 % interval, and the "
                          "letters beside it its group (cars that share a letter cannot be told "
                          "apart).")
               .arg(count(level)) +
           QStringLiteral("</p>\n");
}

QString chartSection(const ReportImage &chart)
{
    return QStringLiteral("<h2>") + ReportText::tr("Chart") + QStringLiteral("</h2>\n") +
           figureHtml(chart, ReportText::tr("Chart of every car's scores")) +
           QStringLiteral("<p>") +
           ReportText::tr("Each car's score on the six criteria and its total score, from 1 "
                          "to 9 (higher is better). The whisker on each bar is its 95 % "
                          "interval.") +
           QStringLiteral("</p>\n");
}

QString carsSection(const ReportSource &source, int width)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    const int level = qRound(analysis.level * 100);
    // The alignment string "rlrrlr" sets the Car and Group columns to the left and the figures to
    // the right. Neither table has a wrap column.
    Table cars({ReportText::tr("Rank"), ReportText::tr("Car"), ReportText::tr("Total score"),
                ReportText::tr("%1 % interval").arg(count(level)), ReportText::tr("Group"),
                ReportText::tr("Listeners")},
               QStringLiteral("rlrrlr"));
    QStringList criteriaHeading{ReportText::tr("Car")};
    for (int k = 1; k <= session.nCriteria(); ++k)
        criteriaHeading << translatedCoreText(kelvra::CriterionPhrase(session.criterionName(k)));
    Table criteria(criteriaHeading, QStringLiteral("l"));
    // Rows follow the ranking. analysis.cars is indexed by car − 1 because car numbers start at 1.
    for (const int car : analysis.ranking) {
        const kelvra::CarAnalysis &row = analysis.cars.at(std::size_t(car - 1));
        // A car without data shows "no data" in place of its group letters.
        cars.row({count(row.rank), carName(session, car),
                  score(double(source.scores->carTotal(car)), sep), interval(row.total.ci, sep),
                  row.noData ? ReportText::tr("no data") : fromUtf8(row.group),
                  count(row.total.listeners)});
        QStringList cells{carName(session, car)};
        for (int k = 1; k <= session.nCriteria(); ++k) {
            const kelvra::Estimate &estimate = row.scores.at(std::size_t(k - 1));
            // Each criterion cell reads as the score followed by its interval in brackets, for
            // example "6.20 (5.10 – 7.30)".
            cells << score(double(source.scores->carScore(car, k)), sep) + QStringLiteral(" (") +
                         interval(estimate.ci, sep) + QLatin1Char(')');
        }
        criteria.row(cells);
    }
    return QStringLiteral("<h2>") + ReportText::tr("Cars") + QStringLiteral("</h2>\n<p>") +
           ReportText::tr("Sorted by total score. Cars that share a group letter cannot be told "
                          "apart; the listeners are those whose answers count for the car. A "
                          "dash stands for an interval that too few listeners leave unknown.") +
           QStringLiteral("</p>\n") + cars.html(width) + QStringLiteral("<h3>") +
           ReportText::tr("Scores by criterion") + QStringLiteral("</h3>\n<p>") +
           ReportText::tr("Each score with its %1 % interval in brackets.").arg(count(level)) +
           QStringLiteral("</p>\n") + criteria.html(width);
}

QString decisionText(const kelvra::Session &session, const kelvra::Comparison &pair)
{
    if (pair.decision == kelvra::Decision::ABetter)
        return ReportText::tr("%1 better").arg(carName(session, pair.a));
    if (pair.decision == kelvra::Decision::BBetter)
        return ReportText::tr("%1 better").arg(carName(session, pair.b));
    return ReportText::tr("no clear difference");
}

QString comparisonList(const ReportSource &source, int width)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    // Column 7, the decision, is the one wrapped column. The pattern "llrrrrll" keeps names and
    // words to the left.
    Table table({ReportText::tr("Car A"), ReportText::tr("Car B"),
                 ReportText::tr("Difference (A − B)"),
                 ReportText::tr("%1 % interval").arg(count(qRound(analysis.level * 100))),
                 ReportText::tr("p"), ReportText::tr("p (Holm)"), ReportText::tr("Survives Holm"),
                 ReportText::tr("Decision")},
                QStringLiteral("llrrrrll"), 7);
    for (const kelvra::Comparison &pair : analysis.comparisons) {
        // Pairs not compared are left out, because a car without data is in none of them.
        if (!pair.compared)
            continue;
        table.row({carName(session, pair.a), carName(session, pair.b), score(pair.difference, sep),
                   interval(pair.ci, sep), probability(pair.p, sep), probability(pair.pHolm, sep),
                   pair.survivesHolm ? ReportText::tr("yes") : ReportText::tr("no"),
                   decisionText(session, pair)});
    }
    return QStringLiteral("<p>") +
           ReportText::tr("Every pair of cars, the difference of their total scores with its "
                          "paired interval and p for that pair alone (the interval leaves out 0 "
                          "exactly when p is below 0.05); the decision, after Holm's correction, "
                          "holds for all pairs together.") +
           QStringLiteral("</p>\n") + table.html(width);
}

// Every pair in one page's square: the rows and the columns are the cars in
// the order of their ranking, so that the clear differences gather in a
// corner; a row's car is compared with the column's.
QString comparisonMatrix(const ReportSource &source, int width)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    // Columns are headed by car numbers in ranking order, so the carKey above the table explains
    // them.
    QStringList heading{ReportText::tr("Car")};
    for (const int car : analysis.ranking)
        heading << count(car);
    Table table(heading, QStringLiteral("l"));
    for (const int row : analysis.ranking) {
        const QString name = QStringLiteral("%1\u00a0%2").arg(count(row), carName(session, row));
        QStringList plain{name};
        QStringList cells{escaped(name)};
        for (const int column : analysis.ranking) {
            // A pair is stored once, in either order, so both orders are searched.
            const auto pair = std::find_if(
                analysis.comparisons.begin(), analysis.comparisons.end(), [&](const auto &p) {
                    return (p.a == row && p.b == column) || (p.a == column && p.b == row);
                });
            // The diagonal, a missing pair and an uncompared pair all leave an empty cell.
            if (row == column || pair == analysis.comparisons.end() || !pair->compared) {
                plain << QString();
                cells << QString();
                continue;
            }
            const bool rowIsA = pair->a == row;
            // The sign follows the row. If pair a=3, b=1 has difference 0.8, the cell at row 1,
            // column 3 shows −0.80 and the cell at row 3, column 1 shows 0.80.
            const QString difference = score(rowIsA ? pair->difference : -pair->difference, sep);
            plain << difference;
            // The <b> prefix both marks a clear difference and makes Table measure that cell in
            // bold.
            cells << (pair->decision == kelvra::Decision::NoClearDifference
                          ? difference
                          : QStringLiteral("<b>") + difference + QStringLiteral("</b>"));
        }
        // markedRow is used because the cells are already HTML; the plain list gives their widths.
        table.markedRow(plain, cells);
    }
    return QStringLiteral("<p>") +
           ReportText::tr("Every pair of cars: the difference of the row's total score minus the "
                          "column's. A difference in bold is clear after Holm's correction, "
                          "which holds for all pairs together: above 0 the row's car is better, "
                          "below 0 the column's; the others are no clear difference. Every "
                          "pair's interval and p: kelvra --compare FILE.") +
           QStringLiteral("</p>\n") + carKey(session) + table.html(width);
}

QString comparisonsSection(const ReportSource &source, int width)
{
    const kelvra::Analysis &analysis = *source.analysis;
    const QString html =
        QStringLiteral("<h2>") + ReportText::tr("Comparisons") + QStringLiteral("</h2>\n");
    // With no comparisons at all there is a single car. With comparisons but none compared, fewer
    // than two cars have data.
    if (analysis.comparisons.empty())
        return html + QStringLiteral("<p>") + ReportText::tr("One car: nothing to compare.") +
               QStringLiteral("</p>\n");
    if (std::none_of(analysis.comparisons.begin(), analysis.comparisons.end(),
                     [](const auto &pair) { return pair.compared; }))
        return html + QStringLiteral("<p>") +
               ReportText::tr("Fewer than two cars with data: nothing to compare.") +
               QStringLiteral("</p>\n");
    // Up to kReportListedComparisonsCars cars every pair gets its own row; beyond that the square
    // matrix keeps the section to one table.
    return html + (source.session->nCars() <= kReportListedComparisonsCars
                       ? comparisonList(source, width)
                       : comparisonMatrix(source, width));
}

QString reasonsText(const kelvra::ListenerAnalysis &listener)
{
    QStringList reasons;
    for (const kelvra::ListenerReason reason : listener.reasons)
        reasons << translatedCoreText(kelvra::Phrase("ListenerReason", kelvra::ReasonText(reason)));
    return reasons.join(QStringLiteral(", "));
}

QString listenersSection(const ReportSource &source, int width)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    // The threshold is shown with one decimal, in both the text and the method section.
    const QString threshold = figure(analysis.flagThreshold, "0.0", sep);
    QString html = QStringLiteral("<h2>") + ReportText::tr("Listeners") +
                   QStringLiteral("</h2>\n<p>") +
                   ReportText::tr("Each subject's consistency weight for every car (0 to 5; 5 "
                                  "when the overall judgement agrees with the other criteria), "
                                  "its mean, and the reasons it is flagged: random-like or "
                                  "reversed answers against the rest of the panel, no "
                                  "discrimination between the cars, an overall question "
                                  "inconsistent with the others (or a mean weight below %1) or "
                                  "left blank.")
                       .arg(threshold) +
                   QStringLiteral("</p>\n");
    int flagged = 0;
    for (const kelvra::ListenerAnalysis &listener : analysis.listeners)
        flagged += listener.flagged ? 1 : 0;
    // Every listener is listed when there are at most kReportListedListeners. Otherwise only
    // flagged ones are listed, at most kReportListedFlagged, with a line saying so.
    const bool all = analysis.listeners.size() <= std::size_t(kReportListedListeners);
    if (!all)
        html += QStringLiteral("<p>") +
                ReportText::tr("%1 listeners in all, %2 of them flagged. Listed: the flagged "
                               "ones%3. Every listener: kelvra --listeners FILE.")
                    .arg(count(qsizetype(analysis.listeners.size())), count(flagged),
                         flagged > kReportListedFlagged
                             ? ReportText::tr(", the first %1").arg(count(kReportListedFlagged))
                             : QString()) +
                QStringLiteral("</p>\n");
    // Up to kNamedCarColumns cars head their columns by name; beyond that they are numbered and
    // carKey explains the numbers.
    const bool named = session.nCars() <= kNamedCarColumns;
    if (!named)
        html += carKey(session);
    QStringList heading{ReportText::tr("Subject"), ReportText::tr("Name")};
    for (int c = 1; c <= session.nCars(); ++c)
        heading << (named ? carName(session, c) : count(c));
    heading << ReportText::tr("Mean weight") << ReportText::tr("Complete cars")
            << ReportText::tr("Flag");
    // The heading is 2 + nCars + 3 cells long. With 4 cars it has 9 cells and the alignment string
    // is "rl" + six 'r' + "l", so only Name and Flag sit to the left. The last column, Flag, is
    // the one that wraps.
    Table table(heading,
                QStringLiteral("rl") + QString(heading.size() - 3, QLatin1Char('r')) +
                    QLatin1Char('l'),
                int(heading.size() - 1));
    int listed = 0;
    // The cap depends on the mode, so the loop below stops at whichever limit applies.
    const int most = all ? kReportListedListeners : kReportListedFlagged;
    for (const kelvra::ListenerAnalysis &listener : analysis.listeners) {
        if (listed == most)
            break;
        if (!all && !listener.flagged)
            continue;
        ++listed;
        QStringList cells{count(listener.subject), fromUtf8(listener.name)};
        // A missing weight or mean shows as an en dash, as an unknown interval does.
        for (const std::optional<double> &weight : listener.weights)
            cells << (weight ? figure(*weight, "0.00", sep) : QStringLiteral("–"));
        cells << (listener.meanWeight ? figure(*listener.meanWeight, "0.00", sep)
                                      : QStringLiteral("–"))
              << count(listener.completeCells)
              << (listener.flagged ? reasonsText(listener) : QString());
        table.row(cells);
    }
    return html + table.html(width);
}

QString methodSection(const ReportSource &source)
{
    const kelvra::Session &session = *source.session;
    const kelvra::Analysis &analysis = *source.analysis;
    const QString &sep = source.decimalSeparator;
    QStringList weights;
    for (int k = 1; k <= session.nCriteria(); ++k)
        weights << QStringLiteral("%1 %2").arg(
            translatedCoreText(kelvra::CriterionPhrase(session.criterionName(k))),
            figure(double(session.criterionWeight(k)), "0.00", sep));
    // Holm's family: the pairs compared (a car with no data is in none).
    const auto pairs =
        qsizetype(std::count_if(analysis.comparisons.begin(), analysis.comparisons.end(),
                                [](const auto &pair) { return pair.compared; }));
    // The text changes with the number of pairs: none, the one pair, or all N pairs.
    const QString comparisons =
        pairs == 0 ? ReportText::tr("Comparisons: none, with fewer than two cars with data.")
                   : ReportText::tr("Comparisons: the difference of two cars' totals in the same "
                                    "resamples (paired: every listener hears every car); its "
                                    "interval and two-sided p from the same Student's t. "
                                    "Correction: Holm's, over %1, at "
                                    "a family level of %2 %.")
                         .arg(pairs == 1 ? ReportText::tr("the one pair")
                                         : ReportText::tr("all %1 pairs").arg(count(pairs)),
                              count(qRound(analysis.familyAlpha * 100)));
    const QString level = count(qRound(analysis.level * 100));
    // The seed is told by what it does: the same file gives the same report.
    const QString intervals =
        analysis.method == kelvra::IntervalMethod::Bootstrap
            ? ReportText::tr("Intervals: %1 % Student's t intervals, each score plus or minus "
                             "t times its standard error from a bootstrap over the listeners: "
                             "%2 resamples drawn with a fixed seed, so that the same response "
                             "file always gives the same report.")
                  .arg(level, count(analysis.resamples))
            : ReportText::tr("Intervals: %1 % Student's t intervals, each score plus or minus "
                             "t times its standard error from the linearisation of its ratio, "
                             "used above %2 listeners.")
                  .arg(level, count(kelvra::AnalysisOptions::kLinearisedAbove));
    // The criterion list and both method texts are escaped because criterion names and
    // translations may hold characters that are special in HTML.
    return QStringLiteral("<h2>") + ReportText::tr("Method") + QStringLiteral("</h2>\n<p>") +
           ReportText::tr(
               "Scores: each answer counts as a value from 1 to 5, the better pole being 5; "
               "means are mapped onto 1 to 9. A car's score on a criterion is the mean of its "
               "answers weighted by the listeners' consistency weights; its total score also "
               "weighs each criterion. Criterion weights: %1.")
               .arg(escaped(weights.join(QStringLiteral(", ")))) +
           QStringLiteral("</p>\n<p>") +
           ReportText::tr(
               "Consistency weights: 5 minus the distance between a listener's overall "
               "judgement of a car (the last criterion) and the weighted mean of the same "
               "listener's answers on the other criteria. A listener is flagged, with its reason, "
               "when its answers follow the rest of the panel no better than chance or "
               "reversed, do not tell the cars apart, or when its overall judgement fits the "
               "others better with its poles swapped, its mean weight is below %1, or it was "
               "left blank.")
               .arg(figure(analysis.flagThreshold, "0.0", sep)) +
           QStringLiteral("</p>\n<p>") + escaped(intervals) + QStringLiteral("</p>\n<p>") +
           escaped(comparisons) + QStringLiteral("</p>\n");
}

} // namespace

bool reportNeedsLandscape(const ReportSource &source)
{
    // For example, 9 cars give landscape pages and 8 give portrait.
    return source.session->nCars() > kUprightCars;
}

QString reportCarName(const kelvra::Session &session, int car)
{
    // Blanks around the name are trimmed, and an empty name falls back to "Car N" so that no cell
    // is left blank.
    const QString name = fromUtf8(kelvra::WithoutBlanksAround(session.carName(car)));
    return name.isEmpty() ? ReportText::tr("Car %1").arg(count(car)) : name;
}

QString reportTitle(const ReportSource &source)
{
    // An empty site gives the bare title; otherwise the site follows a colon.
    return source.site.isEmpty() ? ReportText::tr("Listening test results")
                                 : ReportText::tr("Listening test results: %1").arg(source.site);
}

QString reportHtml(const ReportSource &source, const ReportImage &overview,
                   const ReportImage &chart, int width)
{
    // Only the tabular sections take the width; the figures keep their own sizes.
    return headerSection(source) + overviewSection(source, overview) + chartSection(chart) +
           carsSection(source, width) + comparisonsSection(source, width) +
           listenersSection(source, width) + methodSection(source);
}
