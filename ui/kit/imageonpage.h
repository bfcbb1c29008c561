#pragma once

class QImage;
class QPagedPaintDevice;

// An image on one page, scaled to fill the printable area with its aspect
// kept and centred on it; the page is turned to landscape when the image is
// wider than high. False when the device cannot be painted on. The printer's
// door (QtDialogService) and the page saved as a PDF file draw the same page.
bool paintImageOnPage(QPagedPaintDevice &device, const QImage &image);
