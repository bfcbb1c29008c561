#pragma once

#include <QSize>
#include <QString>

namespace kelvra {
class Session;
}
struct ReportSource;

// A figure of the report as the HTML shows it: its source (a data: URI in
// the browser's file, a name the PDF's document swaps for a painted object)
// and its size in the layout's pixels.
struct ReportImage
{
    QString source;
    QSize size;
};

// The report's text as HTML that both Qt's text document (for the PDF) and a
// browser read: the header, the overview, the chart, the cars, the
// comparisons, the listeners and the method, in that order. Every table's
// heading row is marked as such, so a table that breaks across pages repeats
// it. The tables' columns are measured to fit width (the layout's pixels)
// without breaking a word.
QString reportHtml(const ReportSource &source, const ReportImage &overview,
                   const ReportImage &chart, int width);

// The listener table lists every listener up to this many; beyond, only the
// flagged ones (at most kReportListedFlagged), and says so: a table of thousands of rows
// is not read, and --listeners prints them all.
inline constexpr int kReportListedListeners = 300;
// Of a larger panel, the flagged listeners listed at most: a table's rows are
// what the report's layout spends its time on.
inline constexpr int kReportListedFlagged = 50;
// Up to this many cars the comparisons are a list with every pair's interval
// and p; past it, a matrix of the differences, which fits a page where the
// list would take several.
inline constexpr int kReportListedComparisonsCars = 6;

// More cars than fit side by side in the listener table on an upright page.
bool reportNeedsLandscape(const ReportSource &source);

// The report's title, with the site where there is one.
QString reportTitle(const ReportSource &source);

// A car's name as a reader knows it: without the blanks around it, or its
// number when it was left blank.
QString reportCarName(const kelvra::Session &session, int car);
