// Closing the questionnaire: store what the window shows, ask about missing
// answers, save the session, and let the application end the program or begin
// another session. A save that fails keeps the window open with everything
// the operator entered.

#include "ui/questionnaire/questionnairewindow.h"

#include "responsefile/companions.h"
#include "responsefile/responsewriter.h"
#include "responsefile/savetarget.h"
#include "ui/kit/coretext.h"
#include "ui/kit/dialogservice.h"
#include "ui/questionnaire/closingguard.h"
#include "ui/questionnaire/recoverylink.h"
#include "ui/questionnaire/yieldguard.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>

namespace {

QString savingTitle()
{
    return QuestionnaireWindow::tr("Saving of responses on file");
}

} // namespace

bool QuestionnaireWindow::askYes(const QString &prompt, const QString &title, bool yesIsDefault)
{
    return dialogs_.askYesNo(this, prompt, title, DialogService::Icon::Question,
                             yesIsDefault
                                 ? DialogService::Answer::Yes
                                 : DialogService::Answer::No) == DialogService::Answer::Yes;
}

bool QuestionnaireWindow::saveResponses()
{
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    for (;;) {
        const kelvra::SaveResult result = kelvra::SaveResponses(session_, setup_, separator);
        if (result.ok)
            return true;

        const QString file = QDir::toNativeSeparators(
            QFileInfo(QString::fromStdString(setup_.fileName)).absoluteFilePath());
        const QString prompt = tr("The responses could not be saved to\n%1\n(%2).\n\n"
                                  "Save them to another file?")
                                   .arg(file, QString::fromStdString(result.error));
        if (dialogs_.askYesNo(this, prompt, savingTitle(), DialogService::Icon::Exclamation,
                              DialogService::Answer::Yes) == DialogService::Answer::No)
            return false;
        const auto other = chooseOtherFile();
        if (!other)
            return false;
        setup_.fileName = *other;
    }
}

// The Save dialog for another file does what any Save dialog does: a name
// that cannot take the file is refused with the reason, and an existing file
// is replaced only after a Yes; either way the dialog comes back. Nothing
// when the operator cancels it.
std::optional<std::string> QuestionnaireWindow::chooseOtherFile()
{
    for (;;) {
        const auto chosen = dialogs_.saveFileName(this, savingTitle(), tr("TEXT file (*.txt)"),
                                                  QStringLiteral("*.TXT"));
        if (!chosen)
            return std::nullopt;
        const std::string name = chosen->toStdString();
        const kelvra::SaveTarget target = kelvra::CheckSaveTarget(name);
        if (!target.ok()) {
            dialogs_.inform(this,
                            tr("The responses cannot be saved under this name: %1.")
                                .arg(translatedCoreText(target.reason)),
                            savingTitle(), DialogService::Icon::Exclamation);
            continue;
        }
        // Another live session's file is never replaced under it; the lock
        // taken here is held until this window closes.
        const std::string canonical = kelvra::CanonicalName(target.resolved);
        if (canonical != ownFile_) {
            kelvra::SessionLock lock;
            if (lock.Acquire(canonical) == kelvra::SessionLock::Status::HeldElsewhere) {
                dialogs_.inform(this,
                                tr("%1 is open in another Kelvra session that is still "
                                   "running.\nChoose another file.")
                                    .arg(QDir::toNativeSeparators(*chosen)),
                                savingTitle(), DialogService::Icon::Exclamation);
                continue;
            }
            otherFileLock_ = std::move(lock);
        }
        if (QFileInfo::exists(QString::fromStdString(target.resolved))) {
            const QString prompt = tr("%1 already exists.\nDo you want to replace it?")
                                       .arg(QDir::toNativeSeparators(*chosen));
            if (dialogs_.askYesNo(this, prompt, savingTitle(), DialogService::Icon::Exclamation,
                                  DialogService::Answer::No) == DialogService::Answer::No)
                continue;
        }
        return name;
    }
}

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
    Outcome outcome = Outcome::EndProgram;
    bool save = true;
    if (const auto gap = storeShownCell()) {
        if (!askYes(tr("Save the partial response without completing the "
                       "questionnaire ?"),
                    tr("Attention - uncomplete responses !!!"), false)) {
            if (!askYes(tr(" Exit ?"), tr("Attention!"), false)) {
                steps_.ShowCell(gap->car, gap->subject);
                showProgress();
                return false;
            }
            save = false;
        }
    }
    if (save) {
        if (!saveResponses())
            return false;
        if (askYes(tr("Questionnaire was saved on disk!") + tr(" Make another session?"),
                   tr("Attention!"), true))
            outcome = Outcome::NewSession;
    }
    if (save)
        recovery_->end();
    else
        recovery_->discard(setup_);
    emit closed(outcome);
    return true;
}
