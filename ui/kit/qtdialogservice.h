/*
 * Declares the Qt-backed DialogService, with tr() for its own texts and a guarded pointer to the
 * one help window it creates on demand.
 */
#pragma once

#include "ui/kit/dialogservice.h"

#include <QCoreApplication>
#include <QPointer>

class HelpBrowser;

class QtDialogService : public DialogService
{
    /* Gives the class tr() under the context QtDialogService without making it a QObject. */
    Q_DECLARE_TR_FUNCTIONS(QtDialogService)

public:
    QtDialogService();
    ~QtDialogService() override;

    Answer askYesNo(QWidget *parent, const QString &prompt, const QString &title, Icon icon,
                    Answer defaultButton) override;
    void inform(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    void refuse(QWidget *where, const QString &reason) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &title,
                                        const QString &filter, const QString &initialName) override;
    void showHelp(QWidget *parent, const QString &topic) override;
    bool putOnClipboard(std::unique_ptr<QMimeData> data) override;
    PrintOutcome printPage(const PagePainter &paint) override;

private:
    /* QPointer reads null once the browser is destroyed, so showHelp creates a new browser rather
       than using a dangling pointer. */
    QPointer<HelpBrowser> help_;
};
