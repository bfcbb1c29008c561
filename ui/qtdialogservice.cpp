/*
 * Implements the DialogService questions and notices with Qt's standard message boxes and save
 * dialog, and shows help in a single HelpBrowser that is made on the first request and deleted
 * with the service. Each box is modal: exec() runs its own event loop until the operator answers.
 */
#include "ui/qtdialogservice.h"

#include "ui/helpbrowser.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Maps the service's icon kinds onto Qt's; a value outside the enum falls through to no icon.
QMessageBox::Icon toQt(DialogService::Icon icon)
{
    switch (icon) {
    case DialogService::Icon::Question:
        return QMessageBox::Question;
    case DialogService::Icon::Exclamation:
        return QMessageBox::Warning;
    case DialogService::Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtDialogService::QtDialogService() = default;

QtDialogService::~QtDialogService()
{
    delete help_;
}

DialogService::Answer QtDialogService::askYesNo(QWidget *parent, const QString &prompt,
                                                const QString &title, Icon icon,
                                                Answer defaultButton)
{
    QMessageBox box(toQt(icon), title, prompt, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or the close box answers No, whatever the default button is.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDialogService::inform(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogService::beep()
{
    QApplication::beep();
}

std::optional<QString> QtDialogService::saveFileName(QWidget *parent, const QString &title,
                                                     const QString &filter,
                                                     const QString &initialName)
{
    // No overwrite prompt: choosing an existing file is answered by the
    // program's own question when the session begins.
    const QString chosen = QFileDialog::getSaveFileName(parent, title, initialName, filter, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    // A cancelled dialog gives an empty name, which is reported as no choice.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// The parent is not used: the browser is made without one and reused for every later topic.
void QtDialogService::showHelp(QWidget *, const QString &topic)
{
    if (!help_)
        help_ = new HelpBrowser;
    help_->showTopic(topic);
}
