#pragma once

#include "ui/kit/dialogservice.h"

#include <QImage>
#include <QList>
#include <QMimeData>
#include <QQueue>
#include <QStringList>
#include <functional>

// Answers the program's questions from a script prepared by the test, counts
// the beeps and remembers every message, so windows can be driven without a
// person.
class ScriptedDialogs : public DialogService
{
public:
    struct Question
    {
        QString prompt;
        QString title;
        Icon icon;
        Answer defaultButton;
    };

    QQueue<Answer> answers;                     // for askYesNo, in order
    QQueue<std::optional<QString>> fileChoices; // for saveFileName
    QList<Question> questions;
    QStringList messages; // texts shown by inform
    QStringList refusals; // the reasons given with the beeps
    QStringList helpTopics;
    int beeps = 0;
    int fileDialogs = 0;
    bool clipboardFails = false;
    std::unique_ptr<QMimeData> clipboard; // what the last successful copy put there
    PrintOutcome printOutcome = PrintOutcome::NoPrinter;
    // Every page sent to the printer, drawn onto a PDF page.
    QList<QByteArray> printed;
    // Runs while a dialogue is open, before it is answered, with its prompt
    // (the title for a file dialog): what a person could do meanwhile.
    std::function<void(const QString &prompt)> whileOpen;

    Answer askYesNo(QWidget *parent, const QString &prompt, const QString &title, Icon icon,
                    Answer defaultButton) override;
    void inform(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    void refuse(QWidget *, const QString &reason) override
    {
        ++beeps;
        refusals << reason;
    }
    std::optional<QString> saveFileName(QWidget *parent, const QString &title,
                                        const QString &filter, const QString &initialName) override;
    void showHelp(QWidget *parent, const QString &topic) override;
    bool putOnClipboard(std::unique_ptr<QMimeData> data) override;
    PrintOutcome printPage(const PagePainter &paint) override;
};
