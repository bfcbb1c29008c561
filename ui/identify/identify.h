#pragma once

// The identification window "Kelvra Subjective Test program": where every
// session starts. Its fields are the session's setup; "OK - Begin!" asks the
// session starter whether the session can begin (the file name, the counts,
// an existing file or a recovery copy), hides the window and asks the
// application for the questionnaire.
//
// May call: SessionStart, ui/kit, the language choice (translations/). Must
// not touch: the Session (the starter
// and the questionnaire's answer steps write it), files, other windows.

#include "model/session.h"

#include <QWidget>

class DialogService;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SessionStart;

class Identify : public QWidget
{
    Q_OBJECT
public:
    Identify(DialogService &dialogs, SessionStart &start, QWidget *parent = nullptr);

    kelvra::SessionSetup setup() const;
    // Fills in the file name, as typing it would ("OK - Begin!" enabled).
    void setFileName(const QString &name);

signals:
    // "OK - Begin!" passed its checks; the window is hidden, and the session
    // starter holds what the session begins with.
    void beginSession();

private:
    void buildControls();
    void filenameChange();
    void filenameLostFocus();
    void command2Click(); // "Browse..."
    void command3Click(); // "Help"
    void command1Click(); // "OK - Begin!"

    DialogService &dialogs_;
    SessionStart &start_;
    QLineEdit *Luogo = nullptr;
    QLineEdit *Datario = nullptr;
    QLineEdit *Nsubjects = nullptr;
    QLineEdit *Nauto = nullptr;
    QRadioButton *Overwrite = nullptr;
    QRadioButton *append = nullptr;
    QLineEdit *filename = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};
