#pragma once

// The questionnaire's side of the recovery copy. The window tells it every
// change that reaches the session and every answer or text the operator
// gives on screen, and it passes each on to the copier, which schedules a
// copy of the session as the window shows it. A close that ends the session
// (saved, or left without saving on the operator's word) finishes the
// copier. A copy that cannot be written is told in the window's title, in
// sight however the window is scrolled.
//
// May call: ui/start's RecoveryCopier (which the session's start owns), the
// Session (const), DialogService, Qt. Must not touch: the answer steps, the
// window's controls.

#include "model/session.h"
#include "ui/start/recoverycopier.h"

#include <QObject>
#include <QPointer>

class DialogService;
class QWidget;

class RecoveryLink : public QObject
{
    Q_OBJECT
public:
    // window: the questionnaire, whose title tells a failing copy, and the
    // owner of the link.
    RecoveryLink(const kelvra::Session &session, DialogService &dialogs, QWidget *window);

    void setCopier(RecoveryCopier *copier);
    RecoveryCopier *copier() const { return copier_; }

    void changed();
    // The session ended saved: nothing of it needs keeping.
    void end();
    // Left without saving: whatever it holds is kept as the file's discarded
    // session (the next "OK - Begin!" on the file offers it back), so a
    // mistaken "No" to saving costs nothing. setup names the file the
    // session would have been saved to.
    void discard(const kelvra::SessionSetup &setup);

private:
    void showFailure(const QString &reason);

    const kelvra::Session &session_;
    DialogService &dialogs_;
    QWidget *window_;
    QPointer<RecoveryCopier> copier_;
};
