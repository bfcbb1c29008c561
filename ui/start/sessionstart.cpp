#include "ui/start/sessionstart.h"

#include "model/largeheap.h"
#include "model/numbers.h"
#include "responsefile/companions.h"
#include "responsefile/outofrangenotice.h"
#include "responsefile/recoverycopy.h"
#include "responsefile/savetarget.h"
#include "ui/kit/coretext.h"
#include "ui/kit/dialogservice.h"
#include "ui/start/recoveryoffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString savingTitle()
{
    return SessionStart::tr("Saving of responses on file");
}

// Besides the empty name and exactly ".txt", a name whose last part is empty
// or begins with a dot is refused: it would be saved as a hidden file (or as
// none), and completing ".txt" on the way out of the name box must never
// turn a refused name into one that is taken.
bool hasVisibleBaseName(const QString &name)
{
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return !base.isEmpty() && !base.startsWith(QLatin1Char('.'));
}

} // namespace

SessionStart::SessionStart(DialogService &dialogs) : dialogs_(dialogs) {}

SessionStart::~SessionStart() = default;

SessionStart::Prepared SessionStart::prepare(QWidget *window, const kelvra::SessionSetup &typed,
                                             const QString &title)
{
    Prepared prepared;
    Check &check = prepared.check;
    prepared.setup = typed;
    const QString name = QString::fromStdString(typed.fileName);
    if (!hasVisibleBaseName(name)) {
        check.focus = Field::FileName;
        check.nameMissing = true;
        return prepared;
    }
    if (!countsInRange(window, typed, title, check))
        return prepared;
    // Before the first session's tables are built (or a file read into
    // them): the largest session takes some 60 MB of blocks of every size.
    kelvra::PrepareLargeHeap(std::size_t(96) << 20);
    check.focus = Field::FileName;
    if (!fileNameUsable(window, name))
        return prepared;
    // The session saves into the folder it began in, whatever becomes of the
    // working directory meanwhile (removed, or changed by a file dialog).
    prepared.setup.fileName = QFileInfo(name).absoluteFilePath().toStdString();

    RecoveryOffer recovery = offerRecovery(window, dialogs_, name, title);
    if (recovery.outcome == RecoveryOffer::Outcome::Refused)
        return prepared;
    const QFileInfo file(name);
    if (recovery.outcome == RecoveryOffer::Outcome::Recovered) {
        // The session starts from the copy as the copy's own session
        // started: its site, date and counts, read in Overwrite mode with
        // its own counts, which leaves them as they are.
        kelvra::RecoveredSession &copy = recovery.recovered;
        prepared.setup.site = copy.site;
        prepared.setup.date = copy.date;
        prepared.setup.subjects = std::to_string(copy.contents.subjects);
        prepared.setup.cars = std::to_string(copy.contents.cars);
        prepared.setup.mode = kelvra::FileMode::Overwrite;
        const kelvra::MergedCounts counts{copy.contents.subjects, copy.contents.cars};
        prepared.file = kelvra::LoadedResponseFile{std::move(copy.contents), counts};
        prepared.recovered = true;
    } else if (file.isFile()) {
        // Read before the question, so that the question can say what the
        // file holds beside what this session will write over it.
        if (!readExistingFile(window, name, title, prepared))
            return prepared;
        const QString question = typed.mode == kelvra::FileMode::Overwrite
                                     ? tr("Overwrite/Modify existing responses ?")
                                     : tr("Add %1 new responses after the end ?")
                                           .arg(QString::fromStdString(typed.subjects));
        const QString prompt = QDir::toNativeSeparators(file.absolutePath() + QLatin1Char('/')) +
                               file.fileName() + tr("\nExisting file\n") + question +
                               QStringLiteral("\n\n") + existingFileSummary(prepared);
        if (dialogs_.askYesNo(window, prompt, savingTitle(), DialogService::Icon::Exclamation,
                              DialogService::Answer::Yes) == DialogService::Answer::No) {
            prepared.file.reset();
            return prepared;
        }
    }
    if (prepared.file)
        tellOutOfRangeAnswers(window, name, title, prepared.file->contents);
    lock_ = std::move(recovery.lock);
    // What the file is now, so that a recovery copy this session may leave
    // can later tell whether the file was written after it. A file just read
    // was identified on the way.
    std::optional<kelvra::FileIdentity> identity;
    if (prepared.file)
        identity = prepared.file->contents.identity;
    if (!identity)
        identity = kelvra::IdentifyFile(lock_.responseFile());
    const std::string originError =
        identity ? kelvra::WriteOrigin(kelvra::OriginPath(lock_.responseFile()), *identity)
                 : std::string("the file cannot be read");
    // The session goes on, but the operator learns what a crash would cost.
    if (!originError.empty())
        dialogs_.inform(window,
                        QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath()) +
                            tr("\nWhat this file is now could not be recorded (%1).\n"
                               "If the program stops unexpectedly, the next start "
                               "on this file cannot tell whether it was saved since, "
                               "and will keep it unless told otherwise.")
                                .arg(QString::fromStdString(originError)),
                        title, DialogService::Icon::Exclamation);
    check.ok = true;
    check.focus = Field::None;
    return prepared;
}

bool SessionStart::countsInRange(QWidget *window, const kelvra::SessionSetup &typed,
                                 const QString &title, Check &check)
{
    struct Count
    {
        const std::string &text;
        const char *name;
        int maximum;
        Field field;
    };
    for (const Count &count :
         {Count{typed.cars, QT_TR_NOOP("N. of cars"), kelvra::Session::kMaxCars, Field::Cars},
          Count{typed.subjects, QT_TR_NOOP("N. of subjects"), kelvra::Session::kMaxSubjects,
                Field::Subjects}}) {
        const double requested = kelvra::RequestedCount(count.text);
        if (requested >= 1 && requested <= count.maximum)
            continue;
        dialogs_.inform(window,
                        tr("\"%1\" must be a whole number from 1 to %2.")
                            .arg(tr(count.name))
                            .arg(count.maximum),
                        title, DialogService::Icon::Exclamation);
        check.focus = count.field;
        return false;
    }
    return true;
}

// A name under which the session could never be saved is refused now, not
// after the whole session has been entered.
bool SessionStart::fileNameUsable(QWidget *window, const QString &name)
{
    const kelvra::SaveTarget target = kelvra::CheckSaveTarget(name.toStdString());
    const kelvra::Phrase reason =
        target.ok() ? kelvra::CompanionNamesProblem(target.resolved) : target.reason;
    if (reason.Empty())
        return true;
    dialogs_.inform(
        window,
        tr("The responses cannot be saved under this name: %1.").arg(translatedCoreText(reason)),
        savingTitle(), DialogService::Icon::Exclamation);
    return false;
}

// The session will start from the file: read it now, while the
// identification window is still shown, so that a file that cannot serve
// leaves everything as typed.
QString SessionStart::existingFileSummary(const Prepared &prepared) const
{
    const kelvra::ResponseFileContents &held = prepared.file->contents;
    const kelvra::SessionSetup &setup = prepared.setup;
    const kelvra::MergedCounts &counts = prepared.file->counts;
    const long long cells = static_cast<long long>(held.subjects) * held.cars;
    return tr("The file holds: site \"%1\", date \"%2\", %3 x %4 (subjects x cars), %5 of %6 "
              "cells complete.\nThis session writes: site \"%7\", date \"%8\", %9 x %10 "
              "(subjects x cars).")
        .arg(QString::fromStdString(held.site), QString::fromStdString(held.date))
        .arg(held.subjects)
        .arg(held.cars)
        .arg(kelvra::CompleteCells(held))
        .arg(cells)
        .arg(QString::fromStdString(setup.site), QString::fromStdString(setup.date))
        .arg(counts.subjects)
        .arg(counts.cars);
}

bool SessionStart::readExistingFile(QWidget *window, const QString &name, const QString &title,
                                    Prepared &prepared)
{
    const kelvra::SessionSetup &setup = prepared.setup;
    kelvra::PreparedResponseFile read =
        kelvra::PrepareResponseFile(QFile::encodeName(name).toStdString(), setup.mode,
                                    static_cast<int>(kelvra::RequestedCount(setup.subjects)),
                                    static_cast<int>(kelvra::RequestedCount(setup.cars)));
    if (read.ok) {
        prepared.file = std::move(read.file);
        return true;
    }
    const QString path = QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath());
    const QString reason = translatedCoreText(kelvra::ReadErrorPhrase(read.error));
    QString text;
    if (read.error.line == 0)
        text = tr("The file %1 cannot be opened: %2.").arg(path, reason);
    else if (!read.error.systemReason.empty())
        text = tr("The file %1 cannot be read.\n%2").arg(path, reason);
    else
        text = tr("The file %1 cannot be used as a response file.\n%2\n"
                  "The file has not been changed.")
                   .arg(path, reason);
    dialogs_.inform(window, text, title, DialogService::Icon::Exclamation);
    return false;
}

// Answers that only a hand-edited file holds are kept, but never silently:
// they change the scores and show no choice on screen.
void SessionStart::tellOutOfRangeAnswers(QWidget *window, const QString &name, const QString &title,
                                         const kelvra::ResponseFileContents &contents)
{
    const kelvra::Phrase notice = kelvra::OutOfRangeNoticePhrase(contents);
    if (notice.Empty())
        return;
    dialogs_.inform(window,
                    QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath()) +
                        QLatin1Char('\n') + translatedCoreText(notice),
                    title, DialogService::Icon::Exclamation);
}

RecoveryCopier *SessionStart::keepCopies(RecoveryCopier::SnapshotSource snapshots,
                                         RecoveryCopier::RecordSource records)
{
    copier_ = std::make_unique<RecoveryCopier>(std::move(lock_), std::move(snapshots),
                                               std::move(records));
    return copier_.get();
}

void SessionStart::end()
{
    copier_.reset();
    lock_ = kelvra::SessionLock();
}

BegunSession beginPrepared(kelvra::Session &session, SessionStart::Prepared &&prepared)
{
    BegunSession begun{std::move(prepared.setup), std::nullopt};
    session.Begin(begun.setup);
    if (prepared.file) {
        kelvra::LoadedResponseFile &file = *prepared.file;
        begun.fileRead = FileRead{file.contents.subjects, file.contents.cars, prepared.recovered,
                                  begun.setup.fileName};
        kelvra::ApplyResponseFile(session, std::move(file.contents), file.counts);
        prepared.file.reset();
    }
    return begun;
}
