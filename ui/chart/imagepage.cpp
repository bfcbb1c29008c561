/*
 * Draws a widget onto a paged device, scaled to fit the printable area, and uses that to write a
 * PDF file.
 */
#include "ui/chart/imagepage.h"

#include "ui/kit/pagesize.h"
#include "ui/kit/writeoutput.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <algorithm>

bool paintWidgetOnPage(QPagedPaintDevice &device, QWidget &widget)
{
    const QSize size = widget.size();
    // The orientation is set before painting begins, so the page layout read below already
    // reflects it.
    device.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the corner of the printable area.
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QSizeF scaled = QSizeF(size);
    scaled.scale(QSizeF(area.size()), Qt::KeepAspectRatio);
    // The aspect is kept, so the width ratio gives the factor; a zero-width widget divides by 1.
    const double factor = scaled.width() / std::max(size.width(), 1);
    // The space left over is split evenly on each side to centre the drawing.
    painter.translate((area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2);
    painter.scale(factor, factor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    widget.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

bool writeWidgetPdf(const std::string &fileName, QWidget &widget, QString *error)
{
    // The lambda draws the page into the file that writeOutputFile opens; if it returns false, the
    // given reason is reported.
    return writeOutputFile(
        fileName, {"pdf"},
        [&widget](QIODevice &file) {
            QPdfWriter pdf(&file);
            pdf.setCreator(QStringLiteral("Kelvra"));
            pdf.setTitle(QCoreApplication::translate("ResultsWindow", "Kelvra results"));
            pdf.setPageSize(pageSizeOfLocale());
            pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            return paintWidgetOnPage(pdf, widget);
        },
        QCoreApplication::translate("ResultsWindow", "the page could not be drawn"), error);
}
