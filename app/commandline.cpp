#include "app/commandline.h"

#include <QCommandLineParser>

namespace {

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and exit.")};
};

void setUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(
        QStringLiteral("Records subjective listening tests of car sound systems. Without "
                       "options it opens the identification window, with FILE as its file "
                       "name when one is given."));
    // Single-dash words are whole options (-platform), as the window system
    // spells its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A response file."),
                                 QStringLiteral("[FILE]"));
}

// The options every Qt program with windows takes, which QApplication removes
// from the arguments it is given.
bool isWindowSystemOption(const QString &name)
{
    static const QStringList names{
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),       QStringLiteral("session"),
        QStringLiteral("style"),         QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),   QStringLiteral("display"),
        QStringLiteral("geometry"),      QStringLiteral("fontengine"),
        QStringLiteral("name"),          QStringLiteral("title"),
        QStringLiteral("visual"),        QStringLiteral("ncols"),
        QStringLiteral("cmap"),          QStringLiteral("nograb"),
        QStringLiteral("dograb"),        QStringLiteral("sync"),
    };
    return names.contains(name);
}

CommandLine actionOnly(CommandLine::Action action)
{
    CommandLine line;
    line.action = action;
    return line;
}

CommandLine usageError(const QString &message)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = message;
    return line;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    setUp(parser, options);
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        const bool any = !unknown.isEmpty();
        unknown.removeIf(isWindowSystemOption);
        if (any && unknown.isEmpty() && parser.isSet(options.help))
            return actionOnly(CommandLine::Action::ShowHelp);
        if (any && unknown.isEmpty() && parser.isSet(options.version))
            return actionOnly(CommandLine::Action::ShowVersion);
        // Name only the options that are nobody's: the window system's own
        // are fine where windows open.
        CommandLine line = usageError(
            unknown.isEmpty() ? parser.errorText()
            : unknown.size() == 1
                ? QStringLiteral("Unknown option '%1'.").arg(unknown.constFirst())
                : QStringLiteral("Unknown options: %1.").arg(unknown.join(QStringLiteral(", "))));
        line.onlyWindowSystemOptions = any && unknown.isEmpty();
        return line;
    }

    if (parser.isSet(options.help))
        return actionOnly(CommandLine::Action::ShowHelp);
    if (parser.isSet(options.version))
        return actionOnly(CommandLine::Action::ShowVersion);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("Too many files: %1").arg(files.join(QLatin1Char(' '))));

    CommandLine line;
    if (!files.isEmpty())
        line.fileName = files.constFirst();
    return line;
}

QString CommandLineHelp()
{
    const Options options;
    QCommandLineParser parser;
    setUp(parser, options);
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's name.
    const QString placeholder = QStringLiteral("<executable_name>");
    if (text.contains(placeholder))
        text.replace(placeholder, QStringLiteral("kelvra"));
    return text + QStringLiteral("\nExit status: 0 on success, 2 on a usage error.\n");
}
