#pragma once

// Starting a session, with no window of its own: what "OK - Begin!" decides
// (the counts and the file name), the lock on the file, the offer of a
// recovery copy, the read and merge of an existing file, and the recovery
// copier of the open session. The identification window asks it and shows
// the result in its fields; its questions and messages go through the
// DialogService. The application owns one and hands the questionnaire a
// session that has begun.
//
// May call: the core (model/, responsefile/), ui/kit. Must not touch: any
// window's controls, any other room of ui/.

#include "model/session.h"
#include "responsefile/responseload.h"
#include "responsefile/sessionlock.h"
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

    // "OK - Begin!" for what the identification window holds, in this order:
    // a file name whose last part is empty or begins with a dot is refused
    // (nameMissing); counts out of range and names the session could never be
    // saved under with a message; then the lock and the offer of a recovery
    // copy; then, for an existing file, the question and the read. Messages
    // and questions have window as their parent and title as the title of
    // the program's own messages. On success the start holds what the
    // session begins with.
    Check prepare(QWidget *window, const kelvra::SessionSetup &typed, const QString &title);

    // The setup the session begins with: as typed, or, when a recovery copy
    // was taken up, the copy's site, date and counts in Overwrite mode.
    const kelvra::SessionSetup &setup() const { return setup_; }
    bool recovered() const { return recovered_; }

    // Begins the prepared session: Session::Begin, then the contents of the
    // file or copy read, if any.
    void begin(kelvra::Session &session);
    // The counts of the file or copy the latest begun session was read from.
    struct FileRead
    {
        int subjects = 0;
        int cars = 0;
    };
    std::optional<FileRead> fileRead() const { return fileRead_; }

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
    bool readExistingFile(QWidget *window, const QString &name, const QString &title);
    // What the file just read holds, and what this session will write.
    QString existingFileSummary() const;
    void tellOutOfRangeAnswers(QWidget *window, const QString &name, const QString &title);

    DialogService &dialogs_;
    kelvra::SessionSetup setup_;
    bool recovered_ = false;
    std::unique_ptr<kelvra::LoadedResponseFile> file_;
    std::optional<FileRead> fileRead_;
    kelvra::SessionLock lock_;
    std::unique_ptr<RecoveryCopier> copier_;
};
