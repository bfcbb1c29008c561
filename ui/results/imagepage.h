#pragma once

#include <string>

class QImage;
class QPagedPaintDevice;
class QString;

// An image on one page, scaled to fill the printable area with its aspect
// kept and centred on it; the page is turned to landscape when the image is
// wider than high. False when the device cannot be painted on.
bool paintImageOnPage(QPagedPaintDevice &device, const QImage &image);

// The same page as a PDF file, written in full or not at all (OutputFile);
// on failure the reason is put in error. fileName is the name as the
// system spells it (QFile::encodeName).
bool writeImagePdf(const std::string &fileName, const QImage &image, QString *error);
