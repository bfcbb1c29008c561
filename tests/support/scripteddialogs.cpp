/*
 * Records every question, message, file request, help topic, clipboard write and printed page in
 * the public fields of ScriptedDialogs, so a test can drive a window and then inspect what it was
 * shown. Each question-like call first runs the test's whileOpen hook, letting a test act while
 * the dialogue stands open, and only then answers from queues the test filled beforehand. Printing
 * draws the page into an in-memory PDF and keeps its bytes.
 */
#include "support/scripteddialogs.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

DialogService::Answer ScriptedDialogs::askYesNo(QWidget *, const QString &prompt,
                                                const QString &title, Icon icon,
                                                Answer defaultButton)
{
    questions.append({prompt, title, icon, defaultButton});
    if (whileOpen)
        whileOpen(prompt);
    // An empty answer queue means the test did not expect this question: the test is marked
    // failed, and the default button is still returned so the window under test can carry on.
    if (answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + prompt), __FILE__,
                     __LINE__);
        return defaultButton;
    }
    return answers.dequeue();
}

void ScriptedDialogs::inform(QWidget *, const QString &text, const QString &, Icon)
{
    messages.append(text);
    if (whileOpen)
        whileOpen(text);
}

std::optional<QString> ScriptedDialogs::saveFileName(QWidget *, const QString &title,
                                                     const QString &, const QString &)
{
    ++fileDialogs;
    if (whileOpen)
        whileOpen(title);
    // An empty queue of file choices is taken as the person cancelling the dialog, so no name
    // comes back.
    if (fileChoices.isEmpty())
        return std::nullopt;
    return fileChoices.dequeue();
}

void ScriptedDialogs::showHelp(QWidget *, const QString &topic)
{
    helpTopics.append(topic);
}

bool ScriptedDialogs::putOnClipboard(std::unique_ptr<QMimeData> data)
{
    if (clipboardFails)
        return false;
    clipboard = std::move(data);
    return true;
}

DialogService::PrintOutcome ScriptedDialogs::printPage(const PagePainter &paint)
{
    // Any outcome other than Printed returns at once, with nothing drawn and nothing added to
    // printed.
    if (printOutcome != PrintOutcome::Printed)
        return printOutcome;
    // The page as a printer would take it: drawn at a printer's resolution.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        paint(pdf);
    }
    printed.append(buffer.data());
    return printOutcome;
}
