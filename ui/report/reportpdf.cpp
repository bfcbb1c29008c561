#include "ui/report/reportpdf.h"

#include "model/scoretable.h"
#include "ui/chart/forestplot.h"
#include "ui/kit/pagesize.h"
#include "ui/report/report.h"
#include "ui/report/reportchart.h"
#include "ui/report/reportcontent.h"
#include "ui/report/reportfigureobject.h"
#include "ui/report/reportfont.h"
#include "ui/report/reportkeeptogether.h"
#include "ui/report/reporttext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace {

// The page is drawn in pixels of a screen's resolution, so that the HTML's
// pixel sizes (padding, borders, the figures' sizes) mean the same on paper
// as in a browser; the PDF keeps every shape and letter as a vector.
constexpr int kLayoutDpi = 96;

} // namespace

QPageLayout reportPageLayout(const ReportSource &source)
{
    return QPageLayout(pageSizeOfLocale(),
                       reportNeedsLandscape(source) ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait,
                       QMarginsF(15, 12, 15, 10), QPageLayout::Millimeter);
}

int reportTextWidth(const ReportSource &source)
{
    return reportPageLayout(source).paintRectPixels(kLayoutDpi).width();
}

bool paintReportPdf(QIODevice &device, const ReportSource &source)
{
    QPdfWriter pdf(&device);
    pdf.setCreator(QStringLiteral("Kelvra"));
    pdf.setTitle(reportTitle(source));
    pdf.setResolution(kLayoutDpi);
    pdf.setPageLayout(reportPageLayout(source));
    const QSizeF page = pdf.pageLayout().paintRectPixels(kLayoutDpi).size();

    // Font sizes in points become pixels at the layout's resolution.
    QImage metrics(1, 1, QImage::Format_ARGB32_Premultiplied);
    metrics.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    metrics.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    const QFont footerFont = reportFont(ReportType::Table);
    const qreal footerHeight = QFontMetricsF(footerFont).height() * 1.5;
    const qreal bodyHeight = page.height() - footerHeight;

    // The figures as wide as the text; the chart no taller than half a page,
    // so that its caption and the next heading share its page.
    const int width = int(page.width()) - 8;
    // The results window's overview, at the report's table size.
    const ForestPlot overview =
        ForestPlot::of(kelvra::MakeScoreTable(*source.session, *source.scores), *source.analysis,
                       source.decimalSeparator);
    const QFont overviewFont = reportFont(ReportType::Table);
    const QSize overviewSize(width,
                             int(std::ceil(overview.minimumSize(overviewFont, &metrics).height())));
    const QSize chartSize(width, std::min(int(width * 0.5), int(bodyHeight * 0.5)));
    ReportFigureObject figures;
    figures.add(QStringLiteral("kelvra-overview"), overviewSize,
                [&overview, &overviewFont](QPainter &painter, const QRectF &area) {
                    overview.paint(painter, area, overviewFont);
                });
    figures.add(QStringLiteral("kelvra-chart"), chartSize,
                [&source](QPainter &painter, const QRectF &area) {
                    paintReportChart(painter, area, source);
                });

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&metrics);
    document.setDefaultStyleSheet(reportStyle());
    // The images named are placeholders, swapped for the painted figures.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kelvra-overview")),
                         QImage(1, 1, QImage::Format_RGB32));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kelvra-chart")),
                         QImage(1, 1, QImage::Format_RGB32));
    document.setHtml(reportHtml(source, {QStringLiteral("kelvra-overview"), overviewSize},
                                {QStringLiteral("kelvra-chart"), chartSize}, width));
    figures.install(document);
    document.setPageSize(QSizeF(page.width(), bodyHeight));
    keepHeadingsWithText(document);
    // Laid out to the end: the layout draws nothing of a frame it has not
    // finished.
    document.documentLayout()->documentSize();

    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const int pages = document.pageCount();
    const QString footerLeft =
        QStringLiteral("%1 · %2").arg(reportTitle(source), source.responseFile);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !pdf.newPage())
            return false;
        painter.save();
        painter.translate(0, -i * bodyHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * bodyHeight, page.width(), bodyHeight);
        // A row the next page repeats is not drawn into the footer.
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // The footer says whose pages these are, should they come apart.
        painter.setFont(footerFont);
        painter.setPen(Qt::darkGray);
        const QRectF footer(0, bodyHeight, page.width(), footerHeight);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, footerLeft);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         ReportText::tr("Page %1 of %2")
                             .arg(QLocale().toString(i + 1), QLocale().toString(pages)));
    }
    return painter.end();
}
