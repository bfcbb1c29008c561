// Closing the questionnaire: store what the window shows, ask about missing
// answers, save the session, and let the application end the program or begin
// another session. A save that fails keeps the window open with everything
// the operator entered.

#include "ui/response.h"

#include "responsefile/responsewriter.h"
#include "ui/closingguard.h"
#include "ui/dialogservice.h"
#include "ui/yieldguard.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>

namespace {

const QString kSaveTitle = QStringLiteral("Saving of responses on file");

} // namespace

bool Response::askYes(const QString &prompt, const QString &title, bool yesIsDefault)
{
    return dialogs_.askYesNo(this, prompt, title, DialogService::Icon::Question,
                             yesIsDefault
                                 ? DialogService::Answer::Yes
                                 : DialogService::Answer::No) == DialogService::Answer::Yes;
}

bool Response::saveResponses()
{
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    for (;;) {
        const kelvra::SaveResult result = kelvra::SaveResponses(session_, setup_, separator);
        if (result.ok)
            return true;

        const QString file = QDir::toNativeSeparators(
            QFileInfo(QString::fromStdString(setup_.fileName)).absoluteFilePath());
        const QString prompt = QStringLiteral("The responses could not be saved to\n%1\n(%2).\n\n"
                                              "Save them to another file?")
                                   .arg(file, QString::fromStdString(result.error));
        if (dialogs_.askYesNo(this, prompt, kSaveTitle, DialogService::Icon::Exclamation,
                              DialogService::Answer::Yes) == DialogService::Answer::No)
            return false;
        const auto other = dialogs_.saveFileName(
            this, kSaveTitle, QStringLiteral("TEXT file (*.txt)"), QStringLiteral("*.TXT"));
        if (!other)
            return false;
        setup_.fileName = other->toStdString();
    }
}

void Response::closeEvent(QCloseEvent *event)
{
    // No close in the middle of a move, and none while this one asks.
    if (guard_->busy() || closing_->active()) {
        event->ignore();
        return;
    }
    const ClosingGuard::Scope closing(*closing_);
    const auto [c, s] = steps_.CurrentCell();
    steps_.StoreDetails(s);
    // The close box takes no focus, so the car name box would never lose it:
    // store the name here, as leaving the box would have.
    session_.carName[c] = Panel3D2->text().toStdString();
    steps_.StoreRows(c, s);

    Outcome outcome = Outcome::EndProgram;
    bool save = true;
    if (const auto gap = steps_.FirstIncomplete()) {
        if (!askYes(QStringLiteral("Save the partial response without completing the "
                                   "questionnaire ?"),
                    QStringLiteral("Attention - uncomplete responses !!!"), false)) {
            if (!askYes(QStringLiteral(" Exit ?"), QStringLiteral("Attention!"), false)) {
                steps_.ShowCell(gap->car, gap->subject);
                event->ignore();
                return;
            }
            save = false;
        }
    }
    if (save) {
        if (!saveResponses()) {
            event->ignore();
            return;
        }
        if (askYes(QStringLiteral("Questionnaire was saved on disk!") +
                       QStringLiteral(" Make another session?"),
                   QStringLiteral("Attention!"), true))
            outcome = Outcome::NewSession;
    }
    event->accept();
    emit closed(outcome);
}
