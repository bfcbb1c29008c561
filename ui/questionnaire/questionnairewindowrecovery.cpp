// What the recovery copier asks of the questionnaire: the session as the
// window shows it, and the cell the operator works on. The copier itself is
// the session start's; the window reaches it through its RecoveryLink.

#include "ui/questionnaire/questionnairewindow.h"

#include "ui/questionnaire/recoverylink.h"
#include "ui/questionnaire/yieldguard.h"

#include <QLocale>

void QuestionnaireWindow::setRecoveryCopier(RecoveryCopier *copier)
{
    recovery_->setCopier(copier);
}

RecoveryCopier *QuestionnaireWindow::recovery() const
{
    return recovery_->copier();
}

std::optional<RecoveryCopier::Snapshot> QuestionnaireWindow::recoverySnapshot() const
{
    // In the middle of a move the captions may already name the next cell
    // while the rows still show the last one.
    if (guard_->busy())
        return std::nullopt;
    // What the window shows of the current cell counts as given, as it would
    // at the close.
    return RecoveryCopier::Snapshot{steps_.ShownSession(), saving_.setup(),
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
