// The questionnaire's recovery copy: every change that reaches the session,
// and every answer or text the operator gives on screen, schedules a copy of
// the session as the window shows it. A close that ends the session (saved,
// or left without saving on the operator's word) removes the copy.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/kit/dialogservice.h"
#include "ui/questionnaire/yieldguard.h"
#include "ui/start/recoverycopier.h"

#include <QLineEdit>
#include <QLocale>

void QuestionnaireWindow::setRecoveryCopier(RecoveryCopier *copier)
{
    recovery_ = copier;
    if (copier)
        connect(copier, &RecoveryCopier::failureChanged, this,
                &QuestionnaireWindow::showRecoveryFailure);
}

void QuestionnaireWindow::endRecovery()
{
    if (recovery_)
        recovery_->finish();
}

// Left without saving: whatever it holds is kept as the file's discarded
// session (the next "OK - Begin!" on the file offers it back), so a
// mistaken "No" to saving costs nothing.
void QuestionnaireWindow::discardRecovery()
{
    if (!recovery_)
        return;
    bool holdsAnything = false;
    for (int s = 1; s <= session_.nSubjects() && !holdsAnything; ++s) {
        holdsAnything = !session_.subjName(s).empty() || !session_.subjSurname(s).empty() ||
                        !session_.subjJob(s).empty() || !session_.subjAge(s).empty();
        for (int c = 1; c <= session_.nCars() && !holdsAnything; ++c)
            for (int k = 1; k <= session_.nCriteria() && !holdsAnything; ++k)
                holdsAnything = session_.answers(s, c, k) != 0;
    }
    if (!holdsAnything) {
        endRecovery();
        return;
    }
    const QString reason = recovery_->finishDiscarded(
        {session_, setup_, QLocale::system().decimalPoint().toStdString()});
    if (!reason.isEmpty())
        dialogs_.inform(this,
                        tr("The session left without saving could not be kept (%1).").arg(reason),
                        tr("Questionnaires"), DialogService::Icon::Exclamation);
}

void QuestionnaireWindow::sessionChanged()
{
    if (recovery_)
        recovery_->changed();
}

std::optional<RecoveryCopier::Snapshot> QuestionnaireWindow::recoverySnapshot() const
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

std::optional<kelvra::CellRecord> QuestionnaireWindow::recoveryRecord() const
{
    if (guard_->busy())
        return std::nullopt;
    const auto [c, s] = steps_.CurrentCell();
    if (c < 1 || c > session_.nCars() || s < 1 || s > session_.nSubjects())
        return std::nullopt;
    using D = kelvra::QuestionnaireScreen::Detail;
    kelvra::CellRecord record;
    record.subject = s;
    record.car = c;
    for (int k = 1; k <= session_.nCriteria() && k <= int(record.answers.size()); ++k)
        record.answers[std::size_t(k - 1)] = steps_.RowChoice(k);
    record.name = detailText(D::Name);
    record.surname = detailText(D::Surname);
    record.job = detailText(D::Job);
    record.age = detailText(D::Age);
    record.carName = carNameText();
    return record;
}

void QuestionnaireWindow::showRecoveryFailure(const QString &reason)
{
    // The title tells it, in sight however the window is scrolled; a message
    // box for every change would stop the operator's work.
    const QString title = tr("Questionnaires");
    setWindowTitle(reason.isEmpty() ? title
                                    : title + tr(" - recovery copy not written: ") + reason);
}
