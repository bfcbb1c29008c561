#include "ui/start/recoveryoffer.h"

#include "responsefile/companions.h"
#include "responsefile/paths.h"
#include "responsefile/recoveryjournal.h"
#include "ui/kit/coretext.h"
#include "ui/kit/dialogservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString recoveryTitle()
{
    return RecoveryOffer::tr("Recovery of unsaved responses");
}

QString nativePath(const std::string &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}

QString stamp(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString holding(const kelvra::ResponseFileContents &contents)
{
    return RecoveryOffer::tr("%1 subjects, %2 cars, %3 of %4 cells complete")
        .arg(contents.subjects)
        .arg(contents.cars)
        .arg(kelvra::CompleteCells(contents))
        .arg(static_cast<long long>(contents.subjects) * contents.cars);
}

enum class FileState { Unchanged, Changed, Unknown };

// Whether the response file is still the one the interrupted session began
// on, by its content: the same bytes on another disk, under another inode
// or with another time are the same file. A session records the file's size
// and content hash when it starts. Without that record, a missing file, or
// one that holds what the copy holds, cannot be harmed by taking the copy
// up; any other cannot be told.
FileState stateOfFile(const std::string &responseFile, const kelvra::ResponseFileContents &copy)
{
    const std::optional<kelvra::FileIdentity> now = kelvra::IdentifyFile(responseFile);
    if (!now)
        return FileState::Unknown;
    if (const auto origin = kelvra::ReadOrigin(kelvra::OriginPath(responseFile))) {
        const bool same = origin->exists == now->exists &&
                          (!now->exists ||
                           (origin->size == now->size && origin->contentHash == now->contentHash));
        return same ? FileState::Unchanged : FileState::Changed;
    }
    if (!now->exists) // nothing that taking the copy up could overwrite
        return FileState::Unchanged;
    const kelvra::ReadResult read = kelvra::ReadResponseFile(responseFile);
    if (read.ok && read.contents.subjects == copy.subjects && read.contents.cars == copy.cars &&
        read.contents.answers == copy.answers && read.contents.subjName == copy.subjName &&
        read.contents.subjSurname == copy.subjSurname && read.contents.subjJob == copy.subjJob &&
        read.contents.subjAge == copy.subjAge && read.contents.carName == copy.carName)
        return FileState::Unchanged;
    return FileState::Unknown;
}

// No session on the file died, but the last one may have been left without
// saving: it is offered back once, with No as the default; declined, it is
// kept aside under a dated name like a declined recovery copy.
RecoveryOffer offerDiscarded(QWidget *parent, DialogService &dialogs, RecoveryOffer offer,
                             const std::string &responseFile, const QString &shown,
                             const QString &title)
{
    offer.outcome = RecoveryOffer::Outcome::Fresh;
    const std::string discarded = kelvra::DiscardedCopyPath(responseFile);
    if (kelvra::EntryAt(discarded) != kelvra::Entry::RegularFile)
        return offer;
    kelvra::RecoveredSession left = kelvra::ReadRecoveryCopy(discarded);
    if (!left.ok)
        return offer;
    const QDateTime written =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(discarded))).lastModified();
    const std::string keptPath = kelvra::KeptCopyPath(
        responseFile, static_cast<std::time_t>(written.toSecsSinceEpoch()), "discarded");
    const QString prompt =
        shown + RecoveryOffer::tr("\nThe last session on this file was left without saving on "
                                  "%1:\n%2.\n\nRestore it?\nYes: the session starts from it, and "
                                  "Exit saves it to this file.\nNo: it is kept as %3.")
                    .arg(stamp(written), holding(left.contents), nativePath(keptPath));
    if (dialogs.askYesNo(parent, prompt, recoveryTitle(), DialogService::Icon::Question,
                         DialogService::Answer::No) == DialogService::Answer::Yes) {
        // From now on it is this session's own recovery copy: kept if the
        // session dies, gone when it ends normally.
        if (::rename(discarded.c_str(), kelvra::RecoveryCopyPath(responseFile).c_str()) != 0) {
            dialogs.inform(parent,
                           RecoveryOffer::tr("The session left without saving cannot be restored "
                                             "(%1).")
                               .arg(QString::fromLocal8Bit(std::strerror(errno))),
                           title, DialogService::Icon::Exclamation);
            offer.outcome = RecoveryOffer::Outcome::Refused;
            return offer;
        }
        offer.recovered = std::move(left);
        offer.outcome = RecoveryOffer::Outcome::Recovered;
        return offer;
    }
    const std::string keepError = keptPath.empty() ? std::string("no free name")
                                                   : kelvra::KeepRecoveryCopy(discarded, keptPath);
    if (!keepError.empty())
        dialogs.inform(parent,
                       RecoveryOffer::tr("The session left without saving could not be kept as a "
                                         "file of its own (%1); it stays as %2.")
                           .arg(QString::fromStdString(keepError), nativePath(discarded)),
                       title, DialogService::Icon::Exclamation);
    return offer;
}

// Every alias of the file (a link, a path through a linked folder) meets the
// same lock and the same companions; false, with the reason told, when the
// file is another session's or cannot be marked as in use.
bool lockFile(QWidget *parent, DialogService &dialogs, kelvra::SessionLock &lock,
              const std::string &responseFile, const QString &shown, const QString &title)
{
    switch (lock.Acquire(responseFile)) {
    case kelvra::SessionLock::Status::Acquired:
        return true;
    case kelvra::SessionLock::Status::HeldElsewhere:
        dialogs.inform(parent,
                       shown +
                           RecoveryOffer::tr("\nThis file is open in another Kelvra session that "
                                             "is still running.\nFinish that session first, or "
                                             "choose another file."),
                       title, DialogService::Icon::Exclamation);
        return false;
    case kelvra::SessionLock::Status::Failed:
        // Unlocked, a second program could save the same file unnoticed.
        dialogs.inform(parent,
                       shown +
                           RecoveryOffer::tr("\nThe session cannot mark this file as in use (%1)."
                                             "\nChoose another file.")
                               .arg(QString::fromStdString(lock.error())),
                       title, DialogService::Icon::Exclamation);
        return false;
    }
    return false;
}

// A copy that cannot be read is kept aside (its journal with it) and the
// operator told why; the session does not start on it.
void keepUnusableCopy(QWidget *parent, DialogService &dialogs, const kelvra::ReadError &error,
                      const std::string &copyPath, const std::string &journalPath,
                      const std::string &keptPath, const QString &shown, const QString &title)
{
    const QString reason = translatedCoreText(kelvra::ReadErrorPhrase(error));
    const std::string keepError = kelvra::KeepRecoveryCopy(copyPath, keptPath);
    if (keepError.empty() && kelvra::EntryAt(journalPath) == kelvra::Entry::RegularFile)
        kelvra::KeepJournal(journalPath, keptPath);
    const QString kept =
        keepError.empty() ? RecoveryOffer::tr("It has been kept as %1.").arg(nativePath(keptPath))
                          : RecoveryOffer::tr("It has been left as %1 (%2).")
                                .arg(nativePath(copyPath), QString::fromStdString(keepError));
    dialogs.inform(parent,
                   RecoveryOffer::tr("The recovery copy of the file %1 cannot be used.\n%2\n%3")
                       .arg(shown, reason, kept),
                   title, DialogService::Icon::Exclamation);
}

// The file was written after the session that left the copy began: taking
// the copy up would put older answers over newer ones, so No is the default
// and Yes asks once more.
bool askOverNewerFile(QWidget *parent, DialogService &dialogs, FileState fileState,
                      const std::string &responseFile, const QString &shown,
                      const QDateTime &written, const kelvra::ResponseFileContents &contents,
                      const std::string &keptPath)
{
    const QFileInfo now(shown);
    QString told;
    if (fileState == FileState::Unknown)
        told = RecoveryOffer::tr("It cannot be told whether the file was saved after this "
                                 "unsaved session was interrupted: there is no record of what "
                                 "the file was when the session began.");
    else if (now.exists())
        told = RecoveryOffer::tr("The file was saved on %1, after this unsaved session was "
                                 "interrupted.")
                   .arg(stamp(now.lastModified()));
    else
        told = RecoveryOffer::tr("The file has been removed since this unsaved session was "
                                 "interrupted.");
    const QString prompt =
        shown + QLatin1Char('\n') + told +
        RecoveryOffer::tr("\nThe unsaved session's recovery copy was last written on %1:\n%2.\n\n"
                          "Recover it anyway?\nNo: the file stays as it is, and the copy is "
                          "kept as %3.")
            .arg(stamp(written), holding(contents), nativePath(keptPath));
    if (dialogs.askYesNo(parent, prompt, recoveryTitle(), DialogService::Icon::Exclamation,
                         DialogService::Answer::No) != DialogService::Answer::Yes)
        return false;
    QString fileHolds = RecoveryOffer::tr("no file");
    if (now.exists()) {
        const kelvra::ReadResult read = kelvra::ReadResponseFile(responseFile);
        fileHolds = RecoveryOffer::tr("the file of %1").arg(stamp(now.lastModified()));
        if (read.ok)
            fileHolds += QStringLiteral(" (%1)").arg(holding(read.contents));
    }
    const QString confirm =
        RecoveryOffer::tr("Exit will replace %1\nwith the unsaved session of %2 (%3).\n\n"
                          "Start from the unsaved session?")
            .arg(fileHolds, stamp(written), holding(contents));
    return dialogs.askYesNo(parent, confirm, recoveryTitle(), DialogService::Icon::Exclamation,
                            DialogService::Answer::No) == DialogService::Answer::Yes;
}

// Whether the operator takes the copy up: asked once, Yes the default, when
// the file is still the one the copy's session began on; asked with care
// otherwise.
bool askToRecover(QWidget *parent, DialogService &dialogs, const std::string &responseFile,
                  const QString &shown, const QDateTime &written,
                  const kelvra::ResponseFileContents &contents, const std::string &keptPath)
{
    const FileState fileState = stateOfFile(responseFile, contents);
    if (fileState != FileState::Unchanged)
        return askOverNewerFile(parent, dialogs, fileState, responseFile, shown, written, contents,
                                keptPath);
    const QString prompt =
        shown + RecoveryOffer::tr("\nA session on this file ended without saving. Its recovery "
                                  "copy was last written on %1:\n%2.\n\n"
                                  "Recover it?\nYes: the session starts from the copy, and Exit "
                                  "saves it to this file.\nNo: the copy is kept as %3.")
                    .arg(stamp(written), holding(contents), nativePath(keptPath));
    return dialogs.askYesNo(parent, prompt, recoveryTitle(), DialogService::Icon::Question,
                            DialogService::Answer::Yes) == DialogService::Answer::Yes;
}

} // namespace

RecoveryOffer offerRecovery(QWidget *parent, DialogService &dialogs, const QString &fileName,
                            const QString &title)
{
    RecoveryOffer offer;
    const QFileInfo file(fileName);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const std::string responseFile =
        kelvra::CanonicalName(QFile::encodeName(file.absoluteFilePath()).toStdString());
    if (!lockFile(parent, dialogs, offer.lock, responseFile, shown, title))
        return offer;
    kelvra::RemoveStaleTemporaries(kelvra::FolderOf(responseFile));

    const std::string copyPath = kelvra::RecoveryCopyPath(responseFile);
    const kelvra::Entry copyEntry = kelvra::EntryAt(copyPath);
    if (copyEntry == kelvra::Entry::Missing)
        return offerDiscarded(parent, dialogs, std::move(offer), responseFile, shown, title);
    if (copyEntry != kelvra::Entry::RegularFile) {
        dialogs.inform(parent,
                       RecoveryOffer::tr("%1 is a link or not an ordinary file, where the recovery "
                                         "copy of %2 belongs. It has been left alone, and no "
                                         "recovery copy can be kept for this session.")
                           .arg(nativePath(copyPath), shown),
                       title, DialogService::Icon::Exclamation);
        offer.outcome = RecoveryOffer::Outcome::Fresh;
        return offer;
    }
    const QDateTime written =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(copyPath))).lastModified();
    const std::string keptPath =
        kelvra::KeptCopyPath(responseFile, static_cast<std::time_t>(written.toSecsSinceEpoch()));
    if (keptPath.empty()) {
        dialogs.inform(
            parent,
            RecoveryOffer::tr("The recovery copy %1 cannot be kept under another name in "
                              "its folder.\nThe session does not start, so that the "
                              "copy is not lost.")
                .arg(nativePath(copyPath)),
            title, DialogService::Icon::Exclamation);
        return offer;
    }

    const std::string journalPath = kelvra::JournalPath(responseFile);
    kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copyPath, journalPath);
    if (!recovered.ok) {
        keepUnusableCopy(parent, dialogs, recovered.error, copyPath, journalPath, keptPath, shown,
                         title);
        return offer;
    }

    // A journal that another snapshot began (an older session's, left when
    // its copy went) was not replayed; it is kept beside the copy's kept
    // name, out of the way of this session's own.
    if (recovered.journalForeign && kelvra::KeepJournal(journalPath, keptPath).empty())
        recovered.journalForeign = false;

    if (askToRecover(parent, dialogs, responseFile, shown, written, recovered.contents, keptPath)) {
        offer.recovered = std::move(recovered);
        offer.outcome = RecoveryOffer::Outcome::Recovered;
        return offer;
    }

    const std::string keepError = kelvra::KeepRecovery(recovered, copyPath, journalPath, keptPath);
    if (!keepError.empty()) {
        dialogs.inform(
            parent,
            RecoveryOffer::tr("The recovery copy %1 could not be kept as %2 (%3).\nThe "
                              "session does not start, so that the copy is not lost.")
                .arg(nativePath(copyPath), nativePath(keptPath), QString::fromStdString(keepError)),
            title, DialogService::Icon::Exclamation);
        return offer;
    }
    std::remove(kelvra::OriginPath(responseFile).c_str());
    offer.outcome = RecoveryOffer::Outcome::Fresh;
    return offer;
}
