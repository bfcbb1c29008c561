#include "app/commandline.h"

#include <QProcess>
#include <QtTest>

using Action = CommandLine::Action;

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
};

void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("onlyWindowSystemOptions");

    QTest::newRow("nothing") << QStringList{} << Action::OpenWindows << QString() << false;
    QTest::newRow("file") << QStringList{"my tests/day 1.txt"} << Action::OpenWindows
                          << "my tests/day 1.txt" << false;
    QTest::newRow("help") << QStringList{"--help"} << Action::ShowHelp << QString() << false;
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QString() << false;
    QTest::newRow("version") << QStringList{"--version"} << Action::ShowVersion << QString()
                             << false;
    QTest::newRow("help wins over a file")
        << QStringList{"a.txt", "--help"} << Action::ShowHelp << QString() << false;
    QTest::newRow("unknown option")
        << QStringList{"--bogus", "a.txt"} << Action::UsageError << QString() << false;
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << Action::UsageError << QString()
                               << false;
    QTest::newRow("window system option") << QStringList{"-platform", "offscreen", "a.txt"}
                                          << Action::UsageError << QString() << true;
    QTest::newRow("window system option and an unknown one")
        << QStringList{"-style=fusion", "--bogus"} << Action::UsageError << QString() << false;
    QTest::newRow("help with a window system option")
        << QStringList{"--help", "-reverse"} << Action::ShowHelp << QString() << false;
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, fileName);
    QFETCH(bool, onlyWindowSystemOptions);

    const CommandLine line = ParseCommandLine(QStringList{"kelvra"} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.fileName, fileName);
    QCOMPARE(line.onlyWindowSystemOptions, onlyWindowSystemOptions);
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
