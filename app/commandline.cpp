/*
 * Turns the argument list into a CommandLine: the action, the file and output names, the table
 * format and the language, or a one-line usage error. Options holds every option, and setUp
 * registers them on a QCommandLineParser. ParseCommandLine and CommandLineHelp each build their
 * own Options and parser the same way, so the help lists exactly what is parsed. ParseCommandLine
 * checks in a fixed order (parse failure, help, version, repeated values, file count, printing
 * forms, format, language, output, names) and returns at the first failure. The action stays
 * OpenWindows unless a printing form or the report passed every check.
 */
#include "app/commandline.h"

#include "app/argumentbytes.h"
#include "translations/language.h"

#include <QCommandLineParser>

#include <utility>

namespace {

// Each member is one option the parser knows. A printing form's first name becomes its --name in
// messages, and a value option's last name is the one quoted when it is repeated.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the program's version and exit.")};
    QCommandLineOption scores{
        QStringLiteral("scores"),
        QStringLiteral("Print the scores of FILE as the results window computes them, one row "
                       "per car, each with its 95 % interval and the number of listeners who "
                       "count, and exit. Needs no display.")};
    QCommandLineOption compare{
        QStringLiteral("compare"),
        QStringLiteral("Print every pair of cars of FILE: the difference of their total scores "
                       "with its paired 95 % interval, p-values and the decision after Holm's "
                       "correction; then the groups of cars that cannot be told apart. Needs no "
                       "display.")};
    QCommandLineOption listeners{
        QStringLiteral("listeners"),
        QStringLiteral("Print every subject of FILE with its consistency weight for each car, "
                       "its mean weight, and whether it is flagged and why (random-like, no "
                       "discrimination, reversed, overall question inconsistent or blank). Needs "
                       "no display.")};
    QCommandLineOption exportAnswers{
        QStringLiteral("export"),
        QStringLiteral("Print every answer of FILE as CSV, one row per subject, car and "
                       "criterion, and exit. Needs no display.")};
    QCommandLineOption report{
        QStringLiteral("report"),
        QStringLiteral("Write the report of FILE to the file given with -o: its header, the "
                       "chart with its 95 % intervals, the cars, their comparisons, the "
                       "listeners and the method. PDF, or HTML when OUT ends in .html. Needs no "
                       "display.")};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("The file --report writes (.pdf or .html)."),
                              QStringLiteral("OUT")};
    // The parser only records the text. CommandLine's default Csv applies when the option is
    // absent, and the value is matched case-sensitively, so csv is accepted but CSV is not.
    QCommandLineOption format{
        QStringLiteral("format"),
        QStringLiteral("The form of the --scores, --compare or --listeners table: csv (the "
                       "default), tsv or json."),
        QStringLiteral("form")};
    // OfferedLanguageCode turns the value into an offered code, and an empty result is refused as
    // unknown.
    QCommandLineOption language{
        QStringLiteral("language"),
        QStringLiteral("The language of the windows and the report: en, de or it (by default "
                       "the one chosen in the identification window's menu, else the "
                       "system's). Files and printed tables stay English."),
        QStringLiteral("code")};
};

void setUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(
        QStringLiteral("Records subjective listening tests of car sound systems. Without\n"
                       "options it opens the identification window, with FILE as its file\n"
                       "name when one is given."));
    // Single-dash words are whole options (-platform), as the window system
    // spells its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help text lists the options in the order they are added here.
    parser.addOptions({options.help, options.version, options.scores, options.compare,
                       options.listeners, options.exportAnswers, options.report, options.output,
                       options.format, options.language});
    // The parser accepts any number of positional arguments; ParseCommandLine refuses more than
    // one.
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A response file."),
                                 QStringLiteral("[FILE]"));
}

// The options every Qt program with windows takes, which QApplication removes
// from the arguments it is given.
bool isWindowSystemOption(const QString &name)
{
    // Built once, on the first call, and shared by later calls.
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
    // An exact, case-sensitive match, so Style is not in the list.
    return names.contains(name);
}

// Every field other than the action keeps its default: no names, Csv, no language and no error.
CommandLine actionOnly(CommandLine::Action action)
{
    CommandLine line;
    line.action = action;
    return line;
}

// Every field other than the action and the message keeps its default, so onlyWindowSystemOptions
// is false unless the caller sets it.
CommandLine usageError(const QString &message)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = message;
    return line;
}

} // namespace

// arguments[0] is the program's name. The size check for --version counts it.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    setUp(parser, options);
    // Even when parsing fails, the checks below still ask which known options were set.
    if (!parser.parse(arguments)) {
        QStringList unknown = parser.unknownOptionNames();
        // any is taken before the window system's names are removed. Afterwards an empty list can
        // mean either that every unknown option was the window system's, or that the failure had
        // another cause, such as a missing value.
        const bool any = !unknown.isEmpty();
        unknown.removeIf(isWindowSystemOption);
        // Help still wins when the window system's options are the only unknown ones, as in -style
        // fusion --help. Any option unknown to everyone makes it a usage error.
        if (any && unknown.isEmpty() && parser.isSet(options.help))
            return actionOnly(CommandLine::Action::ShowHelp);
        // --version is never combined with anything, not even the window system's options.
        if (any && unknown.isEmpty() && parser.isSet(options.version))
            return usageError(QStringLiteral("--version is given alone."));
        // Name only the options that are nobody's: the window system's own
        // are fine where windows open.
        CommandLine line = usageError(
            unknown.isEmpty() ? parser.errorText()
            : unknown.size() == 1
                ? QStringLiteral("Unknown option '%1'.").arg(unknown.constFirst())
                : QStringLiteral("Unknown options: %1.").arg(unknown.join(QStringLiteral(", "))));
        // Printing forms never open windows, so nothing there takes them.
        line.onlyWindowSystemOptions =
            any && unknown.isEmpty() && !parser.isSet(options.scores) &&
            !parser.isSet(options.compare) && !parser.isSet(options.listeners) &&
            !parser.isSet(options.exportAnswers) && !parser.isSet(options.report);
        return line;
    }

    // After a clean parse, help outranks every other option, and no conflicts among them are
    // checked.
    if (parser.isSet(options.help))
        return actionOnly(CommandLine::Action::ShowHelp);
    // The version alone: a script that adds it to another form would
    // otherwise take the version for that form's output.
    if (parser.isSet(options.version))
        return arguments.size() == 2 ? actionOnly(CommandLine::Action::ShowVersion)
                                     : usageError(QStringLiteral("--version is given alone."));
    // Each value once: of two, one would be silently dropped.
    for (const QCommandLineOption *option : {&options.output, &options.format, &options.language})
        if (parser.values(*option).size() > 1)
            return usageError(
                QStringLiteral("--%1 is given more than once.").arg(option->names().constLast()));

    // More than one positional argument is refused, and the message lists them all joined by
    // spaces.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(QStringLiteral("Too many files: %1").arg(files.join(QLatin1Char(' '))));

    // Starts as OpenWindows with the defaults. The chosen action is stored only at the end, after
    // every check has passed.
    CommandLine line;
    if (!files.isEmpty())
        line.fileName = files.constFirst();
    // The printing forms, one at a time.
    const std::pair<const QCommandLineOption *, CommandLine::Action> forms[] = {
        {&options.scores, CommandLine::Action::PrintScores},
        {&options.compare, CommandLine::Action::PrintComparisons},
        {&options.listeners, CommandLine::Action::PrintListeners},
        {&options.exportAnswers, CommandLine::Action::ExportAnswers},
        {&options.report, CommandLine::Action::WriteReport},
    };
    QStringList chosen;
    CommandLine::Action action = CommandLine::Action::OpenWindows;
    // chosen collects the forms in this table's order, not the command line's: --report --scores
    // is reported as --scores and --report.
    for (const auto &[option, formAction] : forms)
        if (parser.isSet(*option)) {
            chosen << QStringLiteral("--") + option->names().constFirst();
            action = formAction;
        }
    // Two forms are joined with "and"; three or more are joined by commas.
    if (chosen.size() == 2)
        return usageError(
            QStringLiteral("%1 and %2 cannot be used together.").arg(chosen.at(0), chosen.at(1)));
    if (chosen.size() > 2)
        return usageError(
            QStringLiteral("%1 cannot be used together.").arg(chosen.join(QStringLiteral(", "))));
    // --format belongs to the three tables only. --export, --report and the windows refuse it
    // before its value is looked at.
    if (parser.isSet(options.format)) {
        if (action != CommandLine::Action::PrintScores &&
            action != CommandLine::Action::PrintComparisons &&
            action != CommandLine::Action::PrintListeners)
            return usageError(QStringLiteral("--format is for --scores, --compare and "
                                             "--listeners only."));
        const QString form = parser.value(options.format);
        if (form == QLatin1String("csv"))
            line.format = CommandLine::Format::Csv;
        else if (form == QLatin1String("tsv"))
            line.format = CommandLine::Format::Tsv;
        else if (form == QLatin1String("json"))
            line.format = CommandLine::Format::Json;
        else
            return usageError(
                QStringLiteral("Unknown form '%1' for --format: use csv, tsv or json.").arg(form));
    }
    if (parser.isSet(options.language)) {
        if (action != CommandLine::Action::OpenWindows &&
            action != CommandLine::Action::WriteReport)
            return usageError(QStringLiteral("--language is for the windows and --report only."));
        line.language = OfferedLanguageCode(parser.value(options.language));
        if (line.language.isEmpty())
            return usageError(QStringLiteral("Unknown language '%1' for --language: use en, de or "
                                             "it.")
                                  .arg(parser.value(options.language)));
    }
    // Each mismatch is an error: --report without -o, or -o without --report.
    if (parser.isSet(options.output) != (action == CommandLine::Action::WriteReport))
        return usageError(action == CommandLine::Action::WriteReport
                              ? QStringLiteral("--report needs the file to write: -o OUT.pdf or "
                                               "-o OUT.html.")
                              : QStringLiteral("-o is for --report only."));
    if (action == CommandLine::Action::WriteReport) {
        line.outputName = parser.value(options.output);
        // The text after the last dot, lowercased: Out.PDF gives pdf, and a.tar.html gives html.
        const QString suffix = line.outputName.section(QLatin1Char('.'), -1).toLower();
        // The dot test is needed because a name with no dot is its own last section, so -o pdf
        // would otherwise pass with the suffix pdf.
        if (!line.outputName.contains(QLatin1Char('.')) ||
            (suffix != QLatin1String("pdf") && suffix != QLatin1String("html") &&
             suffix != QLatin1String("htm")))
            return usageError(QStringLiteral("The report is written as .pdf or .html, not as "
                                             "'%1'.")
                                  .arg(line.outputName));
    }
    // At most one form can be chosen here, so constFirst is the form that needs the file.
    if (action != CommandLine::Action::OpenWindows) {
        if (files.isEmpty())
            return usageError(QStringLiteral("%1 needs a response file.").arg(chosen.constFirst()));
        line.action = action;
    }
    // A name is opened as given or not at all. A line break is no part of a
    // name anyone meant (the file name field would silently drop it), and
    // the windows can only show and save under names that are text.
    for (const QString &name : {line.fileName, line.outputName})
        if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
            return usageError(
                QStringLiteral("The name %1 holds a line break.").arg(PrintableArgument(name)));
    // Only the windows need the file name to be UTF-8 text; the printing forms and the report take
    // the name as given.
    if (line.action == CommandLine::Action::OpenWindows && !IsTextArgument(line.fileName))
        return usageError(QStringLiteral("The name %1 is not UTF-8 text, which the windows can "
                                         "neither show nor save under; rename the file.")
                              .arg(PrintableArgument(line.fileName)));
    return line;
}

// Builds the same parser as ParseCommandLine, so the help lists the same options; it needs no
// application object.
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
    return text +
           QStringLiteral("\nOutput goes to standard output (--report: to OUT). Exit status: 0 on\n"
                          "success; 1 when FILE cannot be read or breaks the response file format\n"
                          "(the reason goes to standard error) or the output cannot be written; 2\n"
                          "on a usage error.\n");
}
