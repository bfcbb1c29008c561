// How far the session is: every grid cell keeps the number of its answers
// (shown as a bar while it is partly done), the window keeps the totals, and
// the status line tells them with the file the session came from and writes.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/grid/cellgrid.h"
#include "ui/questionnaire/statusline.h"
#include "ui/questionnaire/yieldguard.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <span>
#include <vector>

namespace {

QString subjects(long long n)
{
    return n == 1 ? QuestionnaireWindow::tr("1 subject")
                  : QuestionnaireWindow::tr("%1 subjects").arg(n);
}

QString cars(long long n)
{
    return n == 1 ? QuestionnaireWindow::tr("1 car") : QuestionnaireWindow::tr("%1 cars").arg(n);
}

} // namespace

// "X" on every complete cell and the count of every partly done one: a
// session begun on a file starts with what the file holds. The grid is new,
// so the other cells stay empty.
void QuestionnaireWindow::countProgress()
{
    grid_->setProgressOf(session_.nCriteria(), tr("%1 of %2 answers given"));
    const int whole = session_.nCriteria();
    const int cars = session_.nCars();
    const int subjects = session_.nSubjects();
    answersGiven_ = 0;
    cellsComplete_ = 0;
    // One pass over the answers as they lie, subject by subject; then each
    // car's row of the grid at once (a large session has 655,340 cells).
    std::vector<quint8> given(std::size_t(std::max(cars, 0)) * std::max(subjects, 0));
    for (int s = 1; s <= subjects; ++s) {
        for (int c = 1; c <= cars; ++c) {
            const int count = steps_.StoredAnswerCount(c, s);
            given[std::size_t(c - 1) * subjects + (s - 1)] = quint8(count);
            answersGiven_ += count;
            cellsComplete_ += count == whole ? 1 : 0;
        }
    }
    const QString mark = QStringLiteral("X");
    for (int c = 1; c <= cars; ++c)
        grid_->setRowProgress(c, 1,
                              std::span<const quint8>(given).subspan(std::size_t(c - 1) * subjects,
                                                                     std::size_t(subjects)),
                              whole, mark);
}

void QuestionnaireWindow::setCellProgress(int c, int s, int given)
{
    const int before = grid_->cellProgress(c, s);
    if (before == given)
        return;
    const int whole = session_.nCriteria();
    answersGiven_ += given - before;
    cellsComplete_ += (given == whole ? 1 : 0) - (before == whole ? 1 : 0);
    grid_->setCellProgress(c, s, given);
}

void QuestionnaireWindow::showProgress()
{
    if (guard_->busy())
        return;
    const auto [c, s] = steps_.CurrentCell();
    if (c >= 1 && c <= session_.nCars() && s >= 1 && s <= session_.nSubjects())
        setCellProgress(c, s, steps_.ShownAnswerCount());
    const long long cells = static_cast<long long>(session_.nCars()) * session_.nSubjects();
    status_->setProgressText(tr("%1 of %2 cells complete, %3 of %4 answers given")
                                 .arg(cellsComplete_)
                                 .arg(cells)
                                 .arg(answersGiven_)
                                 .arg(cells * session_.nCriteria()));
    status_->setFileText(fileStatus());
    status_->setToolTip(fileStatus() + QLatin1Char('\n') +
                        QDir::toNativeSeparators(
                            QFileInfo(QString::fromStdString(setup_.fileName)).absoluteFilePath()));
}

QString QuestionnaireWindow::fileStatus() const
{
    const QString name = QFileInfo(QString::fromStdString(setup_.fileName)).fileName();
    if (!fileRead_)
        return tr("Writes %1").arg(name);
    const QString read = QFileInfo(QString::fromStdString(fileRead_->fileName)).fileName();
    QString text =
        (fileRead_->recovered ? tr("Recovered %1 x %2 from the copy of %3")
                              : tr("Read %1 x %2 from %3"))
            .arg(subjects(fileRead_->subjects), cars(fileRead_->cars), read) +
        tr("; the session holds %1 x %2").arg(session_.nSubjects()).arg(session_.nCars());
    if (!fileRead_->recovered)
        text += setup_.mode == kelvra::FileMode::Append ? tr(", Append") : tr(", Overwrite");
    if (setup_.fileName != fileRead_->fileName)
        text += tr("; writes %1").arg(name);
    return text;
}
