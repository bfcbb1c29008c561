#pragma once

// The report handed to people who never open the program: the session's
// header, an overview of the cars ranked with their intervals and groups,
// the chart with its intervals, the cars, the comparisons (a list of every
// pair up to six cars, a matrix past them), the listeners and how it was
// all computed, as a PDF (vector text and figures, A4 or Letter from the
// locale, landscape where the cars need it, headings kept with their text)
// or as one self-contained HTML file (the figures inline as SVG data: URIs).
// The results window and the command line write the same report from the
// same source.
//
// May call: the core's score table and numbers, the analysis, ui/chart (the
// results' chart, drawn offscreen, and the overview), ui/kit's
// writeOutputFile and paper of the locale, Qt.
// Must not touch: the Session (it is only read), the windows (ui/results
// calls the report, never the other way), the DialogService (the caller
// asks and tells).

#include "analysis/analysis.h"

#include <QDateTime>
#include <QString>

#include <string>

namespace kelvra {
class Session;
struct Scores;
} // namespace kelvra

// What a report is made of. The session, its scores and their analysis are
// only read and must outlive the writing.
struct ReportSource
{
    const kelvra::Session *session = nullptr;
    const kelvra::Scores *scores = nullptr;
    const kelvra::Analysis *analysis = nullptr;
    QString site;
    QString date;
    QString responseFile; // as the reader should see it: the name alone
    QDateTime made;
    QString version;
    QString decimalSeparator = QStringLiteral(".");
};

enum class ReportFormat { Pdf, Html };

// PDF unless the name ends in .html or .htm (in any case).
ReportFormat reportFormatOf(const std::string &fileName);

// Writes the report whole or not at all (writeOutputFile: a temporary file,
// every write checked, synced and renamed over the target); on failure,
// nothing is left at the target and the reason is put in error. fileName is
// the name as the system spells it (QFile::encodeName); a name that leads
// to anything but a file of the report's kind is refused (see
// CheckOutputTarget). Needs a QApplication: the chart is a widget, drawn
// offscreen.
bool writeReport(const std::string &fileName, const ReportSource &source, QString *error);
