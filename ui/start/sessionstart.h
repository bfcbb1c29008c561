#pragma once

// Starting a session, with no window of its own: what "OK - Begin!" decides
// (the counts and the file name), the lock on the file, the offer of a
// recovery copy, the read and merge of an existing file, and the recovery
// copier of the open session. The identification window asks it and shows
// the result in its fields; its questions and messages go through the
// DialogService. What "OK - Begin!" decides is handed on as a value (a
// Prepared), which beginPrepared turns into the begun session; the start
// itself keeps only the lock and, while the session is open, its recovery
// copier. The application owns one and hands the questionnaire a session
// that has begun.
//
// May call: the core (model/, responsefile/), ui/kit. Must not touch: any
// window's controls, any other room of ui/.

#include "model/session.h"
#include "responsefile/responseload.h"
#include "responsefile/sessionlock.h"
#include "ui/start/fileread.h"
#include "ui/start/recoverycopier.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>

class DialogService;
class QWidget;

class SessionStart
{
    Q_DECLARE_TR_FUNCTIONS(SessionStart)

public:
    explicit SessionStart(DialogService &dialogs);
    ~SessionStart();
    SessionStart(const SessionStart &) = delete;
    SessionStart &operator=(const SessionStart &) = delete;

    // The field of the identification window that is to take the focus
    // after a refusal.
    enum class Field { None, Subjects, Cars, FileName };
    struct Check
    {
        bool ok = false;
        Field focus = Field::None;
        // Refused for the name alone (empty, or a hidden name): the window
        // that asked says so beside the name.
        bool nameMissing = false;
    };

    // What "OK - Begin!" decided: the checks' outcome and, when they passed,
    // everything the session begins with.
    struct Prepared
    {
        Check check;
        // As typed, or, when a recovery copy was taken up, the copy's site,
        // date and counts in Overwrite mode.
        kelvra::SessionSetup setup;
        // The file or copy read, with the counts merged for the session;
        // nothing for a session that starts empty.
        std::optional<kelvra::LoadedResponseFile> file;
        bool recovered = false;
    };

    // "OK - Begin!" for what the identification window holds, in this order:
    // a file name whose last part is empty or begins with a dot is refused
    // (nameMissing); counts out of range and names the session could never be
    // saved under with a message; then the lock and the offer of a recovery
    // copy; then, for an existing file, the question and the read. Messages
    // and questions have window as their parent and title as the title of
    // the program's own messages. On success the start holds the file's
    // lock, and the value returned is what the session begins with.
    Prepared prepare(QWidget *window, const kelvra::SessionSetup &typed, const QString &title);

    // Keeps the recovery copy of the open session from now until end(),
    // holding the file's lock as long.
    RecoveryCopier *keepCopies(RecoveryCopier::SnapshotSource snapshots,
                               RecoveryCopier::RecordSource records);

    // The session is over (closed, or its window gone): the copier and the
    // lock go. A copy that the session's normal end did not remove stays.
    void end();

private:
    bool countsInRange(QWidget *window, const kelvra::SessionSetup &typed, const QString &title,
                       Check &check);
    bool fileNameUsable(QWidget *window, const QString &name);
    bool readExistingFile(QWidget *window, const QString &name, const QString &title,
                          Prepared &prepared);
    // What the file just read holds, and what this session will write.
    QString existingFileSummary(const Prepared &prepared) const;
    void tellOutOfRangeAnswers(QWidget *window, const QString &name, const QString &title,
                               const kelvra::ResponseFileContents &contents);

    DialogService &dialogs_;
    kelvra::SessionLock lock_;
    std::unique_ptr<RecoveryCopier> copier_;
};

// What a session begun from a prepared one holds beside the Session itself.
struct BegunSession
{
    kelvra::SessionSetup setup;
    std::optional<FileRead> fileRead; // when it began on a file or a copy
};

// Begins the prepared session in session: Session::Begin for its setup,
// then the contents of the file or copy read, if any (ApplyResponseFile).
BegunSession beginPrepared(kelvra::Session &session, SessionStart::Prepared &&prepared);
