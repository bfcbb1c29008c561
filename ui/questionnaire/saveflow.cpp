/*
 * Closes a questionnaire session. finish asks about an incomplete session first, then save writes
 * the responses through kelvra::SaveResponses. When a write fails, save offers another file from
 * chooseOtherFile and loops until a write succeeds or the operator gives up. setup_ is a copy, so
 * a newly chosen file name changes only this flow's setup, and setup() hands it back to the
 * caller. A lock on a chosen file other than the session's own, compared by canonical name, is
 * kept in otherFileLock_ for as long as the flow lives.
 */
#include "ui/questionnaire/saveflow.h"

#include "responsefile/companions.h"
#include "responsefile/responsewriter.h"
#include "responsefile/savetarget.h"
#include "ui/kit/coretext.h"
#include "ui/kit/dialogservice.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

// ownFile_ is canonicalised once here, so each pass of chooseOtherFile compares the chosen file's
// canonical name against the same spelling of the session's own file.
SaveFlow::SaveFlow(const kelvra::Session &session, const kelvra::SessionSetup &setup,
                   DialogService &dialogs, QWidget *window, const kelvra::FileOps &ops)
    : session_(session), setup_(setup), dialogs_(dialogs), window_(window), ops_(ops),
      ownFile_(kelvra::CanonicalName(setup.fileName))
{
}

SaveFlow::Ending SaveFlow::finish(bool complete)
{
    // An incomplete session gets two questions first, both with No as the default. Declining the
    // save and then declining to exit returns BackToGap. Declining the save but confirming the
    // exit returns LeftUnsaved without writing anything.
    if (!complete) {
        if (!askYes(tr("Save the partial response without completing the "
                       "questionnaire ?"),
                    tr("Attention - uncomplete responses !!!"), false)) {
            if (!askYes(tr(" Exit ?"), tr("Attention!"), false))
                return Ending::BackToGap;
            return Ending::LeftUnsaved;
        }
    }
    // A save the operator gives up on returns NotSaved, which closes() does not count as closing,
    // so the window keeps what was entered.
    if (!save())
        return Ending::NotSaved;
    // Here Yes is the default, since the save has already succeeded.
    if (askYes(tr("Questionnaire was saved on disk!") + tr(" Make another session?"),
               tr("Attention!"), true))
        return Ending::SavedAndAnother;
    return Ending::Saved;
}

namespace {

QString savingTitle()
{
    return SaveFlow::tr("Saving of responses on file");
}

} // namespace

// Turns the dialog's answer into a bool. yesIsDefault only chooses which button is preselected;
// any answer other than Yes reads as false.
bool SaveFlow::askYes(const QString &prompt, const QString &title, bool yesIsDefault)
{
    return dialogs_.askYesNo(window_, prompt, title, DialogService::Icon::Question,
                             yesIsDefault
                                 ? DialogService::Answer::Yes
                                 : DialogService::Answer::No) == DialogService::Answer::Yes;
}

bool SaveFlow::save()
{
    // The separator is read once, before any attempt, so a retry to another file writes numbers
    // the same way as the first try.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    for (;;) {
        // Each attempt writes to setup_.fileName, which is replaced after a new file is chosen, so
        // the next pass of the loop writes the new file.
        const kelvra::SaveResult result = kelvra::SaveResponses(session_, setup_, separator, ops_);
        if (result.ok)
            return true;

        // The failing file is shown as an absolute path with the platform's separators, next to
        // the writer's own reason.
        const QString file = QDir::toNativeSeparators(
            QFileInfo(QString::fromStdString(setup_.fileName)).absoluteFilePath());
        const QString prompt = tr("The responses could not be saved to\n%1\n(%2).\n\n"
                                  "Save them to another file?")
                                   .arg(file, QString::fromStdString(result.error));
        // Yes is preselected. No ends the flow with false, and setup_ keeps the name that just
        // failed.
        if (dialogs_.askYesNo(window_, prompt, savingTitle(), DialogService::Icon::Exclamation,
                              DialogService::Answer::Yes) == DialogService::Answer::No)
            return false;
        const auto other = chooseOtherFile();
        // Cancelling the Save dialog also gives up, with the same result as answering No.
        if (!other)
            return false;
        setup_.fileName = *other;
    }
}

// The Save dialog for another file does what any Save dialog does: a name
// that cannot take the file is refused with the reason, and an existing file
// is replaced only after a Yes; either way the dialog comes back. Nothing
// when the operator cancels it.
std::optional<std::string> SaveFlow::chooseOtherFile()
{
    for (;;) {
        const auto chosen = dialogs_.saveFileName(window_, savingTitle(), tr("TEXT file (*.txt)"),
                                                  QStringLiteral("*.TXT"));
        if (!chosen)
            return std::nullopt;
        const std::string name = chosen->toStdString();
        // CheckSaveTarget resolves the chosen name and may refuse it. A refusal shows its
        // translated reason, and continue opens the dialog again.
        const kelvra::SaveTarget target = kelvra::CheckSaveTarget(name);
        if (!target.ok()) {
            dialogs_.inform(window_,
                            tr("The responses cannot be saved under this name: %1.")
                                .arg(translatedCoreText(target.reason)),
                            savingTitle(), DialogService::Icon::Exclamation);
            continue;
        }
        // Another live session's file is never replaced under it; the lock
        // taken here is held as long as the flow.
        const std::string canonical = kelvra::CanonicalName(target.resolved);
        // The session's own file is skipped because the session's start already holds its lock.
        if (canonical != ownFile_) {
            kelvra::SessionLock lock;
            if (lock.Acquire(canonical) == kelvra::SessionLock::Status::HeldElsewhere) {
                dialogs_.inform(window_,
                                tr("%1 is open in another Kelvra session that is still "
                                   "running.\nChoose another file.")
                                    .arg(QDir::toNativeSeparators(*chosen)),
                                savingTitle(), DialogService::Icon::Exclamation);
                continue;
            }
            // The new lock is moved into the member so that it outlives this call and is held for
            // the rest of the flow.
            otherFileLock_ = std::move(lock);
        }
        // The existence check uses the resolved name. No, the preselected answer, reopens the
        // dialog while the lock just taken stays stored.
        if (QFileInfo::exists(QString::fromStdString(target.resolved))) {
            const QString prompt = tr("%1 already exists.\nDo you want to replace it?")
                                       .arg(QDir::toNativeSeparators(*chosen));
            if (dialogs_.askYesNo(window_, prompt, savingTitle(), DialogService::Icon::Exclamation,
                                  DialogService::Answer::No) == DialogService::Answer::No)
                continue;
        }
        // The name is returned as the operator chose it, not as resolved, and becomes
        // setup_.fileName.
        return name;
    }
}
