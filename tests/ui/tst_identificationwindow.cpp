/*
 * Drives the identification window as an operator would, by typing, tabbing, clicking and pressing
 * keys. The scripted dialogs stand in for the real ones: answers and file choices are queued
 * ahead, and beeps, messages, questions, refusals and help topics are counted or recorded for the
 * checks. Each test builds a fresh SessionStart and IdentificationWindow over its own dialogs and
 * activates the window so focus and key events reach it. One test instead uses SessionFlow to
 * follow the OK click through to the questionnaire window. init and cleanup run every test in an
 * emptied temporary folder made the working directory, because typed names resolve against the
 * current folder and Browse moves it.
 */
#include "app/sessionflow.h"
#include "support/controls.h"
#include "support/filebytes.h"
#include "support/scripteddialogs.h"
#include "translations/translators.h"
#include "ui/identify/identificationwindow.h"
#include "ui/start/sessionstart.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include <sys/stat.h>

namespace {

void activate(QWidget *window)
{
    // Focus and key checks need an active window. If it never becomes active, qFatal ends the
    // whole run, not just this test.
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("window did not become active");
}

// Types into a text box that has the focus, then moves the focus away as the
// Tab key would.
void typeAndLeave(QLineEdit *box, QWidget *next, const QString &text)
{
    // Focus is moved with the Tab reason both ways, so the box sees the same focus changes a Tab
    // press gives. The completion of the name happens on leaving.
    box->setFocus(Qt::TabFocusReason);
    // The old text is selected and deleted with a key press, so earlier contents such as the
    // default site cannot mix with what is typed.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    next->setFocus(Qt::TabFocusReason);
}

// Types any text, one key press per character, as a keyboard with those
// characters would.
void typeText(QWidget *box, const QString &text)
{
    for (const QChar ch : text) {
        // Each event carries only text with a key code of 0. Characters such as Ω or €, for which
        // there is no Qt key to click, therefore still reach the box as typed characters.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

} // namespace

class TestIdentificationWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithTheDefaults();
    void keyboardOrder();
    void extensionIsCompletedOnLeavingTheBox_data();
    void extensionIsCompletedOnLeavingTheBox();
    void okCompletesTheNameItIsClickedWith();
    void refusesAnEmptyName_data();
    void refusesAnEmptyName();
    void refusedNameStaysRefusedOnTheNextClick();
    void refusesCountsOutOfRange_data();
    void refusesCountsOutOfRange();
    void refusesNamesItCouldNeverSaveTo_data();
    void refusesNamesItCouldNeverSaveTo();
    void fileNameRefusesControlCharacters();
    void existingFileAnsweredNo();
    void existingFileInAppendModeAnsweredYesOpensTheQuestionnaire();
    void browseCancelledChangesNothing();
    void browseKeepsThePathAsChosen();
    void textsTheFileCannotHoldAreRefused();
    void helpOpensAtTheFocusedControl();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();

private:
    // The working directory from before each test, restored in cleanup.
    QString oldDir_;
    // One temporary folder serves every test. It is emptied rather than replaced between them, so
    // its path stays the same.
    QTemporaryDir dir_;
};

void TestIdentificationWindow::init()
{
    oldDir_ = QDir::currentPath();
    QVERIFY(dir_.isValid());
    // Tests create and name files by relative paths, so they land in this folder.
    QDir::setCurrent(dir_.path());
}

void TestIdentificationWindow::cleanup()
{
    QDir::setCurrent(oldDir_);
    // Removing the folder and making it again leaves it empty for the next test. Files such as
    // plain.txt and the FIFO can then be created again without clashing.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

void TestIdentificationWindow::opensWithTheDefaults()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Kelvra Subjective Test program"));
    QCOMPARE(child<QLineEdit>(&window, "Luogo")->text(), QStringLiteral("Velmorant"));
    // The expected date is built in month-day-year order, so 12 March 1999 would read
    // "03-12-1999". The size check guards that 10-character form.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    QCOMPARE(today.size(), 10);
    QCOMPARE(child<QLineEdit>(&window, "Datario")->text(), today);
    QCOMPARE(child<QLineEdit>(&window, "Nsubjects")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(&window, "Nauto")->text(), QStringLiteral("2"));
    QVERIFY(child<QRadioButton>(&window, "Overwrite")->isChecked());
    QVERIFY(!child<QRadioButton>(&window, "append")->isChecked());
    QVERIFY(child<QLineEdit>(&window, "filename")->text().isEmpty());
    QVERIFY(!child<QPushButton>(&window, "Command1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&window, "Datario"));
    // 5892 x 4644 twips at 15 twips a pixel.
    QCOMPARE(window.size(), QSize(393, 310));

    // setup() reads the boxes as they stand, so the defaults show through without any click.
    const kelvra::SessionSetup setup = window.setup();
    QCOMPARE(setup.site, std::string("Velmorant"));
    QCOMPARE(setup.subjects, std::string("10"));
    QCOMPARE(setup.cars, std::string("2"));
    QVERIFY(setup.mode == kelvra::FileMode::Overwrite);
}

void TestIdentificationWindow::keyboardOrder()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    auto *filename = child<QLineEdit>(&window, "filename");
    // OK starts disabled while the name is empty, and a disabled button is no Tab stop. Typing a
    // name first enables OK so it can join the chain.
    typeAndLeave(filename, child<QLineEdit>(&window, "Luogo"), QStringLiteral("order"));

    // Starting from OK, ten Tabs visit the nine stops and come back to the date. This shows the
    // chain closes. The unchecked "append" button is not among the stops.
    const QStringList expected{"Datario",   "Luogo", "Nsubjects", "Command2", "filename",
                               "Overwrite", "Nauto", "Command3",  "Command1", "Datario"};
    child<QPushButton>(&window, "Command1")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whichever control holds the focus at that moment, as a real key press
        // would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestIdentificationWindow::extensionIsCompletedOnLeavingTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    // A name with no extension gets ".txt". A leading dot alone does not count as an extension, so
    // ".old" becomes ".old.txt" and ".a.b" gets ".txt" as well. "data.dat" and "run.2" are left as
    // typed. An empty box becomes ".txt".
    QTest::newRow("no dot") << "results"
                            << "results.txt";
    QTest::newRow("dot first") << ".old"
                               << ".old.txt";
    QTest::newRow("dot first, two dots") << ".a.b"
                                         << ".a.b.txt";
    QTest::newRow("other extension kept") << "data.dat"
                                          << "data.dat";
    QTest::newRow("number after the dot") << "run.2"
                                          << "run.2";
    QTest::newRow("empty") << ""
                           << ".txt";
}

void TestIdentificationWindow::extensionIsCompletedOnLeavingTheBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    auto *filename = child<QLineEdit>(&window, "filename");
    typeAndLeave(filename, child<QLineEdit>(&window, "Nauto"), typed);
    QCOMPARE(filename->text(), completed);
    // After leaving, the box holds text in every row, ".txt" included, so OK is enabled.
    QVERIFY(child<QPushButton>(&window, "Command1")->isEnabled());
}

void TestIdentificationWindow::okCompletesTheNameItIsClickedWith()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QSignalSpy begin(&window, &IdentificationWindow::beginSession);
    auto *filename = child<QLineEdit>(&window, "filename");
    filename->setFocus(Qt::TabFocusReason);
    // The name is typed without leaving the box. Clicking OK takes the focus from it, and the
    // completion must still be applied before the name is read.
    QTest::keyClicks(filename, QStringLiteral("session"));
    QTest::mouseClick(child<QPushButton>(&window, "Command1"), Qt::LeftButton);
    QCOMPARE(begin.count(), 1);
    QCOMPARE(window.setup().fileName, std::string("session.txt"));
    // The session itself holds the whole name: it saves here even if the
    // working directory goes away.
    const std::string whole =
        QDir::current().absoluteFilePath(QStringLiteral("session.txt")).toStdString();
    QDir::setCurrent(QDir::rootPath());
    // This is the first emission's only argument: the shared SessionStart::Prepared, whose setup
    // holds the absolute name.
    QCOMPARE(begin.at(0).at(0).value<std::shared_ptr<SessionStart::Prepared>>()->setup.fileName,
             whole);
    // A successful start hides the window and makes no beep.
    QVERIFY(window.isHidden());
    QCOMPARE(dialogs.beeps, 0);
}

void TestIdentificationWindow::refusesAnEmptyName_data()
{
    QTest::addColumn<QString>("name");
    // Every row has an empty file part or one that starts with a dot, including inside a folder
    // and after a trailing slash.
    QTest::newRow("empty") << "";
    QTest::newRow("only the extension") << ".txt";
    QTest::newRow("extension completed twice") << ".txt.txt";
    QTest::newRow("hidden name") << ".session.txt";
    QTest::newRow("hidden name in a folder") << "folder/.txt";
    QTest::newRow("folder without a name") << "folder/";
}

void TestIdentificationWindow::refusesAnEmptyName()
{
    QFETCH(QString, name);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QSignalSpy begin(&window, &IdentificationWindow::beginSession);
    auto *filename = child<QLineEdit>(&window, "filename");
    // typeAndLeave may already complete the name, for example "" to ".txt". setText then puts the
    // row's exact text back. Since the focus is now on the site box, the click does not complete
    // it again.
    typeAndLeave(filename, child<QLineEdit>(&window, "Luogo"), name);
    filename->setText(name);
    QTest::mouseClick(child<QPushButton>(&window, "Command1"), Qt::LeftButton);
    // A refusal is one beep and no signal. The window stays open with the focus returned to the
    // name box.
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(begin.count(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(QApplication::focusWidget(), filename);
}

// Tabbing through the empty box gives ".txt", which is refused and gives the
// box the focus back; leaving it again on the next click completes ".txt"
// once more, and that name must be refused too, however often it is tried.
void TestIdentificationWindow::refusedNameStaysRefusedOnTheNextClick()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QSignalSpy begin(&window, &IdentificationWindow::beginSession);
    auto *filename = child<QLineEdit>(&window, "filename");
    filename->setFocus(Qt::TabFocusReason);
    // Tabbing out of the empty box, without typing anything, completes it to ".txt".
    child<QRadioButton>(&window, "Overwrite")->setFocus(Qt::TabFocusReason);
    QCOMPARE(filename->text(), QStringLiteral(".txt"));
    auto *ok = child<QPushButton>(&window, "Command1");
    // Each refusal puts the focus back in the name box, so every later click leaves it again. The
    // name must still be refused each time with the same reason, and the refusal count must match
    // the click number.
    for (int click = 1; click <= 3; ++click) {
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialogs.beeps, click);
        QCOMPARE(QApplication::focusWidget(), filename);
        QCOMPARE(dialogs.refusals.size(), click);
        QVERIFY2(
            dialogs.refusals.last().contains(QStringLiteral("cannot be empty or begin with a dot")),
            qPrintable(dialogs.refusals.last()));
    }
    QCOMPARE(begin.count(), 0);
    QVERIFY(window.isVisible());
    // No file named ".txt.txt" may appear from completing the name twice.
    QVERIFY(!QFileInfo::exists(QStringLiteral(".txt.txt")));
}

void TestIdentificationWindow::refusesCountsOutOfRange_data()
{
    QTest::addColumn<QString>("subjects");
    QTest::addColumn<QString>("cars");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString carsMessage = "\"N. of cars\" must be a whole number from 1 to 20.";
    const QString subjectsMessage = "\"N. of subjects\" must be a whole number from 1 to 32767.";
    // 0 and 21 fall just outside 1 to 20. "some" is not a number, and "0.5", per the row's name,
    // counts as 0.
    QTest::newRow("no cars") << "10"
                             << "0"
                             << "Nauto" << carsMessage;
    QTest::newRow("21 cars") << "10"
                             << "21"
                             << "Nauto" << carsMessage;
    QTest::newRow("cars not a number") << "10"
                                       << "some"
                                       << "Nauto" << carsMessage;
    QTest::newRow("half a car rounds to 0") << "10"
                                            << "0.5"
                                            << "Nauto" << carsMessage;
    QTest::newRow("negative subjects") << "-3"
                                       << "2"
                                       << "Nsubjects" << subjectsMessage;
    // 32768 is the first count above the 32767 limit. The 20-digit row is beyond any 64-bit
    // integer, so it checks that an overflow is refused like any other out-of-range count.
    QTest::newRow("32768 subjects") << "32768"
                                    << "2"
                                    << "Nsubjects" << subjectsMessage;
    QTest::newRow("huge subjects") << "99999999999999999999"
                                   << "2"
                                   << "Nsubjects" << subjectsMessage;
}

void TestIdentificationWindow::refusesCountsOutOfRange()
{
    QFETCH(QString, subjects);
    QFETCH(QString, cars);
    QFETCH(QString, field);
    QFETCH(QString, message);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QSignalSpy begin(&window, &IdentificationWindow::beginSession);
    child<QLineEdit>(&window, "Nsubjects")->setText(subjects);
    child<QLineEdit>(&window, "Nauto")->setText(cars);
    // The counts and name are set directly. A valid name enables OK, so the click gets as far as
    // checking the counts.
    child<QLineEdit>(&window, "filename")->setText(QStringLiteral("counts.txt"));
    QTest::mouseClick(child<QPushButton>(&window, "Command1"), Qt::LeftButton);
    // Exactly one message, worded as in the row, and the focus moves to the box at fault.
    QCOMPARE(dialogs.messages, QStringList{message});
    QCOMPARE(begin.count(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), field);
}

// A name under which the session could never be saved is refused before the
// session begins, with a message naming the folder or file at fault; the
// question about an existing file is not reached.
void TestIdentificationWindow::refusesNamesItCouldNeverSaveTo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason"); // %1: the current folder
    QTest::addColumn<QString>("language");
    QTest::newRow("missing folder") << "nowhere/run.txt"
                                    << "the folder %1/nowhere does not exist" << QString();
    // The reason in the operator's language, the names as they stand.
    QTest::newRow("missing folder, in German") << "nowhere/run.txt"
                                               << "der Ordner %1/nowhere existiert nicht"
                                               << "de";
    // 230 letters plus ".txt" make a 234-byte name, above the 225 bytes the message allows.
    QTest::newRow("no room for the recovery copy, in Italian")
        << QString(230, 'n') + ".txt"
        << "il nome " + QString(230, 'n') +
               ".txt non lascia spazio nella cartella %1 per la copia di ripristino tenuta "
               "accanto (al massimo 225 byte)"
        << "it";
    QTest::newRow("folder part is a file") << "plain.txt/run.txt"
                                           << "%1/plain.txt is not a folder" << QString();
    QTest::newRow("a folder") << "afolder"
                              << "%1/afolder is a folder, not a file" << QString();
    // 252 letters plus ".txt" make 256 bytes, one over the folder's 255.
    QTest::newRow("name too long")
        << QString(252, 'n') + ".txt"
        << "the name " + QString(252, 'n') + ".txt is longer than the folder %1 allows (255 bytes)"
        << QString();
    // Long enough that a kept recovery copy's dated name would not fit: once
    // a name that hung the search for one, now refused before anything.
    QTest::newRow("no room for the recovery copy")
        << QString(230, 'n') + ".txt"
        << "the name " + QString(230, 'n') +
               ".txt leaves no room in the folder %1 for the recovery copy kept beside it (at "
               "most 225 bytes)"
        << QString();
    QTest::newRow("a FIFO") << "pipe.txt"
                            << "%1/pipe.txt is not an ordinary file (a device, a pipe or the like)"
                            << QString();
    QTest::newRow("read-only file") << "locked.txt"
                                    << "the file %1/locked.txt is read-only" << QString();
}

void TestIdentificationWindow::refusesNamesItCouldNeverSaveTo()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(QString, language);
    // English rows install no translator. For the others, emplace installs one that lasts until
    // the end of the test.
    std::optional<Translators> translators;
    if (!language.isEmpty())
        translators.emplace(language);
    // Every row creates the same neighbours in the emptied folder: an ordinary file, a read-only
    // file, a folder, and a POSIX FIFO. Only the row's name decides which one the click meets.
    QFile plain(QStringLiteral("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QFile locked(QStringLiteral("locked.txt"));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.close();
    // Read permission alone for owner, group and others makes the file read-only.
    QVERIFY(locked.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QDir().mkdir(QStringLiteral("afolder")));
    QCOMPARE(::mkfifo("pipe.txt", 0644), 0);

    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QSignalSpy begin(&window, &IdentificationWindow::beginSession);
    auto *filename = child<QLineEdit>(&window, "filename");
    // The name is set directly, without leaving the box, so no extension is added. "afolder"
    // reaches the check as it stands.
    filename->setText(name);
    QTest::mouseClick(child<QPushButton>(&window, "Command1"), Qt::LeftButton);

    // English rows compare the whole message. Translated rows check only that it holds the
    // translated reason with the current path, since the words around it are translated too.
    if (language.isEmpty()) {
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral("The responses cannot be saved under this name: ") +
                             reason.arg(QDir::currentPath()) + QLatin1Char('.')});
    } else {
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.front().contains(reason.arg(QDir::currentPath())),
                 qPrintable(dialogs.messages.front()));
    }
    // The name is refused before the question about an existing file could be asked.
    QVERIFY(dialogs.questions.isEmpty());
    QCOMPARE(begin.count(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(QApplication::focusWidget(), filename);
    // The refused name stays exactly as it was entered, for the operator to correct.
    QCOMPARE(filename->text(), name);
}

// Control characters pasted into the file name are dropped with a beep, as in
// the other text boxes (the keyboard types none); other characters a file
// name may hold, double quotes and Greek letters among them, are kept.
void TestIdentificationWindow::fileNameRefusesControlCharacters()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    auto *filename = child<QLineEdit>(&window, "filename");
    filename->setFocus(Qt::TabFocusReason);
    // Double quotes and a Greek letter are typed one character at a time, and all are kept without
    // a beep.
    typeText(filename, QString::fromUtf8("\"Ω\""));
    QCOMPARE(filename->text(), QString::fromUtf8("\"Ω\""));
    QCOMPARE(dialogs.beeps, 0);

    filename->selectAll();
    // insert acts like a paste. The newline, tab, U+0085 and DEL are dropped, leaving "run1.txt",
    // with a single beep for the whole paste.
    filename->insert(QString::fromUtf8("run\n1\t\u0085\x7f.txt"));
    QCOMPARE(filename->text(), QStringLiteral("run1.txt"));
    QCOMPARE(dialogs.beeps, 1);
    // The scripted dialogs hold exactly one refusal, worded as here.
    QCOMPARE(dialogs.refusals,
             QStringList{QStringLiteral("A file name cannot hold control characters.")});
}

void TestIdentificationWindow::existingFileAnsweredNo()
{
    // The example file is copied under a new name into the working folder, where the typed name
    // will find it.
    QVERIFY(
        QFile::copy(QStringLiteral(KELVRA_FIXTURES "/example.txt"), QStringLiteral("exist.txt")));
    // The bytes before the click, compared at the end to show that answering No leaves the file
    // untouched.
    const QByteArray before = readFile(QStringLiteral("exist.txt"));

    ScriptedDialogs dialogs;
    // The one queued answer replies No to the question about the existing file.
    dialogs.answers.enqueue(DialogService::Answer::No);
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QSignalSpy begin(&window, &IdentificationWindow::beginSession);
    auto *filename = child<QLineEdit>(&window, "filename");
    filename->setText(QStringLiteral("exist.txt"));
    QTest::mouseClick(child<QPushButton>(&window, "Command1"), Qt::LeftButton);

    QCOMPARE(dialogs.questions.size(), 1);
    const auto &question = dialogs.questions.first();
    // The question's own words, then what the file holds (1 subject, car 2
    // with a gap) and what this session writes: the typed site and date, and
    // the requested 10 x 2.
    QCOMPARE(question.prompt,
             QDir::currentPath() +
                 QStringLiteral("/exist.txt\nExisting file\nOverwrite/Modify existing responses ?"
                                "\n\nThe file holds: site \"Test hall 2\", date \"03-12-1999\", "
                                "1 x 2 (subjects x cars), 1 of 2 cells complete.\nThis session "
                                "writes: site \"Velmorant\", date \"%1\", 10 x 2 (subjects x "
                                "cars).")
                     .arg(child<QLineEdit>(&window, "Datario")->text()));
    QCOMPARE(question.title, QStringLiteral("Saving of responses on file"));
    QCOMPARE(question.icon, DialogService::Icon::Exclamation);
    // Yes is the default button even though this test answers No.
    QCOMPARE(question.defaultButton, DialogService::Answer::Yes);
    QCOMPARE(begin.count(), 0);
    QVERIFY(window.isVisible());
    // After No, the focus returns to the name box with the name and the file unchanged.
    QCOMPARE(QApplication::focusWidget(), filename);
    QCOMPARE(filename->text(), QStringLiteral("exist.txt"));
    QCOMPARE(readFile(QStringLiteral("exist.txt")), before);
}

void TestIdentificationWindow::existingFileInAppendModeAnsweredYesOpensTheQuestionnaire()
{
    QDir().mkdir(QStringLiteral("runs"));
    QVERIFY(QFile::copy(QStringLiteral(KELVRA_FIXTURES "/example.txt"),
                        QStringLiteral("runs/Day1.txt")));

    ScriptedDialogs dialogs;
    dialogs.answers.enqueue(DialogService::Answer::Yes);
    // SessionFlow is used instead of a bare window, so the Yes can be followed through to the
    // questionnaire window. start() comes before identify() is asked for the window.
    SessionFlow flow(dialogs);
    flow.start();
    IdentificationWindow *window = flow.identify();
    activate(window);
    child<QRadioButton>(window, "append")->setChecked(true);
    // The subjects box holds "7 more", which the prompt repeats as typed in "Add 7 more new
    // responses".
    child<QLineEdit>(window, "Nsubjects")->setText(QStringLiteral("7 more"));
    child<QLineEdit>(window, "Nauto")->setText(QStringLiteral("3"));
    child<QLineEdit>(window, "filename")->setText(QStringLiteral("runs/Day1.txt"));
    QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);

    QCOMPARE(dialogs.questions.size(), 1);
    QVERIFY(dialogs.questions.first().prompt.startsWith(
        QDir::currentPath() + QStringLiteral("/runs/Day1.txt\nExisting file\n"
                                             "Add 7 more new responses after the end ?\n\n")));
    // The file's 1 x 2 and 7 subjects of 3 cars: both counts grow.
    QVERIFY(dialogs.questions.first().prompt.endsWith(QStringLiteral("8 x 5 (subjects x cars).")));
    QVERIFY(window->isHidden());
    QVERIFY(flow.response());
    QVERIFY(flow.response()->isVisible());
    QCOMPARE(flow.response()->windowTitle(), QStringLiteral("Questionnaires"));
    // The file's 1 subject and 2 cars, with 7 subjects and 3 cars added.
    QCOMPARE(int(flow.session().nSubjects()), 8);
    QCOMPARE(int(flow.session().nCars()), 5);
    QCOMPARE(int(flow.session().nCriteria()), 6);
}

void TestIdentificationWindow::browseCancelledChangesNothing()
{
    ScriptedDialogs dialogs;
    // An empty choice stands for Browse... being cancelled.
    dialogs.fileChoices.enqueue(std::nullopt);
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QTest::mouseClick(child<QPushButton>(&window, "Command2"), Qt::LeftButton);
    QCOMPARE(dialogs.fileDialogs, 1);
    QVERIFY(child<QLineEdit>(&window, "filename")->text().isEmpty());
    QVERIFY(!child<QPushButton>(&window, "Command1")->isEnabled());
    // Cancelling leaves the working directory in the test folder. The comparison uses the
    // canonical form of the folder's path.
    QCOMPARE(QDir::currentPath(), QDir(dir_.path()).canonicalPath());
}

void TestIdentificationWindow::browseKeepsThePathAsChosen()
{
    QDir().mkdir(QStringLiteral("Mixed"));
    // The chosen path is absolute and inside a mixed-case folder. It must reach the box unchanged,
    // and the working directory must move to its folder.
    const QString chosen =
        QDir(QStringLiteral("Mixed")).absoluteFilePath(QStringLiteral("Run1.txt"));
    ScriptedDialogs dialogs;
    dialogs.fileChoices.enqueue(chosen);
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    QTest::mouseClick(child<QPushButton>(&window, "Command2"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(&window, "filename")->text(), chosen);
    QVERIFY(child<QPushButton>(&window, "Command1")->isEnabled());
    QCOMPARE(QDir::currentPath(), QFileInfo(chosen).absolutePath());
}

void TestIdentificationWindow::textsTheFileCannotHoldAreRefused()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    auto *luogo = child<QLineEdit>(&window, "Luogo");
    luogo->setFocus(Qt::TabFocusReason);
    luogo->end(false);
    // Each of the two double quotes is refused with its own beep, leaving "Velmorant A".
    QTest::keyClicks(luogo, QStringLiteral(" \"A\""));
    QCOMPARE(luogo->text(), QStringLiteral("Velmorant A"));
    QCOMPARE(dialogs.beeps, 2);
    QVERIFY(dialogs.refusals.last().startsWith(
        QStringLiteral("That character cannot be kept in the response file")));

    // Windows-1252 holds the euro sign and accented letters, not Greek.
    auto *datario = child<QLineEdit>(&window, "Datario");
    datario->setFocus(Qt::TabFocusReason);
    datario->selectAll();
    // ë and € are kept. Ω is refused, which makes the third beep.
    typeText(datario, QString::fromUtf8("Zoë €Ω"));
    QCOMPARE(datario->text(), QString::fromUtf8("Zoë €"));
    QCOMPARE(dialogs.beeps, 3);

    // A paste keeps what can be stored and drops the rest.
    datario->selectAll();
    // The newline and tab are dropped with a single beep for the paste, making the fourth in all.
    datario->insert(QStringLiteral("line\none\ttab"));
    QCOMPARE(datario->text(), QStringLiteral("lineonetab"));
    QCOMPARE(dialogs.beeps, 4);
}

void TestIdentificationWindow::helpOpensAtTheFocusedControl()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    child<QLineEdit>(&window, "Nauto")->setFocus(Qt::TabFocusReason);
    // F1 on the cars box asks for the "Nauto" topic. The help button then asks for its own name,
    // so both topics are recorded in order.
    QTest::keyClick(child<QLineEdit>(&window, "Nauto"), Qt::Key_F1);
    QTest::mouseClick(child<QPushButton>(&window, "Command3"), Qt::LeftButton);
    QCOMPARE(dialogs.helpTopics, (QStringList{"Nauto", "Command3"}));
}

void TestIdentificationWindow::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char *button : {"Command1", "Command2", "Command3"}) {
        // Each of the three buttons gets two rows: Return, and keypad Enter sent with the keypad
        // modifier.
        QTest::addRow("%s, Return", button) << button << int(Qt::Key_Return) << 0;
        QTest::addRow("%s, keypad Enter", button)
            << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

void TestIdentificationWindow::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ScriptedDialogs dialogs;
    // Browse... is answered with a cancel, so its row finishes without a file.
    dialogs.fileChoices << std::nullopt; // Browse... cancelled
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    activate(&window);
    // A name enables OK; the enabled check below makes sure of it for every button.
    child<QLineEdit>(&window, "filename")->setText(QStringLiteral("pressed.txt"));
    auto *target = child<QPushButton>(&window, qPrintable(button));
    QVERIFY(target->isEnabled());
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // One key press must give exactly one clicked signal from the focused button.
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestIdentificationWindow)
#include "tst_identificationwindow.moc"
