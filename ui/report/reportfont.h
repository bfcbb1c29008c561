#pragma once

#include <QFont>

// The report's one type scale, in points: the title, a section's heading,
// the running text (and a subsection's heading, in bold), and the tables,
// figures and page footers.
enum class ReportType { Title, Section, Body, Table };

qreal reportPointSize(ReportType type);

// The report's font at a size of its scale, sized in the layout's pixels
// (96 to the inch), as the PDF and the SVG figures are drawn in them.
QFont reportFont(ReportType type);

// The style sheet both the PDF's document and the browser read: the same
// scale.
QString reportStyle();
