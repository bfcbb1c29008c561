#pragma once

// The identification window "Kelvra Subjective Test program": where every
// session starts. Its fields are the session's setup; "OK - Begin!" asks the
// session starter whether the session can begin (the file name, the counts,
// an existing file or a recovery copy), hides the window and hands what the
// starter prepared to the application, which begins the session and opens
// the questionnaire.
//
// May call: SessionStart, ui/kit, the language choice (translations/). Must
// not touch: the Session (beginPrepared and the questionnaire's answer steps
// write it), files, other windows.

#include "model/session.h"
#include "ui/start/sessionstart.h"

#include <QWidget>
#include <memory>

class DialogService;
class QLineEdit;
class QPushButton;
class QRadioButton;

class IdentificationWindow : public QWidget
{
    Q_OBJECT
public:
    IdentificationWindow(DialogService &dialogs, SessionStart &start, QWidget *parent = nullptr);

    kelvra::SessionSetup setup() const;
    // Fills in the file name, as typing it would ("OK - Begin!" enabled).
    void setFileName(const QString &name);

signals:
    // "OK - Begin!" passed its checks; the window is hidden. prepared is
    // what the session begins with, handed on whole: the receiver takes its
    // contents over.
    void beginSession(const std::shared_ptr<SessionStart::Prepared> &prepared);

private:
    void buildControls();
    void fileNameChanged();
    void fileNameLeft();
    void browseClicked(); // "Browse..."
    void helpClicked();   // "Help"
    void okClicked();     // "OK - Begin!"

    DialogService &dialogs_;
    SessionStart &start_;
    QLineEdit *siteEdit_ = nullptr;
    QLineEdit *dateEdit_ = nullptr;
    QLineEdit *subjectCountEdit_ = nullptr;
    QLineEdit *carCountEdit_ = nullptr;
    QRadioButton *overwriteButton_ = nullptr;
    QRadioButton *appendButton_ = nullptr;
    QLineEdit *fileNameEdit_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *browseButton_ = nullptr;
    QPushButton *helpButton_ = nullptr;
};
