// How far the session is, as the window shows it: every grid cell keeps the
// number of its answers (shown as a bar while it is partly done), and the
// status line tells the totals with the file the session came from and
// writes. The counting is the ProgressCounter's.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/grid/cellgrid.h"
#include "ui/kit/dialogservice.h"
#include "ui/questionnaire/statusline.h"
#include "ui/questionnaire/yieldguard.h"

#include <QDir>
#include <QFileInfo>

// "X" on every complete cell and the count of every partly done one: a
// session begun on a file starts with what the file holds. The grid is new,
// so the other cells stay empty.
void QuestionnaireWindow::countProgress()
{
    grid_->setProgressOf(session_.nCriteria(), tr("%1 of %2 answers given"));
    progress_.countStored();
    // Each car's row of the grid at once.
    const QString mark = QStringLiteral("X");
    for (int c = 1; c <= session_.nCars(); ++c)
        grid_->setRowProgress(c, 1, progress_.carCounts(c), session_.nCriteria(), mark);
}

void QuestionnaireWindow::showProgress()
{
    if (guard_->busy())
        return;
    const auto [c, s] = steps_.CurrentCell();
    if (c >= 1 && c <= session_.nCars() && s >= 1 && s <= session_.nSubjects()) {
        const int given = steps_.ShownAnswerCount();
        if (progress_.setCell(c, s, given))
            grid_->setCellProgress(c, s, given);
    }
    status_->setProgressText(progress_.progressText());
    const QString file = progress_.fileStatus(saving_.setup());
    status_->setFileText(file);
    status_->setToolTip(
        file + QLatin1Char('\n') +
        QDir::toNativeSeparators(
            QFileInfo(QString::fromStdString(saving_.setup().fileName)).absoluteFilePath()));
}

void QuestionnaireWindow::refuse(QWidget *where, const QString &reason)
{
    status_->setNotice(reason);
    dialogs_.refuse(where, reason);
}
