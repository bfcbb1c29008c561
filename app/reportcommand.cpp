/*
 * Runs --report without windows. It loads the response file, computes its scores and analysis, and
 * passes them to writeReport along with the file's header, the current time, the version and the
 * system's decimal point. Returns 0, or 1 after writing the reason to err.
 */
#include "app/reportcommand.h"

#include "analysis/analysis.h"
#include "app/batch.h"
#include "model/scoring.h"
#include "model/session.h"
#include "ui/report/report.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

int RunReport(const std::string &file, const std::string &outputName, std::ostream &err)
{
    kelvra::Session session;
    kelvra::FileHeader header;
    std::string error, notice;
    if (!kelvra::LoadForOutput(file, session, error, notice, &header)) {
        err << "kelvra: " << error << '\n';
        return 1;
    }
    // A notice does not stop the report; it goes to err after the file name.
    if (!notice.empty())
        err << "kelvra: " << file << ": " << notice << '\n';
    const kelvra::Scores scores = kelvra::ComputeScores(session);
    const kelvra::Analysis analysis = kelvra::Analyse(session, scores);

    // source only points at the locals above, so writeReport must run before they go out of scope.
    ReportSource source;
    source.session = &session;
    source.scores = &scores;
    source.analysis = &analysis;
    source.site = QString::fromStdString(header.site);
    source.date = QString::fromStdString(header.date);
    source.responseFile = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).fileName();
    source.made = QDateTime::currentDateTime();
    source.version = QCoreApplication::applicationVersion();
    source.decimalSeparator = QLocale::system().decimalPoint();
    QString reason;
    if (!writeReport(outputName, source, &reason)) {
        err << "kelvra: the report could not be written to " << outputName << ": "
            << reason.toStdString() << '\n';
        return 1;
    }
    return 0;
}
