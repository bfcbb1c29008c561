#pragma once

#include <string>

class QPagedPaintDevice;
class QString;
class QWidget;

// A widget drawn onto one page at the device's own resolution (not an image
// of the screen scaled up), filling the printable area with its aspect kept
// and centred on it; the page is turned to landscape when the widget is
// wider than high. False when the device cannot be painted on.
bool paintWidgetOnPage(QPagedPaintDevice &device, QWidget &widget);

// The same page as a PDF file on the locale's paper, written in full or not
// at all (writeOutputFile); on failure the reason is put in error. fileName
// is the name as the system spells it (QFile::encodeName).
bool writeWidgetPdf(const std::string &fileName, QWidget &widget, QString *error);
