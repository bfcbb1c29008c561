#include "app/sessionflow.h"
#include "ui/qtdialogservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvra"));
    // The program ends when none of its windows is loaded, which the flow
    // decides; a hidden but loaded window must keep it running.
    QApplication::setQuitOnLastWindowClosed(false);

    QtDialogService dialogs;
    SessionFlow flow(dialogs);
    QObject::connect(&flow, &SessionFlow::finished, &app, &QCoreApplication::quit);
    flow.start();
    return app.exec();
}
