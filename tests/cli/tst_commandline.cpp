/*
 * Exercises the command line in two ways. ParseCommandLine is checked row by row against the
 * action, file, format and flags each line should yield. The built programs named by
 * KELVRA_PROGRAM and KELVRA_WINDOW_PROGRAM are started as child processes with the display
 * variables removed, and are judged by exit status, standard output, standard error and the files
 * they leave behind, using fixtures under KELVRA_FIXTURES. RunWithBytes and Entries work on raw
 * bytes where Qt would re-encode names. The quick parser, RecogniseQuickly, is held to the whole
 * parser's decisions through Quickly, AsTheWholeProgramParses and Disagreement, on listed lines
 * and on every line of up to three words from a fixed set.
 */
#include "app/argumentbytes.h"
#include "app/commandline.h"
#include "app/quickcommandline.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using Action = CommandLine::Action;
using Format = CommandLine::Format;

// What the command line asks for, and what the real program does with it
// where no window is involved: these runs have no display at all, so a
// program that touched the window system would fail them.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs each slot with the one of the same name plus _data: the _data slot adds the
    // rows, and the test slot then runs once per row and reads its columns with QFETCH.
    void parses_data();
    void parses();
    void languageOption_data();
    void languageOption();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
    void outputThatCannotBeWrittenFails();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void namesAsGiven_data();
    void namesAsGiven();
    void reportNeverThroughALink_data();
    void reportNeverThroughALink();
    void analysisAsJson();
    void intervalColumns_data();
    void intervalColumns();
    void quickRecognition_data();
    void quickRecognition();
    void quickRecognitionOnEveryShortLine();
    void quickFileNamesAreTheWholeProgramsOwn();
    void programAsTheWindowProgram_data();
    void programAsTheWindowProgram();
};

void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("onlyWindowSystemOptions");
    QTest::addColumn<Format>("format");

    // Rows give only the arguments after the program name. A usage error expects an empty file
    // name, and Csv is expected wherever no format is chosen.
    QTest::newRow("nothing") << QStringList{} << Action::OpenWindows << QString() << false
                             << Format::Csv;
    QTest::newRow("file") << QStringList{"my tests/day 1.txt"} << Action::OpenWindows
                          << "my tests/day 1.txt" << false << Format::Csv;
    QTest::newRow("help") << QStringList{"--help"} << Action::ShowHelp << QString() << false
                          << Format::Csv;
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QString() << false
                        << Format::Csv;
    QTest::newRow("version") << QStringList{"--version"} << Action::ShowVersion << QString()
                             << false << Format::Csv;
    QTest::newRow("help wins over a file")
        << QStringList{"a.txt", "--help"} << Action::ShowHelp << QString() << false << Format::Csv;
    QTest::newRow("unknown option") << QStringList{"--bogus", "a.txt"} << Action::UsageError
                                    << QString() << false << Format::Csv;
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << Action::UsageError << QString()
                               << false << Format::Csv;
    // The flag is set only where every option refused is a window system one: -platform beside a
    // file sets it, while an unknown option beside -style clears it.
    QTest::newRow("window system option") << QStringList{"-platform", "offscreen", "a.txt"}
                                          << Action::UsageError << QString() << true << Format::Csv;
    QTest::newRow("window system option and an unknown one")
        << QStringList{"-style=fusion", "--bogus"} << Action::UsageError << QString() << false
        << Format::Csv;
    // Help still wins when a window system option is present, and the flag stays clear.
    QTest::newRow("help with a window system option")
        << QStringList{"--help", "-reverse"} << Action::ShowHelp << QString() << false
        << Format::Csv;
    QTest::newRow("scores") << QStringList{"--scores", "a.txt"} << Action::PrintScores << "a.txt"
                            << false << Format::Csv;
    QTest::newRow("scores as json, file first")
        << QStringList{"a.txt", "--scores", "--format", "json"} << Action::PrintScores << "a.txt"
        << false << Format::Json;
    QTest::newRow("scores as tsv") << QStringList{"--format=tsv", "--scores", "a.txt"}
                                   << Action::PrintScores << "a.txt" << false << Format::Tsv;
    QTest::newRow("export") << QStringList{"--export", "a.txt"} << Action::ExportAnswers << "a.txt"
                            << false << Format::Csv;
    QTest::newRow("scores without a file")
        << QStringList{"--scores"} << Action::UsageError << QString() << false << Format::Csv;
    QTest::newRow("scores and export") << QStringList{"--scores", "--export", "a.txt"}
                                       << Action::UsageError << QString() << false << Format::Csv;
    QTest::newRow("unknown format") << QStringList{"--scores", "--format", "xml", "a.txt"}
                                    << Action::UsageError << QString() << false << Format::Csv;
    QTest::newRow("format without scores")
        << QStringList{"--export", "--format", "csv", "a.txt"} << Action::UsageError << QString()
        << false << Format::Csv;
    QTest::newRow("format without its value")
        << QStringList{"--scores", "a.txt", "--format"} << Action::UsageError << QString() << false
        << Format::Csv;
    QTest::newRow("compare") << QStringList{"--compare", "a.txt"} << Action::PrintComparisons
                             << "a.txt" << false << Format::Csv;
    QTest::newRow("listeners as json")
        << QStringList{"--listeners", "--format=json", "a.txt"} << Action::PrintListeners << "a.txt"
        << false << Format::Json;
    QTest::newRow("compare and listeners")
        << QStringList{"--compare", "--listeners", "a.txt"} << Action::UsageError << QString()
        << false << Format::Csv;
    QTest::newRow("listeners without a file")
        << QStringList{"--listeners"} << Action::UsageError << QString() << false << Format::Csv;
    // The output is accepted both as -o with a separate value and as --output=; the row with
    // out.HTML expects the suffix to be recognised in any case.
    QTest::newRow("report") << QStringList{"--report", "a.txt", "-o", "out.pdf"}
                            << Action::WriteReport << "a.txt" << false << Format::Csv;
    QTest::newRow("report as html, output first")
        << QStringList{"--output=out.HTML", "--report", "a.txt"} << Action::WriteReport << "a.txt"
        << false << Format::Csv;
    QTest::newRow("report without its output")
        << QStringList{"--report", "a.txt"} << Action::UsageError << QString() << false
        << Format::Csv;
    QTest::newRow("output without report")
        << QStringList{"-o", "out.pdf", "a.txt"} << Action::UsageError << QString() << false
        << Format::Csv;
    // A report must be written to a kind of file it produces; .txt is refused.
    QTest::newRow("report as another kind of file")
        << QStringList{"--report", "a.txt", "-o", "out.txt"} << Action::UsageError << QString()
        << false << Format::Csv;
    // Window system options are refused alongside every printing form, not only the report.
    QTest::newRow("report with a window system option")
        << QStringList{"--report", "a.txt", "-o", "out.pdf", "-platform", "xcb"}
        << Action::UsageError << QString() << false << Format::Csv;
    QTest::newRow("scores with a window system option")
        << QStringList{"--scores", "-platform", "xcb", "a.txt"} << Action::UsageError << QString()
        << false << Format::Csv;
    // Each option where it applies and once; the version alone.
    const std::pair<const char *, QStringList> misused[] = {
        {"report with a format", {"--report", "a.txt", "-o", "out.pdf", "--format", "json"}},
        {"the windows with a format", {"--format", "csv", "a.txt"}},
        {"two outputs", {"--report", "a.txt", "-o", "a.pdf", "-o", "b.pdf"}},
        {"two outputs, long and short", {"--report", "a.txt", "--output=a.pdf", "-o", "b.pdf"}},
        {"two formats", {"--scores", "--format", "csv", "--format=json", "a.txt"}},
        {"version and scores", {"--version", "--scores", "a.txt"}},
        {"version and a file", {"a.txt", "-v"}},
        {"version twice", {"--version", "-v"}},
        {"version with a window system option", {"--version", "-platform", "xcb"}},
    };
    // Every misused line expects a usage error, with each other column at its empty or default
    // value.
    for (const auto &[name, arguments] : misused)
        QTest::newRow(name) << arguments << Action::UsageError << QString() << false << Format::Csv;
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, fileName);
    QFETCH(bool, onlyWindowSystemOptions);
    QFETCH(Format, format);

    // "kelvra" stands in as argv[0], since the parser receives the whole argument list.
    const CommandLine line = ParseCommandLine(QStringList{"kelvra"} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.fileName, fileName);
    QCOMPARE(line.onlyWindowSystemOptions, onlyWindowSystemOptions);
    QCOMPARE(line.format, format);
    // The error text is present exactly for usage errors, and an output name exactly for reports.
    QCOMPARE(line.error.isEmpty(), action != Action::UsageError);
    QCOMPARE(line.outputName.isEmpty(), action != Action::WriteReport);
}

// --language names a language the program has, for the forms that speak:
// the windows and the report. The printed tables never change with it.
void TestCommandLine::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("language");

    QTest::newRow("windows in German")
        << QStringList{"--language", "de"} << Action::OpenWindows << "de";
    // A locale's full name is expected to be cut down to its language, it_IT.UTF-8 giving "it".
    QTest::newRow("a locale's name")
        << QStringList{"--language=it_IT.UTF-8", "a.txt"} << Action::OpenWindows << "it";
    QTest::newRow("report in Italian")
        << QStringList{"--report", "a.txt", "-o", "r.pdf", "--language", "it"}
        << Action::WriteReport << "it";
    QTest::newRow("not given") << QStringList{"a.txt"} << Action::OpenWindows << QString();
    QTest::newRow("a language it does not have")
        << QStringList{"--language", "fr"} << Action::UsageError << QString();
    // --language with a printed table is refused, because the tables never change with it.
    QTest::newRow("with a printed table")
        << QStringList{"--scores", "a.txt", "--language", "de"} << Action::UsageError << QString();
    QTest::newRow("twice") << QStringList{"--language", "de", "--language", "it"}
                           << Action::UsageError << QString();
}

void TestCommandLine::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, language);
    const CommandLine line = ParseCommandLine(QStringList{"kelvra"} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.language, language);
}

void TestCommandLine::programWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutStart");
    QTest::addColumn<QString>("stderrHolds");

    // The version line must match exactly, including its newline.
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("kelvra " KELVRA_EXPECTED_VERSION "\n") << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: kelvra")
                          << QString();
    // Usage errors end with status 2, unreadable or unwritable files with status 1, and success
    // with 0, as the rows below show.
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QString() << QStringLiteral("'bogus'");
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << 2 << QString()
                               << QStringLiteral("Too many files");
    const QString example = QStringLiteral(KELVRA_FIXTURES "/example.txt");
    const QString broken = QStringLiteral(KELVRA_FIXTURES "/broken-count.txt");
    // Only the start of the heading row is compared, so the rest of the table may change without
    // touching this test.
    QTest::newRow("scores") << QStringList{"--scores", example} << 0 << QStringLiteral("car,name,")
                            << QString();
    QTest::newRow("export") << QStringList{"--export", example} << 0
                            << QStringLiteral("subject,name,surname,") << QString();
    // The reader's explanation: the file, the line, what was expected.
    QTest::newRow("scores of a broken file")
        << QStringList{"--scores", broken} << 1 << QString()
        << QStringLiteral("kelvra: %1: Line 4: expected ").arg(broken);
    QTest::newRow("export of a broken file")
        << QStringList{"--export", broken} << 1 << QString()
        << QStringLiteral("kelvra: %1: Line 4: expected ").arg(broken);
    // The message names the path as given, followed by a colon and the system's reason.
    QTest::newRow("export of a missing file")
        << QStringList{"--export", example + QStringLiteral(".missing")} << 1 << QString()
        << QStringLiteral("kelvra: %1.missing: ").arg(example);
    // Answers outside 1 to 5 are read and counted, but never silently.
    const QString odd = QStringLiteral(KELVRA_FIXTURES "/answers-out-of-range.txt");
    // Both forms still succeed with status 0 and print their tables, while standard error lists
    // each answer outside 1 to 5 with its subject, car and question.
    for (const char *option : {"--scores", "--export"})
        QTest::newRow(qPrintable(QStringLiteral("%1 of a file with odd answers").arg(option)))
            << QStringList{QLatin1String(option), odd} << 0
            << QString(option == QLatin1String("--scores") ? "car,name," : "subject,name,")
            << QStringLiteral("kelvra: %1: The file holds 2 answers outside 1 to 5:\n"
                              "  subject 1, car 1, question 4: 9\n"
                              "  subject 1, car 2, question 6: -2\n"
                              "They count as the response file format defines")
                   .arg(odd);
    QTest::newRow("scores without a file")
        << QStringList{"--scores"} << 2 << QString() << QStringLiteral("needs a response file");
    // The compare heading is expected to end in \r\n.
    QTest::newRow("compare")
        << QStringList{"--compare", example} << 0
        << QStringLiteral("a,b,difference,ci_low,ci_high,p,p_holm,decision,survives_holm\r\n")
        << QString();
    QTest::newRow("listeners") << QStringList{"--listeners", example} << 0
                               << QStringLiteral("subject,name,weight_1,weight_2,mean_weight,")
                               << QString();
    QTest::newRow("compare of a broken file")
        << QStringList{"--compare", broken} << 1 << QString()
        << QStringLiteral("kelvra: %1: Line 4: expected ").arg(broken);
    QTest::newRow("report of a broken file")
        << QStringList{"--report", broken, "-o", QDir::temp().filePath("kelvra-broken.pdf")} << 1
        << QString() << QStringLiteral("kelvra: %1: Line 4: expected ").arg(broken);
    // The message names the output path; the system's reason follows and is not compared.
    QTest::newRow("report into a missing folder")
        << QStringList{"--report", example, "-o", "/nonexistent-kelvra-folder/report.pdf"} << 1
        << QString()
        << QStringLiteral("kelvra: the report could not be written to "
                          "/nonexistent-kelvra-folder/report.pdf: ");
    QTest::newRow("report without its output")
        << QStringList{"--report", example} << 2 << QString()
        << QStringLiteral("--report needs the file to write");
    QTest::newRow("compare and export")
        << QStringList{"--compare", "--export", example} << 2 << QString()
        << QStringLiteral("--compare and --export cannot be used together");
    QTest::newRow("version and scores") << QStringList{"--version", "--scores", example} << 2
                                        << QString() << QStringLiteral("--version is given alone");
    // Status 2 shows these lines fail at parsing, before the missing output folder could give
    // status 1 as in the row above.
    QTest::newRow("report with a format")
        << QStringList{"--report", example, "-o", "/nonexistent-kelvra-folder/r.pdf",
                       "--format", "json"}
        << 2 << QString() << QStringLiteral("--format is for --scores, --compare and --listeners");
    QTest::newRow("two outputs") << QStringList{"--report", example,
                                                "-o",       "/nonexistent-kelvra-folder/a.pdf",
                                                "-o",       "/nonexistent-kelvra-folder/b.pdf"}
                                 << 2 << QString()
                                 << QStringLiteral("--output is given more than once");
}

void TestCommandLine::programWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutStart);
    QFETCH(QString, stderrHolds);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display variables and xcb forced, any form that connected to the window system would
    // fail, so a pass shows that these forms never touch it.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVRA_PROGRAM), arguments);
    // A 20-second deadline turns a hang into a failure instead of a stalled run.
    QVERIFY(program.waitForFinished(20000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // A normal exit rules out a crash that happened to leave the expected code.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // An empty stdoutStart means nothing at all may be printed, not merely anything.
    if (stdoutStart.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.startsWith(stdoutStart), qPrintable(out));
    if (!stderrHolds.isEmpty())
        QVERIFY2(err.contains(stderrHolds), qPrintable(err));
}

void TestCommandLine::outputThatCannotBeWrittenFails()
{
    // A full disk must not pass for a complete export.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    QProcess program;
    // Every write to /dev/full fails with ENOSPC, so the export cannot reach its end.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(KELVRA_PROGRAM),
                  {QStringLiteral("--export"), QStringLiteral(KELVRA_FIXTURES "/example.txt")});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardError().contains("could not be written"));
}

// Under a file-size limit (ulimit -f) a write past it fails with "File too
// large", or, where the signal the system then sends is not ignored, kills
// the program. Either way the program must say so, end with status 1 and
// leave no part of its output behind: a report is whole or absent.
void TestCommandLine::fileSizeLimit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("output"); // the report's name, or empty for the export
    QTest::addColumn<bool>("signalIgnored");

    // Four rows for each signal setting, eight in all: two report kinds from kelvra, a PDF from
    // the window program, and an export through standard output.
    for (const bool ignored : {true, false}) {
        const char *signal = ignored ? "signal ignored" : "signal not ignored";
        for (const char *output : {"report.pdf", "report.html"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(output, signal)))
                << QStringLiteral(KELVRA_PROGRAM) << QString::fromLatin1(output) << ignored;
        QTest::newRow(
            qPrintable(QStringLiteral("report.pdf by the window program, %1").arg(signal)))
            << QStringLiteral(KELVRA_WINDOW_PROGRAM) << QStringLiteral("report.pdf") << ignored;
        QTest::newRow(qPrintable(QStringLiteral("export to a file, %1").arg(signal)))
            << QStringLiteral(KELVRA_PROGRAM) << QString() << ignored;
    }
}

void TestCommandLine::fileSizeLimit()
{
    QFETCH(QString, program);
    QFETCH(QString, output);
    QFETCH(bool, signalIgnored);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Well below the smallest report (its chart alone is larger) and the
    // export of the panel.
    constexpr rlim_t kLimit = 1024;
    QProcess process;
    // The modifier runs in the child before the program starts, so the limit and the signal
    // setting apply to the program and not to the test. Only the soft limit is lowered; the hard
    // limit read back stays as it was.
    process.setChildProcessModifier([signalIgnored] {
        struct rlimit limit = {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
    });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    const QString panel = QStringLiteral(KELVRA_FIXTURES "/panel.txt");
    // For the export, the target is the file the test itself attaches to standard output.
    const QString target = dir.filePath(output.isEmpty() ? QStringLiteral("answers.csv") : output);
    if (output.isEmpty()) {
        process.setStandardOutputFile(target);
        process.start(program, {QStringLiteral("--export"), panel});
    } else {
        process.start(program, {QStringLiteral("--report"), panel, QStringLiteral("-o"), target});
    }
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A normal exit is required even where SIGXFSZ keeps its default action, which ends the
    // process, so the program must handle that signal itself to pass.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, "killed by the limit");
    QCOMPARE(process.exitCode(), 1);
    // The export goes through the redirected standard output, whose file the test created, so only
    // the message is checked.
    if (output.isEmpty()) {
        QVERIFY2(err.contains(QLatin1String("could not be written")), qPrintable(err));
        return;
    }
    // The message ends with the system's wording for EFBIG.
    QVERIFY2(err.contains(QStringLiteral("kelvra: the report could not be written to %1: File too "
                                         "large")
                              .arg(target)),
             qPrintable(err));
    // Nothing at the target, and no part of it beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

namespace {

struct ByteRun
{
    // Also -1 when the program was ended by a signal or could not be started.
    int exitCode = -1; // -1 when it did not end by itself within the deadline
    QByteArray out;
    QByteArray err;
};

// The program run on arguments given as bytes, as a shell passes them (a
// QProcess would encode them as UTF-8 text), without a display; waited for
// by polling, with a deadline.
ByteRun RunWithBytes(const QByteArray &program, const QList<QByteArray> &arguments)
{
    QTemporaryDir dir;
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    const QByteArray err = QFile::encodeName(dir.filePath(QStringLiteral("err")));
    // posix_spawn takes char * const arrays, so the byte arrays' data are handed over as they are,
    // ending with a null entry.
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    // The environment is copied without display variables or any platform choice, then xcb is
    // added, matching the QProcess runs above.
    QList<QByteArray> environment;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const QByteArray variable(*entry);
        if (!variable.startsWith("DISPLAY=") && !variable.startsWith("WAYLAND_DISPLAY=") &&
            !variable.startsWith("QT_QPA_PLATFORM="))
            environment << variable;
    }
    environment << "QT_QPA_PLATFORM=xcb";
    // envp points into the QByteArrays of environment, which live until the function returns.
    std::vector<char *> envp;
    for (QByteArray &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null so the program never waits for input, and its outputs go to
    // fresh files in a folder of their own.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT, 0600);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than setting errno; any nonzero value means there
    // is no child.
    const int spawned =
        posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ByteRun run;
    if (spawned != 0)
        return run;
    int status = 0;
    QDeadlineTimer deadline(30000);
    // Polls every 10 ms for up to 30 s; on expiry the child is killed and reaped so no zombie
    // remains, and the result keeps exitCode -1.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return run;
        }
        QThread::msleep(10);
    }
    // Only a normal exit sets the code; a death by signal leaves -1.
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    QFile outFile(QFile::decodeName(out));
    QFile errFile(QFile::decodeName(err));
    if (outFile.open(QIODevice::ReadOnly))
        run.out = outFile.readAll();
    if (errFile.open(QIODevice::ReadOnly))
        run.err = errFile.readAll();
    return run;
}

// The names in a folder, as bytes.
QList<QByteArray> Entries(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    // Sorted by byte value, so a comparison does not depend on readdir's order: \xfe.pdf comes
    // before \xff.txt.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A name is opened as the bytes given, also when they are not UTF-8 (a
// name from another system), by either program; a name the windows could
// not show or save under, or one holding a line break, is refused and no
// other file is touched.
void TestCommandLine::namesAsGiven_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QList<QByteArray>>("arguments"); // in the folder, whose path is prepended
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("stderrHolds");
    QTest::addColumn<QList<QByteArray>>("entriesAfter"); // the folder holds \xff.txt first

    using Line = QList<QByteArray>;
    const QByteArray kelvra(KELVRA_PROGRAM);
    const QByteArray windows(KELVRA_WINDOW_PROGRAM);
    const QByteArray odd("\xff.txt");
    // Each row is run against both programs, so kelvra and the window program must treat names
    // alike.
    for (const QByteArray &program : {kelvra, windows}) {
        const QByteArray which = program == kelvra ? "kelvra" : "kelvra-windows";
        for (const char *form : {"--scores", "--export", "--compare"})
            QTest::newRow(which + " " + form + " of a name not in UTF-8")
                << program << Line{form, odd} << 0 << QByteArray() << Line{odd};
        QTest::newRow(which + " report of and to names not in UTF-8")
            << program << Line{"--report", odd, "-o", "\xfe.pdf"} << 0 << QByteArray()
            << Line{"\xfe.pdf", odd};
        // stderrHolds is compared as bytes. The message writes the offending byte as an escape
        // such as \xFF, and a line break as \x0A.
        QTest::newRow(which + " windows on a name not in UTF-8")
            << program << Line{odd} << 2 << QByteArray("\\xFF.txt is not UTF-8 text") << Line{odd};
        QTest::newRow(which + " windows on a name with a line break")
            << program << Line{"a\nb.txt"} << 2 << QByteArray("a\\x0Ab.txt holds a line break")
            << Line{odd};
        // This name is also not UTF-8, which printing forms accept; its line break alone gets it
        // refused.
        QTest::newRow(which + " scores of a name with a line break")
            << program << Line{"--scores", "\xff\n.txt"} << 2 << QByteArray("holds a line break")
            << Line{odd};
    }
}

void TestCommandLine::namesAsGiven()
{
    QFETCH(QByteArray, program);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, stderrHolds);
    QFETCH(QList<QByteArray>, entriesAfter);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With the trailing slash, each name from the rows only needs appending.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // QTemporaryDir removes by names it decodes, which these are not.
    const auto removeEntries = qScopeGuard([&] {
        for (const QByteArray &name : Entries(folder))
            ::unlink((folder + name).constData());
    });
    QFile panel(QStringLiteral(KELVRA_FIXTURES "/panel.txt"));
    QVERIFY(panel.open(QIODevice::ReadOnly));
    const QByteArray panelBytes = panel.readAll();
    // Created from raw bytes with O_EXCL, so the odd name is exactly \xff.txt and nothing else was
    // there.
    const int fd = ::open((folder + "\xff.txt").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, panelBytes.constData(), std::size_t(panelBytes.size())),
             ssize_t(panelBytes.size()));
    ::close(fd);

    QList<QByteArray> line;
    // Options pass unchanged and every other argument is placed in the folder, so -o stays and
    // \xfe.pdf becomes a path there.
    for (const QByteArray &argument : arguments)
        line << (argument.startsWith('-') ? argument : folder + argument);
    const ByteRun run = RunWithBytes(program, line);
    QVERIFY2(run.err.contains(stderrHolds), run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
    // The same form run on the fixture under an ordinary name must print the same bytes, showing
    // the odd name was opened as itself. Reports are left out because their output goes to a file.
    if (exitCode == 0 && arguments.first() != "--report") {
        // What the file under an ordinary name gives.
        QList<QByteArray> plain{arguments.first(), QByteArray(KELVRA_FIXTURES "/panel.txt")};
        QCOMPARE(run.out, RunWithBytes(program, plain).out);
    }
    // Nothing was created, renamed or left beside the odd file except what the row lists.
    QCOMPARE(Entries(folder), entriesAfter);
}

void TestCommandLine::reportNeverThroughALink_data()
{
    // "link to X" means report.pdf is a symbolic link to X; the other values name what is made at
    // report.pdf itself.
    QTest::addColumn<QString>("target"); // what -o report.pdf is
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHolds");

    QTest::newRow("a link to a pipe") << "link to pipe" << 1 << "not an ordinary file";
    QTest::newRow("a pipe") << "pipe" << 1 << "not an ordinary file";
    // A link to the response file is refused because of where it leads, and the response file must
    // stay byte for byte as it was.
    QTest::newRow("a link to the response file")
        << "link to session.txt" << 1 << "which is not a .pdf file; it has been left alone";
    // Even a link to a name that does not exist yet is refused, since what it leads to is not a
    // .pdf file.
    QTest::newRow("a link to a name yet to be made")
        << "link to new.txt" << 1 << "which is not a .pdf file";
    QTest::newRow("a folder") << "folder" << 1 << "is a folder";
    QTest::newRow("a link to a device") << "link to device" << 1 << "not an ordinary file";
    // The one success: a link to an existing PDF is followed.
    QTest::newRow("a link to another report") << "link to earlier.pdf" << 0 << QString();
}

// -o never writes through a link to anything but a file of the report's
// kind: a pipe, a device, a folder, the response file are refused and left
// as they were; a link to another PDF is followed, as a response file's
// save follows a link.
void TestCommandLine::reportNeverThroughALink()
{
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHolds);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString session = dir.filePath(QStringLiteral("session.txt"));
    QVERIFY(QFile::copy(QStringLiteral(KELVRA_FIXTURES "/panel.txt"), session));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    QFile earlierFile(earlier);
    QVERIFY(earlierFile.open(QIODevice::WriteOnly));
    // This content is far shorter than a real report, so the size check at the end shows it was
    // replaced.
    earlierFile.write("%PDF-1.4 an earlier report\n");
    earlierFile.close();
    // A device of its own where the test may make one (as root, who could
    // also replace the system's); otherwise the system's, which others
    // cannot replace.
    if (target == QLatin1String("link to device")) {
        const QString device = dir.filePath(QStringLiteral("device"));
        // Making a character device needs privilege; without it, the link leads to /dev/null
        // instead. target is rewritten so that mid(8) below gives the link's destination.
        target = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0
                     ? QStringLiteral("link to device")
                     : QStringLiteral("link to /dev/null");
    }
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    if (target == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(report).constData(), 0600), 0);
    else if (target == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("report.pdf")));
    else
        QVERIFY(QFile::link(target.mid(8), report));
    // Each entry is recorded with its name, link target and size, or -1 for anything not a file.
    // System is included so that pipes, devices and links to missing names are listed too.
    const auto snapshot = [&] {
        QStringList entries;
        for (const QFileInfo &entry : QDir(dir.path())
                                          .entryInfoList(QDir::AllEntries | QDir::System |
                                                             QDir::Hidden | QDir::NoDotAndDotDot,
                                                         QDir::Name))
            entries << QStringLiteral("%1 %2 %3")
                           .arg(entry.fileName(), entry.symLinkTarget(),
                                QString::number(entry.isFile() ? entry.size() : -1));
        return entries;
    };
    const QStringList before = snapshot();
    QFile sessionFile(session);
    QVERIFY(sessionFile.open(QIODevice::ReadOnly));
    const QByteArray sessionBytes = sessionFile.readAll();
    sessionFile.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVRA_PROGRAM),
                  {QStringLiteral("--report"), session, QStringLiteral("-o"), report});
    QVERIFY(program.waitForFinished(60000));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // In the success row stderrHolds is empty, which every output contains.
    QVERIFY2(err.contains(stderrHolds), qPrintable(err));
    QVERIFY(sessionFile.open(QIODevice::ReadOnly));
    // The response file must be unchanged in every case, including when a link led to it.
    QCOMPARE(sessionFile.readAll(), sessionBytes);
    if (exitCode != 0) {
        // The message names the path given with -o, not where a link leads.
        QVERIFY2(err.startsWith(
                     QStringLiteral("kelvra: the report could not be written to %1: ").arg(report)),
                 qPrintable(err));
        // Nothing created, removed, replaced or resized in the folder.
        QCOMPARE(snapshot(), before);
        return;
    }
    // The link stays; the file it leads to is the new report.
    QVERIFY(QFileInfo(report).isSymLink());
    QVERIFY(earlierFile.open(QIODevice::ReadOnly));
    const QByteArray written = earlierFile.readAll();
    // More than 1000 bytes and a PDF header: the short earlier content has been replaced by a real
    // report.
    QVERIFY(written.startsWith("%PDF-") && written.size() > 1000);
}

namespace {

// The program's standard output for the arguments, run without a display.
QByteArray Output(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(KELVRA_PROGRAM), arguments);
    // A timeout or a nonzero status gives empty output, so the JSON reads as an empty object and
    // the size checks that follow fail.
    if (!program.waitForFinished(20000) || program.exitCode() != 0)
        return {};
    return program.readAllStandardOutput();
}

QJsonObject JsonOutput(const char *option)
{
    return QJsonDocument::fromJson(
               Output({QLatin1String(option), QStringLiteral(KELVRA_FIXTURES "/panel.txt"),
                       QStringLiteral("--format"), QStringLiteral("json")}))
        .object();
}

} // namespace

// Six listeners and three cars: every listener hears car 1 as the best,
// cars 2 and 3 alike; subject 6 answers the overall judgement of cars 1 and 2
// against the other criteria. The names are those scripts rely on.
void TestCommandLine::analysisAsJson()
{
    const QJsonArray cars = JsonOutput("--scores")[QStringLiteral("cars")].toArray();
    QCOMPARE(cars.size(), 3);
    QList<double> totals;
    for (const QJsonValue value : cars) {
        const QJsonObject car = value.toObject();
        const double total = car[QStringLiteral("total")].toDouble();
        const QJsonArray totalCi = car[QStringLiteral("total_ci")].toArray();
        QCOMPARE(totalCi.size(), 2);
        // Each total lies inside its interval, and the interval has a positive width.
        QVERIFY(totalCi[0].toDouble() <= total && total <= totalCi[1].toDouble());
        QVERIFY(totalCi[0].toDouble() < totalCi[1].toDouble());
        const QJsonArray scores = car[QStringLiteral("scores")].toArray();
        const QJsonArray scoresCi = car[QStringLiteral("scores_ci")].toArray();
        QCOMPARE(scoresCi.size(), 6);
        for (int k = 0; k < 6; ++k) {
            const QJsonArray ci = scoresCi[k].toArray();
            QCOMPARE(ci.size(), 2);
            QVERIFY(ci[0].toDouble() <= scores[k].toDouble());
            QVERIFY(scores[k].toDouble() <= ci[1].toDouble());
        }
        QCOMPARE(car[QStringLiteral("listeners")].toInt(), 6);
        totals << total;
    }

    const QJsonObject compare = JsonOutput("--compare");
    const QJsonArray pairs = compare[QStringLiteral("comparisons")].toArray();
    // Pairs are expected in order (a < b): car 1 wins both its comparisons, while cars 2 and 3 are
    // not told apart.
    const QStringList decisions{"a better", "a better", "no clear difference"};
    QCOMPARE(pairs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject pair = pairs[i].toObject();
        const int a = pair[QStringLiteral("a")].toInt();
        const int b = pair[QStringLiteral("b")].toInt();
        QVERIFY(a >= 1 && a < b && b <= 3);
        // The difference must match the difference of the printed totals within 0.011.
        QVERIFY(std::fabs(pair[QStringLiteral("difference")].toDouble() -
                          (totals[a - 1] - totals[b - 1])) < 0.011);
        const QJsonArray ci = pair[QStringLiteral("ci")].toArray();
        QCOMPARE(ci.size(), 2);
        const double p = pair[QStringLiteral("p")].toDouble();
        // The Holm-adjusted p is never below the raw one.
        QVERIFY(p >= 0 && p <= pair[QStringLiteral("p_holm")].toDouble());
        QCOMPARE(pair[QStringLiteral("decision")].toString(), decisions[i]);
        // "a better" goes exactly with an interval whose lower end is above zero.
        QCOMPARE(ci[0].toDouble() > 0, decisions[i] == QLatin1String("a better"));
    }
    const QJsonObject groups = compare[QStringLiteral("groups")].toObject();
    // Groups are keyed by car number as text; cars 2 and 3 share a label, while car 1 has its own.
    QCOMPARE(groups.keys(), (QStringList{"1", "2", "3"}));
    QVERIFY(groups[QStringLiteral("1")].toString() != groups[QStringLiteral("2")].toString());
    QCOMPARE(groups[QStringLiteral("2")].toString(), groups[QStringLiteral("3")].toString());

    const QJsonObject listeners = JsonOutput("--listeners");
    QCOMPARE(listeners[QStringLiteral("threshold")].toDouble(), 2.5);
    const QJsonArray subjects = listeners[QStringLiteral("listeners")].toArray();
    QCOMPARE(subjects.size(), 6);
    for (int s = 0; s < 6; ++s) {
        const QJsonObject subject = subjects[s].toObject();
        QCOMPARE(subject[QStringLiteral("subject")].toInt(), s + 1);
        const QJsonArray weights = subject[QStringLiteral("weights")].toArray();
        QCOMPARE(weights.size(), 3);
        double sum = 0;
        for (const QJsonValue weight : weights)
            sum += weight.toDouble();
        const double mean = subject[QStringLiteral("mean_weight")].toDouble();
        // mean_weight must be the mean of the three weights within 0.002.
        QVERIFY(std::fabs(mean - sum / 3) < 0.002);
        // Only subject 6, at index 5, is flagged.
        QCOMPARE(subject[QStringLiteral("flagged")].toBool(), s == 5);
    }
    QCOMPARE(subjects[0].toObject()[QStringLiteral("name")].toString(),
             QStringLiteral("Anna Rossi"));
}

void TestCommandLine::intervalColumns_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("separator");
    QTest::newRow("csv") << "csv"
                         << ",";
    QTest::newRow("tsv") << "tsv"
                         << "\t";
}

// Each criterion is followed by its interval's ends, the total by its
// interval and the listeners; every row has a value under every heading.
void TestCommandLine::intervalColumns()
{
    QFETCH(QString, format);
    QFETCH(QString, separator);
    const QStringList lines =
        QString::fromUtf8(
            Output({QStringLiteral("--scores"), QStringLiteral(KELVRA_FIXTURES "/panel.txt"),
                    QStringLiteral("--format"), format}))
            .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    // A heading and one row for each of the three cars.
    QCOMPARE(lines.size(), 4);
    const QStringList heading = lines[0].split(separator);
    // 2 + 6 × 3 + 4 = 24: two leading columns, six criteria each with value, _low and _high, then
    // the last four.
    QCOMPARE(heading.size(), 2 + 6 * 3 + 4);
    QCOMPARE(heading.mid(heading.size() - 4),
             (QStringList{"total", "total_low", "total_high", "listeners"}));
    for (int k = 0; k < 6; ++k) {
        // For k = 0 the columns are 2, 3 and 4: a criterion followed by its _low and _high.
        QCOMPARE(heading[2 + 3 * k + 1], heading[2 + 3 * k] + QStringLiteral("_low"));
        QCOMPARE(heading[2 + 3 * k + 2], heading[2 + 3 * k] + QStringLiteral("_high"));
    }
    for (int row = 1; row < 4; ++row) {
        const QStringList cells = lines[row].split(separator);
        QCOMPARE(cells.size(), heading.size());
        // The last column is the number of listeners, 6 on every row.
        QCOMPARE(cells.last(), QStringLiteral("6"));
        // i takes the values 2, 5, …, 20, covering the six criteria and the total; each value must
        // lie between its low and high, while the listeners column (23) is left out.
        for (int i = 2; i < cells.size() - 1; i += 3)
            QVERIFY(cells[i + 1].toDouble() <= cells[i].toDouble() &&
                    cells[i].toDouble() <= cells[i + 2].toDouble());
    }
}

namespace {

// What the whole program's parser makes of the line, in the terms of the
// quick one; empty where it would not print from a file or show the
// version.
std::optional<QuickCommandLine> AsTheWholeProgramParses(const QList<QByteArray> &arguments)
{
    QStringList line{QStringLiteral("kelvra")};
    for (const QByteArray &argument : arguments)
        line << ArgumentFromSystem(argument);
    const CommandLine parsed = ParseCommandLine(line);
    // The version is compared as a default QuickCommandLine, so whatever the quick parser returns
    // for it must match that value in action, file and format.
    if (parsed.action == Action::ShowVersion)
        return QuickCommandLine{};
    // Lines the whole program would not print from come back empty; if the quick parser took one
    // of them, Disagreement reports it.
    if (!PrintFormFor(parsed.action))
        return std::nullopt;
    QuickCommandLine quick;
    quick.action = parsed.action;
    // The file name goes back to bytes, the terms in which the quick parser reports it.
    quick.fileName = ArgumentToSystem(parsed.fileName).toStdString();
    quick.format = parsed.format;
    return quick;
}

std::optional<QuickCommandLine> Quickly(const QList<QByteArray> &arguments)
{
    // The pointers refer to the arguments' data, which outlive the call.
    std::vector<const char *> argv{"kelvra"};
    for (const QByteArray &argument : arguments)
        argv.push_back(argument.constData());
    return RecogniseQuickly(static_cast<int>(argv.size()), argv.data());
}

// Empty when the quick parser declines the line or decides it as the whole
// program does; otherwise what differs.
QString Disagreement(const QList<QByteArray> &arguments)
{
    const std::optional<QuickCommandLine> quick = Quickly(arguments);
    // Declining is always allowed, since the line then goes to the whole program; only a decision
    // can disagree.
    if (!quick)
        return {};
    const std::optional<QuickCommandLine> whole = AsTheWholeProgramParses(arguments);
    if (whole && whole->action == quick->action && whole->fileName == quick->fileName &&
        whole->format == quick->format)
        return {};
    QStringList line;
    for (const QByteArray &argument : arguments)
        line << QString::fromLatin1(argument.toPercentEncoding());
    return QStringLiteral("decided otherwise than the whole program: ") + line.join(' ');
}

} // namespace

// The lines kelvra runs by itself, without starting the window program,
// and some it must leave to it.
void TestCommandLine::quickRecognition_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<bool>("recognised");
    using Line = QList<QByteArray>;
    QTest::newRow("version") << Line{"--version"} << true;
    QTest::newRow("-v") << Line{"-v"} << true;
    QTest::newRow("scores") << Line{"--scores", "a.txt"} << true;
    // A single dash is taken, as the whole parser takes it.
    QTest::newRow("scores, one dash, file first") << Line{"a.txt", "-scores"} << true;
    QTest::newRow("scores as json") << Line{"--scores", "--format", "json", "a.txt"} << true;
    QTest::newRow("compare as tsv") << Line{"--format=tsv", "--compare", "a.txt"} << true;
    QTest::newRow("listeners") << Line{"--listeners", "my tests/day 1.txt"} << true;
    QTest::newRow("export") << Line{"--export", "a.txt"} << true;
    QTest::newRow("export of a name in UTF-8") << Line{"--export", "Pr\xc3\xbc"
                                                                   "fung.txt"}
                                               << true;
    QTest::newRow("help") << Line{"--help"} << false;
    QTest::newRow("the windows") << Line{} << false;
    QTest::newRow("the windows on a file") << Line{"a.txt"} << false;
    QTest::newRow("report") << Line{"--report", "a.txt", "-o", "a.pdf"} << false;
    QTest::newRow("window system option") << Line{"--scores", "-platform", "xcb", "a.txt"} << false;
    QTest::newRow("unknown form") << Line{"--scores", "--format", "xml", "a.txt"} << false;
    QTest::newRow("format of the export") << Line{"--export", "--format", "csv", "a.txt"} << false;
    QTest::newRow("two forms") << Line{"--scores", "--export", "a.txt"} << false;
    QTest::newRow("two files") << Line{"--scores", "a.txt", "b.txt"} << false;
    QTest::newRow("no file") << Line{"--scores"} << false;
    QTest::newRow("version and a file") << Line{"--version", "a.txt"} << false;
    // Lines the quick parser is expected to leave to the whole program: a value after a switch,
    // the end-of-options marker, and a name that is not UTF-8.
    QTest::newRow("value of a switch") << Line{"--scores=yes", "a.txt"} << false;
    QTest::newRow("end of options") << Line{"--scores", "--", "a.txt"} << false;
    QTest::newRow("name not in UTF-8") << Line{"--scores", "\xff.txt"} << false;
}

void TestCommandLine::quickRecognition()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(bool, recognised);
    QCOMPARE(Quickly(arguments).has_value(), recognised);
    // Whatever the expectation, a decision must match the whole parser's.
    const QString disagreement = Disagreement(arguments);
    QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
}

// Every line of up to three words from those the two parsers treat
// differently: whatever the quick parser decides, the whole program
// decides too.
void TestCommandLine::quickRecognitionOnEveryShortLine()
{
    // 23 words give 23 + 529 + 12,167 = 12,719 lines of one to three words.
    const QList<QByteArray> words{
        "--scores",  "-scores",    "--export", "--compare", "--listeners", "--version",
        "-v",        "--v",        "--format", "json",      "-format=tsv", "--format=xml",
        "--format=", "a.txt",      "-",        "--",        "---scores",   "--help",
        "-platform", "--scores=1", "",         "x=y.txt",   "\xff"};
    int recognised = 0;
    const auto check = [&](const QList<QByteArray> &line) {
        recognised += Quickly(line).has_value() ? 1 : 0;
        const QString disagreement = Disagreement(line);
        QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
    };
    for (const QByteArray &a : words) {
        // A failed QVERIFY2 only leaves the lambda, so the loop checks for failure itself and
        // stops after the first mismatch instead of reporting thousands.
        if (QTest::currentTestFailed())
            return;
        check({a});
        for (const QByteArray &b : words) {
            check({a, b});
            for (const QByteArray &c : words)
                check({a, b, c});
        }
    }
    // Lines it decides, so the comparison compared something.
    QVERIFY(recognised > 100);
}

// A file name is the bytes given, and those are what the whole program
// opens only when they decode and encode back unchanged: every name the
// quick parser takes must.
void TestCommandLine::quickFileNamesAreTheWholeProgramsOwn()
{
    int taken = 0;
    QByteArray name(3, '\0');
    for (int lead = 0x80; lead <= 0xFF; ++lead)
        for (int second = 0; second <= 0xFF; ++second)
            for (int third : {0x20, 0x80, 0x8F, 0x90, 0xA0, 0xBE, 0xBF, 0xC0}) {
                name[0] = static_cast<char>(lead);
                name[1] = static_cast<char>(second);
                name[2] = static_cast<char>(third);
                // Each three-byte name is also tried cut to two bytes and extended by a fourth
                // byte, about a million lines in all.
                for (const QByteArray &file : {name, name.left(2), name + "\x80", name + "\xBF"}) {
                    if (!Quickly({"--export", file}))
                        continue;
                    ++taken;
                    // A name the quick parser takes must survive fromLocal8Bit and toLocal8Bit
                    // unchanged, the round trip the whole program's opening depends on.
                    QCOMPARE(QString::fromLocal8Bit(file).toLocal8Bit(), file);
                }
            }
    QVERIFY(taken > 1000);
}

// kelvra, whether it prints by itself or hands the line to the window
// program, answers byte for byte as the window program run directly.
void TestCommandLine::programAsTheWindowProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString example = QStringLiteral(KELVRA_FIXTURES "/example.txt");
    const QString panel = QStringLiteral(KELVRA_FIXTURES "/panel.txt");
    const QString broken = QStringLiteral(KELVRA_FIXTURES "/broken-count.txt");
    const QString odd = QStringLiteral(KELVRA_FIXTURES "/answers-out-of-range.txt");
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("help and version") << QStringList{"-h", "--version"};
    QTest::newRow("unknown option") << QStringList{"--bogus", example};
    QTest::newRow("two files") << QStringList{"--scores", example, panel};
    QTest::newRow("no file") << QStringList{"--export"};
    QTest::newRow("unknown form") << QStringList{"--scores", "--format=xml", panel};
    QTest::newRow("missing value") << QStringList{"--scores", panel, "--format"};
    QTest::newRow("window system option") << QStringList{"--scores", "-platform", "xcb", panel};
    QTest::newRow("report without output") << QStringList{"--report", panel};
    for (const char *form : {"csv", "tsv", "json"})
        for (const char *option : {"--scores", "--compare", "--listeners"})
            QTest::newRow(qPrintable(QStringLiteral("%1 as %2").arg(option, form)))
                << QStringList{QLatin1String(option), "--format", QLatin1String(form), panel};
    QTest::newRow("export") << QStringList{"--export", example};
    QTest::newRow("scores of a broken file") << QStringList{"--scores", broken};
    QTest::newRow("export of a missing file") << QStringList{"--export", example + ".missing"};
    QTest::newRow("scores of odd answers") << QStringList{"-scores", odd};
}

void TestCommandLine::programAsTheWindowProgram()
{
    QFETCH(QStringList, arguments);
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // exitCode stays -1 for a run that timed out or did not end normally.
    const auto run = [&](const QString &path) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.start(path, arguments);
        Run result;
        if (program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit)
            result.exitCode = program.exitCode();
        result.out = program.readAllStandardOutput();
        result.err = program.readAllStandardError();
        return result;
    };
    const Run kelvra = run(QStringLiteral(KELVRA_PROGRAM));
    const Run windows = run(QStringLiteral(KELVRA_WINDOW_PROGRAM));
    // The window program must end normally and print something, so the comparison is never between
    // two empty runs.
    QVERIFY(windows.exitCode >= 0);
    QVERIFY(!windows.out.isEmpty() || !windows.err.isEmpty());
    // Status, standard output and standard error must all match byte for byte, whether kelvra
    // printed by itself or handed the line on.
    QCOMPARE(kelvra.exitCode, windows.exitCode);
    QCOMPARE(kelvra.out, windows.out);
    QCOMPARE(kelvra.err, windows.err);
}

// A main without a GUI application, matching runs that have no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
