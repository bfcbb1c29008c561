/*
 * The Qt implementation of DialogService: modal message boxes for questions and notices, a beep
 * with a tooltip and an accessibility alert for refusals, the platform save dialog, a help window
 * created once on first use, the system clipboard and the default printer. Except for the help
 * window, which is kept between calls, each call builds what it needs and discards it.
 */
#include "ui/kit/qtdialogservice.h"

#include "ui/kit/helpbrowser.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolTip>

namespace {

// Long enough to be read; the window's own notice, where it has one, stays.
constexpr int kRefusalShownMs = 6000;

// Exclamation maps to Warning; the NoIcon return is reached only for a value outside the enum.
QMessageBox::Icon toQt(DialogService::Icon icon)
{
    switch (icon) {
    case DialogService::Icon::Question:
        return QMessageBox::Question;
    case DialogService::Icon::Information:
        return QMessageBox::Information;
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
    // The browser has no parent, so nothing else deletes it; if it is already gone, the QPointer
    // reads null and the delete does nothing.
    delete help_;
}

DialogService::Answer QtDialogService::askYesNo(QWidget *parent, const QString &prompt,
                                                const QString &title, Icon icon,
                                                Answer defaultButton)
{
    QMessageBox box(toQt(icon), title, prompt, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape and closing the box both answer No, whatever the default button is.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDialogService::inform(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogService::refuse(QWidget *where, const QString &reason)
{
    QApplication::beep();
    // Without a control there is only the beep.
    if (!where)
        return;
    // Just under the control, where the operator is looking.
    QToolTip::showText(where->mapToGlobal(QPoint(0, where->height())), reason, where, QRect(),
                       kRefusalShownMs);
    where->setAccessibleDescription(reason);
    // The reason also becomes the control's accessible description, and an Alert event asks screen
    // readers to announce it.
    QAccessibleEvent alert(where, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

std::optional<QString> QtDialogService::saveFileName(QWidget *parent, const QString &title,
                                                     const QString &filter,
                                                     const QString &initialName)
{
    // No overwrite prompt here: the program asks its own question about an
    // existing file, when a session begins and when a save goes elsewhere.
    const QString chosen = QFileDialog::getSaveFileName(parent, title, initialName, filter, nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

void QtDialogService::showHelp(QWidget *, const QString &topic)
{
    // Created on first use and reused after that, so help always opens in the same top-level
    // window; the parent argument is not used.
    if (!help_)
        help_ = new HelpBrowser;
    help_->showTopic(topic);
}

bool QtDialogService::putOnClipboard(std::unique_ptr<QMimeData> data)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The raw pointer is taken before release() hands ownership to the clipboard, and is used only
    // for the comparison below, never dereferenced.
    const QMimeData *given = data.get();
    clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    // The clipboard reports no failure of its own; it failed when it holds
    // something else now.
    return clipboard->ownsClipboard() || clipboard->mimeData(QClipboard::Clipboard) == given;
}

DialogService::PrintOutcome QtDialogService::printPage(const PagePainter &paint)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Without a default printer the result is NoPrinter, and no dialog is shown.
    if (defaultPrinter.isNull())
        return PrintOutcome::NoPrinter;
    // HighResolution paints at the printer's own resolution instead of the screen's.
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(tr("Kelvra results"));
    // A false from the painter becomes Failed.
    return paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}
