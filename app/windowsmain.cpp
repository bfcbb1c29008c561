// kelvra-windows, the whole program: the windows, the report, and every
// command line kelvra does not recognise by itself, which it hands over with
// the operator's arguments unchanged. Run on its own it does all that kelvra
// does.

#include "app/argumentbytes.h"
#include "app/commandline.h"
#include "app/printform.h"
#include "app/reportcommand.h"
#include "app/sessionflow.h"
#include "translations/language.h"
#include "translations/translators.h"
#include "ui/kit/qtdialogservice.h"

#include <QApplication>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

// The language asked for on the command line, else the one the Language
// menu keeps, else the system's.
QString languageOf(const CommandLine &line)
{
    return ChooseLanguage(line.language.isEmpty() ? KeptLanguage() : line.language,
                          QLocale::system().uiLanguages());
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "kelvra: %s\nTry 'kelvra --help' for more information.\n",
                 qPrintable(message));
    return 2;
}

// The report draws the chart as a widget, so it needs an application, but
// never a display: the offscreen platform serves on a server or in a
// script, whatever the environment names.
int writeReport(int argc, char *argv[], const CommandLine &line)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's notes about what an offscreen window cannot do are not
    // for the operator, whose messages are the program's own; only Qt's
    // critical messages get through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvra"));
    QApplication::setApplicationVersion(QStringLiteral(KELVRA_VERSION));
    const Translators translators(languageOf(line));
    return RunReport(ArgumentToSystem(line.fileName).toStdString(),
                     ArgumentToSystem(line.outputName).toStdString(), std::cerr);
}

} // namespace

int main(int argc, char *argv[])
{
    // A file-size limit (ulimit -f) would otherwise kill the program at the
    // first write past it, with no word; ignored, the write fails with
    // "File too large" and is reported like a full disk. kelvra ignores it
    // too, but this program may be started on its own.
    std::signal(SIGXFSZ, SIG_IGN);
    // The forms that only print are decided before any window system is
    // touched, so they work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << ArgumentFromSystem(QByteArray(argv[i]));
    CommandLine line = ParseCommandLine(arguments);
    if (const auto form = PrintFormFor(line.action))
        return kelvra::RunPrintForm(*form, ArgumentToSystem(line.fileName).toStdString(),
                                    line.format);
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(qPrintable(CommandLineHelp()), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("kelvra %s\n", KELVRA_VERSION);
        return 0;
    case CommandLine::Action::WriteReport:
        return writeReport(argc, argv, line);
    case CommandLine::Action::UsageError:
        if (!line.onlyWindowSystemOptions)
            return usageError(line.error);
        // The window system reads the arguments again, as Qt decodes them;
        // a name that is not text would come out as another.
        for (const QString &argument : arguments)
            if (!IsTextArgument(argument))
                return usageError(QStringLiteral("The argument %1 is not UTF-8 text.")
                                      .arg(PrintableArgument(argument)));
        break;
    case CommandLine::Action::OpenWindows:
    case CommandLine::Action::PrintScores: // the printing forms, run above
    case CommandLine::Action::PrintComparisons:
    case CommandLine::Action::PrintListeners:
    case CommandLine::Action::ExportAnswers:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvra"));
    QApplication::setApplicationVersion(QStringLiteral(KELVRA_VERSION));
    // The window system takes its own options (-platform, -style...) out of
    // the arguments; whatever is left must be ours.
    if (line.onlyWindowSystemOptions) {
        line = ParseCommandLine(QApplication::arguments());
        if (line.action != CommandLine::Action::OpenWindows)
            return usageError(line.action == CommandLine::Action::UsageError
                                  ? line.error
                                  : QStringLiteral("Options of the window system cannot be "
                                                   "combined with this one."));
    }
    // The program ends when none of its windows is loaded, which the flow
    // decides; a hidden but loaded window must keep it running.
    QApplication::setQuitOnLastWindowClosed(false);
    const Translators translators(languageOf(line));

    QtDialogService dialogs;
    SessionFlow flow(dialogs);
    QObject::connect(&flow, &SessionFlow::finished, &app, &QCoreApplication::quit);
    flow.start(line.fileName);
    return app.exec();
}
