#pragma once

// The identification window "Kelvra Subjective Test program": where every
// session starts. Its fields are the session's setup; "OK - Begin!" checks
// the file name and the counts, asks before touching an existing file, hides
// the window and asks the application for the questionnaire.

#include "model/session.h"
#include "responsefile/responseload.h"
#include "ui/identify/recoveryoffer.h"

#include <QWidget>
#include <memory>

class DialogService;
class QFileInfo;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Identify : public QWidget
{
    Q_OBJECT
public:
    explicit Identify(DialogService &dialogs, QWidget *parent = nullptr);

    kelvra::SessionSetup setup() const;
    // Fills in the file name, as typing it would ("OK - Begin!" enabled).
    void setFileName(const QString &name);
    // The existing file that "OK - Begin!" read for the session, handed over
    // once; empty when the session starts without a file.
    std::unique_ptr<kelvra::LoadedResponseFile> takeLoadedFile();
    // The lock "OK - Begin!" took on the file for the session, handed over
    // once.
    kelvra::SessionLock takeSessionLock() { return std::move(sessionLock_); }

signals:
    // "OK - Begin!" passed its checks; the window is hidden.
    void beginSession();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void filenameChange();
    void filenameLostFocus();
    void command2Click(); // "Browse..."
    void command3Click(); // "Help"
    void command1Click(); // "OK - Begin!"
    bool countsInRange();
    bool fileNameUsable();
    bool readExistingFile(const QFileInfo &file);
    void tellOutOfRangeAnswers(const kelvra::ResponseFileContents &contents);
    static bool hasVisibleBaseName(const QString &name);
    void showHelpForFocus();
    void takeUpRecovery(kelvra::RecoveredSession &&recovered);

    DialogService &dialogs_;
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
    std::unique_ptr<kelvra::LoadedResponseFile> loadedFile_;
    kelvra::SessionLock sessionLock_;
};
