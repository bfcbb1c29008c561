#pragma once

// Closing the questionnaire: the questions about missing answers, the save,
// and what a save that fails leads to. A save that fails keeps the window
// open with everything the operator entered, and may go to another file,
// chosen as in any Save dialog; the session then writes that file, and
// another live session's file is never replaced under it (the lock taken on
// it is held as long as this flow).
//
// May call: the writer, the save target's checks, the session lock, the
// Session (const), DialogService, Qt (its texts are translated as the
// questionnaire window's). Must not touch: the answer steps, the window's
// controls, the recovery copy.

#include "model/session.h"
#include "responsefile/fileops.h"
#include "responsefile/sessionlock.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

class DialogService;
class QWidget;

class SaveFlow
{
    Q_DECLARE_TR_FUNCTIONS(QuestionnaireWindow)
public:
    enum class Ending {
        BackToGap,      // the operator goes on answering: the window stays at the first gap
        NotSaved,       // the save failed and the operator let it be: the window stays as it is
        LeftUnsaved,    // the operator leaves without saving
        Saved,          // saved, and the program ends
        SavedAndAnother // saved, and another session follows
    };
    static bool closes(Ending ending) { return ending > Ending::NotSaved; }

    // setup.fileName is the session's file, whose lock the session's start
    // holds; window is the parent of every question. ops reach the disk.
    SaveFlow(const kelvra::Session &session, const kelvra::SessionSetup &setup,
             DialogService &dialogs, QWidget *window, const kelvra::FileOps &ops = {});

    // The setup, with the file a save went to when it went elsewhere.
    const kelvra::SessionSetup &setup() const { return setup_; }

    // The closing's questions and the save, for a session that holds every
    // answer or not.
    Ending finish(bool complete);

private:
    bool save();
    std::optional<std::string> chooseOtherFile();
    bool askYes(const QString &prompt, const QString &title, bool yesIsDefault);

    const kelvra::Session &session_;
    kelvra::SessionSetup setup_;
    DialogService &dialogs_;
    QWidget *window_;
    kelvra::FileOps ops_;
    std::string ownFile_;               // the session's file, as its lock names it
    kelvra::SessionLock otherFileLock_; // another file chosen at a failed save
};
