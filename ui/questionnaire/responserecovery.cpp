// The questionnaire's recovery copy: every change that reaches the session,
// and every answer or text the operator gives on screen, schedules a copy of
// the session as the window shows it. A close that ends the session (saved,
// or left without saving on the operator's word) removes the copy.

#include "ui/questionnaire/response.h"

#include "ui/questionnaire/recoverycopier.h"
#include "ui/questionnaire/yieldguard.h"

#include <QLineEdit>
#include <QLocale>

void Response::setRecoveryCopier(RecoveryCopier *copier)
{
    recovery_ = copier;
    if (copier)
        connect(copier, &RecoveryCopier::failureChanged, this, &Response::showRecoveryFailure);
}

void Response::endRecovery()
{
    if (recovery_)
        recovery_->finish();
}

void Response::sessionChanged()
{
    if (recovery_)
        recovery_->changed();
}

std::optional<RecoveryCopier::Snapshot> Response::recoverySnapshot() const
{
    // In the middle of a move the captions may already name the next cell
    // while the rows still show the last one.
    if (guard_->busy())
        return std::nullopt;
    // What the window shows of the current cell counts as given, as it would
    // at the close.
    return RecoveryCopier::Snapshot{steps_.ShownSession(), setup_,
                                    QLocale::system().decimalPoint().toStdString()};
}

void Response::showRecoveryFailure(const QString &reason)
{
    // The title tells it: the window's design has no room for a status line,
    // and a message box for every change would stop the operator's work.
    const QString title = QStringLiteral("Questionnaires");
    setWindowTitle(reason.isEmpty()
                       ? title
                       : title + QStringLiteral(" - recovery copy not written: ") + reason);
}
