// Closing the questionnaire: store what the window shows, then the closing's
// questions and the save (SaveFlow), and let the application end the program
// or begin another session. A save that fails keeps the window open with
// everything the operator entered.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/questionnaire/closingguard.h"
#include "ui/questionnaire/recoverylink.h"
#include "ui/questionnaire/yieldguard.h"

#include <QCloseEvent>

// Every way out ("Exit", the close box, the desktop's logout) comes here
// through closeEvent, so none can skip the closing's questions.
void QuestionnaireWindow::closeEvent(QCloseEvent *event)
{
    if (maybeFinish())
        event->accept();
    else
        event->ignore();
}

bool QuestionnaireWindow::maybeFinish()
{
    // No close in the middle of a move, and none while this one asks.
    if (guard_->busy() || closing_->active())
        return false;
    const ClosingGuard::Scope closing(*closing_);
    // The close box takes no focus, so no text box has lost it: what the
    // screen shows is stored here, the car name included.
    const auto gap = navigator_.storeShownCell();
    const SaveFlow::Ending ending = saving_.finish(!gap);
    if (gap && ending == SaveFlow::Ending::BackToGap) {
        steps_.ShowCell(gap->car, gap->subject);
        showProgress();
    }
    if (!SaveFlow::closes(ending))
        return false;
    if (ending == SaveFlow::Ending::LeftUnsaved)
        recovery_->discard(saving_.setup());
    else
        recovery_->end();
    emit closed(ending == SaveFlow::Ending::SavedAndAnother ? Outcome::NewSession
                                                            : Outcome::EndProgram);
    return true;
}
