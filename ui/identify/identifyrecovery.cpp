// "OK - Begin!" on a file whose recovery copy the operator takes up: the
// session starts from the copy as the copy's own session started, with its
// site, date and counts, in Overwrite mode.

#include "ui/identify/identify.h"

#include <QLineEdit>
#include <QRadioButton>

void Identify::takeUpRecovery(kelvra::RecoveredSession &&recovered)
{
    Luogo->setText(QString::fromStdString(recovered.site));
    Datario->setText(QString::fromStdString(recovered.date));
    Nsubjects->setText(QString::number(recovered.contents.subjects));
    Nauto->setText(QString::number(recovered.contents.cars));
    Overwrite->setChecked(true);
    // The copy is read as a response file in Overwrite mode with its own
    // counts, which leaves them as they are.
    const kelvra::MergedCounts counts{recovered.contents.subjects, recovered.contents.cars};
    loadedFile_ = std::make_unique<kelvra::LoadedResponseFile>(
        kelvra::LoadedResponseFile{std::move(recovered.contents), counts});
}
