#pragma once

class QIODevice;
struct ReportSource;

// The report as a PDF: the report's HTML laid out in pages of the locale's
// paper (landscape where the cars need it), headings kept with their text,
// the figures painted as vectors in their places, a footer on every page.
// False when the drawing failed.
bool paintReportPdf(QIODevice &device, const ReportSource &source);

// The width of the PDF's text in the layout's pixels (96 to the inch), which
// the HTML's tables are measured to fit as well.
int reportTextWidth(const ReportSource &source);
