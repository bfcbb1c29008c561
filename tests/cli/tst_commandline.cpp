#include "app/commandline.h"

#include <QProcess>
#include <QtTest>

using Action = CommandLine::Action;
using Format = CommandLine::Format;

// What the command line asks for, and what the real program does with it
// where no window is involved: these runs have no display at all, so a
// program that touched the window system would fail them.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
    void outputThatCannotBeWrittenFails();
};

void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("onlyWindowSystemOptions");
    QTest::addColumn<Format>("format");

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
    QTest::newRow("window system option") << QStringList{"-platform", "offscreen", "a.txt"}
                                          << Action::UsageError << QString() << true << Format::Csv;
    QTest::newRow("window system option and an unknown one")
        << QStringList{"-style=fusion", "--bogus"} << Action::UsageError << QString() << false
        << Format::Csv;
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
    QTest::newRow("scores with a window system option")
        << QStringList{"--scores", "-platform", "xcb", "a.txt"} << Action::UsageError << QString()
        << false << Format::Csv;
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, fileName);
    QFETCH(bool, onlyWindowSystemOptions);
    QFETCH(Format, format);

    const CommandLine line = ParseCommandLine(QStringList{"kelvra"} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.fileName, fileName);
    QCOMPARE(line.onlyWindowSystemOptions, onlyWindowSystemOptions);
    QCOMPARE(line.format, format);
    QCOMPARE(line.error.isEmpty(), action != Action::UsageError);
}

void TestCommandLine::programWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutStart");
    QTest::addColumn<QString>("stderrHolds");

    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("kelvra " KELVRA_EXPECTED_VERSION "\n") << QString();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: kelvra")
                          << QString();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QString() << QStringLiteral("'bogus'");
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << 2 << QString()
                               << QStringLiteral("Too many files");
    const QString example = QStringLiteral(KELVRA_FIXTURES "/example.txt");
    const QString broken = QStringLiteral(KELVRA_FIXTURES "/broken-count.txt");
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
    QTest::newRow("export of a missing file")
        << QStringList{"--export", example + QStringLiteral(".missing")} << 1 << QString()
        << QStringLiteral("kelvra: %1.missing: ").arg(example);
    // Answers outside 1 to 5 are read and counted, but never silently.
    const QString odd = QStringLiteral(KELVRA_FIXTURES "/answers-out-of-range.txt");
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
}

void TestCommandLine::programWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutStart);
    QFETCH(QString, stderrHolds);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVRA_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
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
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(KELVRA_PROGRAM),
                  {QStringLiteral("--export"), QStringLiteral(KELVRA_FIXTURES "/example.txt")});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardError().contains("could not be written"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
