/*
 * Writes the report to a file as either a PDF or one HTML page. writeReport picks the format from
 * the file's suffix and hands a writer callback to writeOutputFile. The PDF path goes through
 * paintReportPdf. The HTML path builds the page in html(): it paints the overview plot and the
 * results chart into SVG, embeds them as base64 data URIs, and wraps reportHtml's sections in a
 * page with its own styles and print rules.
 */
#include "ui/report/report.h"
#include "model/scoretable.h"
#include "ui/chart/forestplot.h"

#include "ui/kit/writeoutput.h"
#include "ui/report/reportchart.h"
#include "ui/report/reportcontent.h"
#include "ui/report/reportfont.h"
#include "ui/report/reportpdf.h"
#include "ui/report/reporttext.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <functional>

namespace {

// Both figures are 960 layout pixels wide. The chart's height is half that, 480.
constexpr int kFigureWidth = 960;
// The SVG's units are the layout's pixels, as in the PDF.
constexpr int kSvgDpi = 96;

// A figure as an SVG in a data: URI, so that the HTML stays one file and
// the figure stays sharp at any zoom.
QString svgUri(QSize size, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // The generator writes into an in-memory byte array. painter.end() must come before the
    // encoding so that the SVG is complete when it is turned into base64.
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one SVG unit equal one layout pixel at 96 dpi.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kSvgDpi);
    QPainter painter(&generator);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64());
}

QByteArray html(const ReportSource &source)
{
    const ForestPlot overview =
        ForestPlot::of(kelvra::MakeScoreTable(*source.session, *source.scores), *source.analysis,
                       source.decimalSeparator);
    const QFont overviewFont = reportFont(ReportType::Table);
    // The 1×1 image serves only as a paint device for measuring, set to 96 dpi so that the plot's
    // font metrics match the SVG's resolution. 96 / 0.0254 is about 3779.5, which rounds to 3780
    // dots per metre.
    QImage metrics(1, 1, QImage::Format_ARGB32_Premultiplied);
    metrics.setDotsPerMeterX(qRound(kSvgDpi / 0.0254));
    metrics.setDotsPerMeterY(qRound(kSvgDpi / 0.0254));
    // The overview's height is the plot's minimum height for the table font, rounded up so that no
    // row is cut off.
    const QSize overviewSize(kFigureWidth,
                             int(std::ceil(overview.minimumSize(overviewFont, &metrics).height())));
    const QSize chartSize(kFigureWidth, kFigureWidth / 2);
    const ReportImage overviewImage{
        svgUri(overviewSize,
               [&overview, &overviewFont](QPainter &painter, const QRectF &area) {
                   overview.paint(painter, area, overviewFont);
               }),
        overviewSize};
    // The chart is drawn through the lambda when svgUri paints it; source must stay alive until
    // then, which it does, since the call is synchronous.
    const ReportImage chartImage{svgUri(chartSize,
                                        [&source](QPainter &painter, const QRectF &area) {
                                            paintReportChart(painter, area, source);
                                        }),
                                 chartSize};
    // A browser's page: the figures shrink with a narrow window, a wide
    // table scrolls within its own box rather than the page, and printed,
    // the page turns where the cars need it and keeps each heading with its
    // text.
    const QString page =
        reportNeedsLandscape(source) ? QStringLiteral("landscape") : QStringLiteral("portrait");
    // %1 is the escaped title, %2 the shared report style and %3 the page orientation. The body
    // that follows comes from reportHtml at the report's text width.
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
                           "charset=\"utf-8\">\n<meta name=\"viewport\" "
                           "content=\"width=device-width\">\n<title>%1</title>\n<style>\n%2"
                           "img { max-width: 100%; height: auto; }\n"
                           "td, th { padding: 2px 4px; }\n"
                           "td.figure { white-space: nowrap; }\n"
                           "th { vertical-align: bottom; }\n"
                           "h1, h2, h3 { break-after: avoid; page-break-after: avoid; }\n"
                           "tr, p.figure { break-inside: avoid; page-break-inside: avoid; }\n"
                           "table.data { max-width: 100%; }\n"
                           "@page { size: %3; margin: 12mm; }\n"
                           "</style>\n</head>\n<body>\n")
                .arg(reportTitle(source).toHtmlEscaped(), reportStyle(), page) +
            reportHtml(source, overviewImage, chartImage, reportTextWidth(source)) +
            QStringLiteral("</body>\n</html>\n"))
        .toUtf8();
}

} // namespace

ReportFormat reportFormatOf(const std::string &fileName)
{
    // The name is decoded as the system spells it and its suffix is lowercased. For example,
    // "Report.HTM" gives Html, while "report.txt" or a name with no suffix gives Pdf.
    const QString suffix =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm") ? ReportFormat::Html
                                                                             : ReportFormat::Pdf;
}

bool writeReport(const std::string &fileName, const ReportSource &source, QString *error)
{
    // The suffixes passed to writeOutputFile match the chosen format, so a target named for the
    // other format is refused.
    const bool asHtml = reportFormatOf(fileName) == ReportFormat::Html;
    return writeOutputFile(
        fileName,
        asHtml ? std::vector<std::string>{"html", "htm"} : std::vector<std::string>{"pdf"},
        [asHtml, &source](QIODevice &file) {
            // A false from the painter makes writeOutputFile fail with the "could not be drawn"
            // text as its error.
            if (!asHtml)
                return paintReportPdf(file, source);
            file.write(html(source));
            return true;
        },
        ReportText::tr("the report could not be drawn"), error);
}
