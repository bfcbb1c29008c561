#pragma once

// Runs the program's windows: the identification window first, then one
// questionnaire per session, and ends the program when none of its windows
// is loaded any more. The Session lives here for the whole run, so its
// fixed-size tables (car names among them) carry over from one session to
// the next. What "OK - Begin!" prepared comes here as a value and is begun
// in the Session (beginPrepared); the questionnaire is handed what it shows:
// the session const, its answer steps (its only way to change it), the
// setup and what the session began on.
//
// May call: every window, SessionStart. Must not touch: a window's controls.

#include "model/answersteps.h"
#include "model/session.h"
#include "ui/identify/identificationwindow.h"
#include "ui/kit/windowplacement.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/start/sessionstart.h"

#include <QObject>
#include <QPointer>
#include <memory>

class DialogService;
class QSessionManager;

class SessionFlow : public QObject
{
    Q_OBJECT
public:
    explicit SessionFlow(DialogService &dialogs, QObject *parent = nullptr);
    ~SessionFlow() override;

    // Shows the identification window, with the file name filled in when
    // one is given.
    void start(const QString &fileName = QString());
    IdentificationWindow *identify() const { return identify_; }
    QuestionnaireWindow *response() const { return response_; }
    const kelvra::Session &session() const { return session_; }

signals:
    // No window of the program is loaded any more.
    void finished();

private:
    void showIdentify(const QString &fileName = QString());
    void beginSession(const std::shared_ptr<SessionStart::Prepared> &prepared);
    void responseClosed(QuestionnaireWindow::Outcome outcome);
    void windowGone();
    // The questionnaire opens at the size it last had, maximised if it was.
    static WindowPlacement questionnairePlacement();
    void commitData(QSessionManager &manager);

    DialogService &dialogs_;
    kelvra::Session session_;
    // The open questionnaire's steps, the one writer of session_ while it is
    // open; the window goes before them.
    std::unique_ptr<kelvra::AnswerSteps> steps_;
    // Declared before the windows' pointers and so destroyed after the
    // windows: the questionnaire's copier must outlive nothing it serves.
    SessionStart start_;
    QPointer<IdentificationWindow> identify_;
    QPointer<QuestionnaireWindow> response_;
};
