#include "ui/chart/imagepage.h"

#include "ui/kit/imageonpage.h"
#include "ui/kit/outputfile.h"

#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

bool writeImagePdf(const std::string &fileName, const QImage &image, QString *error)
{
    OutputFile file(fileName, {"pdf"});
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Kelvra"));
        pdf.setTitle(QStringLiteral("Kelvra results"));
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        drawn = paintImageOnPage(pdf, image);
    }
    // A failed write shows at the commit, which then leaves nothing behind.
    if (!drawn) {
        *error = file.errorString().isEmpty() ? QStringLiteral("the page could not be drawn")
                                              : file.errorString();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
