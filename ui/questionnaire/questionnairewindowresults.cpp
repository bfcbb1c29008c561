// "Show results": store what the questionnaire shows, warn about missing
// answers (or go to the first one), compute the scores and show them in the
// results window until the operator closes it.

#include "ui/questionnaire/questionnairewindow.h"

#include "model/scoring.h"
#include "ui/kit/dialogservice.h"
#include "ui/kit/windowplacement.h"
#include "ui/questionnaire/yieldguard.h"
#include "ui/results/resultswindow.h"

#include <QLocale>
#include <QScreen>

void QuestionnaireWindow::resultsClicked()
{
    if (guard_->busy())
        return;
    if (const auto gap = navigator_.storeShownCell()) {
        if (dialogs_.askYesNo(
                this, tr("Show results although the questionnaire is uncompleted ?"),
                tr("Attention - uncomplete questionnaire - the results are unscaled !!!"),
                DialogService::Icon::Question,
                DialogService::Answer::No) == DialogService::Answer::No) {
            // The highlight stays on the cell where the button was pressed.
            steps_.ShowCell(gap->car, gap->subject);
            showProgress();
            return;
        }
    }
    const kelvra::Scores scores = kelvra::ComputeScores(session_);
    // No owner: the results window is modal to the whole program, and goes
    // when it closes.
    ResultsWindow resultsWindow(dialogs_);
    resultsWindow.fillResults(session_, scores, QLocale::system().decimalPoint());
    resultsWindow.describeSession(QString::fromStdString(saving_.setup().site),
                                  QString::fromStdString(saving_.setup().date),
                                  QString::fromStdString(saving_.setup().fileName));
    // It opens as large as the operator last left it, maximised too.
    const WindowPlacement placement(QStringLiteral("results"));
    resultsWindow.setWindowFlag(Qt::WindowMaximizeButtonHint);
    const WindowPlacement::Kept kept = placement.kept();
    if (kept.size.isValid()) {
        QSize size = kept.size.expandedTo(resultsWindow.minimumSize());
        if (const QScreen *shown = screen())
            size = size.boundedTo(shown->availableGeometry().size());
        resultsWindow.resize(size);
    }
    if (kept.maximized)
        resultsWindow.setWindowState(resultsWindow.windowState() | Qt::WindowMaximized);
    resultsWindow.exec();
    placement.remember(&resultsWindow);
}
