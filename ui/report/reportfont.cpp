/*
 * Holds the report's type scale as point sizes in one place. Both a pixel-sized QFont and the CSS
 * style sheet derive from it, so the PDF, the figures and the browser use the same sizes.
 */
#include "ui/report/reportfont.h"

#include <QString>

namespace {

constexpr qreal kLayoutDpi = 96;
constexpr qreal kPointsPerInch = 72;

} // namespace

qreal reportPointSize(ReportType type)
{
    switch (type) {
    case ReportType::Title:
        return 16;
    case ReportType::Section:
        return 12;
    case ReportType::Body:
        return 9;
    case ReportType::Table:
        break;
    }
    // Table, and any other value, gets 8 points.
    return 8;
}

QFont reportFont(ReportType type)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Points become layout pixels at 96 per inch: Body 9 × 96 / 72 = 12 px, and Table 8 gives
    // 10.67, rounded to 11.
    font.setPixelSize(qRound(reportPointSize(type) * kLayoutDpi / kPointsPerInch));
    return font;
}

QString reportStyle()
{
    // %1 is used twice, so h3 has the body size.
    return QStringLiteral("body { font-family: 'DejaVu Sans', sans-serif; font-size: %1pt; }\n"
                          "h1 { font-size: %2pt; }\n"
                          "h2 { font-size: %3pt; margin-top: 14px; }\n"
                          "h3 { font-size: %1pt; }\n"
                          "th { background-color: #e6e6e6; }\n"
                          "table { border-collapse: collapse; }\n"
                          "table.data { font-size: %4pt; margin-bottom: 6px; }\n")
        .arg(reportPointSize(ReportType::Body))
        .arg(reportPointSize(ReportType::Title))
        .arg(reportPointSize(ReportType::Section))
        .arg(reportPointSize(ReportType::Table));
}
