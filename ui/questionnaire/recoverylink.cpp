/*
 * Stands between the questionnaire and a copier that may be absent or already destroyed, since the
 * QPointer becomes null when the copier goes. Changes and the end of the session pass through only
 * while a copier is set. At a close, discard() decides whether anything is worth keeping, and
 * failure reports from the copier become the window's title.
 */
#include "ui/questionnaire/recoverylink.h"

#include "ui/kit/dialogservice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

RecoveryLink::RecoveryLink(const kelvra::Session &session, DialogService &dialogs, QWidget *window)
    : QObject(window), session_(session), dialogs_(dialogs), window_(window)
{
}

void RecoveryLink::setCopier(RecoveryCopier *copier)
{
    // The link does not own the copier; it only forwards to it and listens to its failure signal.
    copier_ = copier;
    if (copier)
        connect(copier, &RecoveryCopier::failureChanged, this, &RecoveryLink::showFailure);
}

void RecoveryLink::changed()
{
    if (copier_)
        copier_->changed();
}

void RecoveryLink::end()
{
    if (copier_)
        copier_->finish();
}

void RecoveryLink::discard(const kelvra::SessionSetup &setup)
{
    if (!copier_)
        return;
    // The scan stops at the first non-empty subject detail or non-zero answer; car names are not
    // looked at.
    bool holdsAnything = false;
    for (int s = 1; s <= session_.nSubjects() && !holdsAnything; ++s) {
        holdsAnything = !session_.subjName(s).empty() || !session_.subjSurname(s).empty() ||
                        !session_.subjJob(s).empty() || !session_.subjAge(s).empty();
        for (int c = 1; c <= session_.nCars() && !holdsAnything; ++c)
            for (int k = 1; k <= session_.nCriteria() && !holdsAnything; ++k)
                holdsAnything = session_.answers(s, c, k) != 0;
    }
    // Nothing entered: the session ends as if saved, and no discarded copy is written.
    if (!holdsAnything) {
        end();
        return;
    }
    // finishDiscarded also finishes the copier, so end() is not called on this path.
    const QString reason =
        copier_->finishDiscarded({session_, setup, QLocale::system().decimalPoint().toStdString()});
    // A message only when the discarded session could not be written; success is silent.
    if (!reason.isEmpty())
        dialogs_.inform(
            window_,
            QCoreApplication::translate("QuestionnaireWindow",
                                        "The session left without saving could not be kept (%1).")
                .arg(reason),
            QCoreApplication::translate("QuestionnaireWindow", "Questionnaires"),
            DialogService::Icon::Exclamation);
}

void RecoveryLink::showFailure(const QString &reason)
{
    // A message box for every change would stop the operator's work.
    const QString title = QCoreApplication::translate("QuestionnaireWindow", "Questionnaires");
    // An empty reason puts the plain title back after a copy succeeds again.
    window_->setWindowTitle(reason.isEmpty()
                                ? title
                                : title +
                                      QCoreApplication::translate(
                                          "QuestionnaireWindow", " - recovery copy not written: ") +
                                      reason);
}
