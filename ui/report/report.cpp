#include "ui/report/report.h"

#include "ui/kit/outputfile.h"
#include "ui/report/reportchart.h"
#include "ui/report/reportcontent.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// The text is laid out at the resolution of a screen and scaled onto the
// page, so that the HTML's pixel sizes (padding, borders, the chart's
// width) mean the same on paper as in a browser.
constexpr int kLayoutDpi = 96;
constexpr qreal kPointsPerInch = 72;

const QString kStyle =
    QStringLiteral("body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; }\n"
                   "h1 { font-size: 15pt; }\n"
                   "h2 { font-size: 12pt; margin-top: 14px; }\n"
                   "h3 { font-size: 10pt; }\n"
                   "th { background-color: #e6e6e6; }\n"
                   "table { border-collapse: collapse; }\n"
                   "table.compact { font-size: 7pt; }\n");

QString title(const ReportSource &source)
{
    return source.site.isEmpty() ? QStringLiteral("Listening test results")
                                 : QStringLiteral("Listening test results: %1").arg(source.site);
}

QPageSize pageSizeOfLocale()
{
    // Letter where the locale measures in inches (the United States and the
    // places that follow them), A4 elsewhere.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

bool paintPdf(QIODevice &device, const ReportSource &source)
{
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Kelvra"));
    pdf.setTitle(title(source));
    pdf.setPageLayout(
        QPageLayout(pageSizeOfLocale(),
                    reportNeedsLandscape(source) ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
    const QRectF area = pdf.pageLayout().paintRect(QPageLayout::Point);
    const qreal toLayout = kLayoutDpi / kPointsPerInch;
    const QSizeF page(area.width() * toLayout, area.height() * toLayout);

    // Font sizes in points become pixels at the layout's resolution.
    QImage metrics(1, 1, QImage::Format_ARGB32_Premultiplied);
    metrics.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    metrics.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&metrics);
    document.setDefaultStyleSheet(kStyle);
    const int chartWidth = int(page.width()) - 8;
    const int chartHeight = std::min(int(chartWidth * 0.55), int(page.height() * 0.55));
    const QImage chart = reportChartImage(source, QSize(chartWidth, chartHeight));
    const QUrl chartName(QStringLiteral("kelvra-chart.png"));
    document.addResource(QTextDocument::ImageResource, chartName, chart);
    document.setHtml(reportHtml(source, chartName.toString(), chartWidth));

    // In pixels of the layout: the painter is scaled from them to the page.
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPixelSize(qRound(7 * kLayoutDpi / kPointsPerInch));
    const qreal footerHeight = QFontMetricsF(footerFont, &metrics).height() * 2;
    const qreal bodyHeight = page.height() - footerHeight;
    document.setPageSize(QSizeF(page.width(), bodyHeight));

    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const qreal scale = pdf.resolution() / qreal(kLayoutDpi);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !pdf.newPage())
            return false;
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        painter.translate(0, -i * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * bodyHeight, page.width(), bodyHeight);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // The footer says whose pages these are, should they come apart.
        painter.setFont(footerFont);
        painter.setPen(Qt::darkGray);
        const QRectF footer(0, bodyHeight, page.width(), footerHeight);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("%1 · %2").arg(title(source), source.responseFile));
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages));
        painter.restore();
    }
    return painter.end();
}

QByteArray html(const ReportSource &source)
{
    constexpr int kChartWidth = 960;
    const QImage chart = reportChartImage(source, QSize(kChartWidth, kChartWidth / 2));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    chart.save(&buffer, "PNG");
    const QString chartUri =
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
                           "charset=\"utf-8\">\n<title>%1</title>\n<style>\n%2"
                           "img { max-width: 100%; height: auto; }\n"
                           "td, th { padding: 2px 4px; }\n"
                           "</style>\n</head>\n<body>\n")
                .arg(title(source).toHtmlEscaped(), kStyle) +
            reportHtml(source, chartUri, kChartWidth) + QStringLiteral("</body>\n</html>\n"))
        .toUtf8();
}

} // namespace

ReportFormat reportFormatOf(const std::string &fileName)
{
    const QString suffix =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm") ? ReportFormat::Html
                                                                             : ReportFormat::Pdf;
}

bool writeReport(const std::string &fileName, const ReportSource &source, QString *error)
{
    const ReportFormat format = reportFormatOf(fileName);
    OutputFile file(fileName, format == ReportFormat::Html ? std::vector<std::string>{"html", "htm"}
                                                           : std::vector<std::string>{"pdf"});
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool drawn = true;
    if (format == ReportFormat::Html)
        file.write(html(source));
    else
        drawn = paintPdf(file, source);
    // A failed write shows at the commit, which then leaves nothing behind;
    // a drawing that failed by itself must not be put in place either.
    if (!drawn) {
        *error = file.errorString().isEmpty() ? QStringLiteral("the report could not be drawn")
                                              : file.errorString();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
