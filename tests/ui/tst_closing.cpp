/*
 * Drives the whole program through closing a questionnaire session, with every dialog answered
 * from a script, and checks what is asked, what reaches disk and what stays on screen. Each test
 * opens a session through Program, fills in answers by clicking the form, and queues Yes/No
 * answers and file choices. It then presses Exit or the close box. The recorded questions, the
 * saved file's bytes, the session's stored answers, and whether the run finished or returned to
 * identification are then compared. The failure tests build obstacles after the session is open: a
 * removed folder, a folder or FIFO bearing the file's name, or a read-only file.
 */
#include "app/sessionflow.h"
#include "support/controls.h"
#include "support/filebytes.h"
#include "support/program.h"
#include "support/scripteddialogs.h"
#include "support/workingfolder.h"
#include "ui/grid/cellgrid.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <sys/stat.h>

using Answer = DialogService::Answer;

namespace {

// The three closing questions; kExit's leading space is part of the prompt, since the tests
// compare prompts exactly.
const QString kPartial = QStringLiteral("Save the partial response without completing the "
                                        "questionnaire ?");
const QString kExit = QStringLiteral(" Exit ?");
const QString kSaved = QStringLiteral("Questionnaire was saved on disk! Make another session?");

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void completeSessionSavesThenEnds();
    void questionsAreAskedAsDesigned();
    void incompleteSavedWithZeros();
    void incompleteNoNoStaysOnTheFirstGap();
    void exitWithoutSavingLeavesTheFileAlone();
    void anotherSessionOpensAFreshIdentification();
    void answersOnScreenCountAtTheClose();
    void closeBoxKeepsATypedCarName();
    void failedSaveKeepsEverythingAndCanGoElsewhere_data();
    void failedSaveKeepsEverythingAndCanGoElsewhere();
    void failedSaveLeavesAnExistingFileUntouched();
    void closeRequestDuringAQuestion_data();
    void closeRequestDuringAQuestion();
    void anotherFileIsChosenAsInAnySaveDialog_data();
    void anotherFileIsChosenAsInAnySaveDialog();

private:
    // Made in init and reset in cleanup, so each test function gets a new one.
    std::unique_ptr<WorkingFolder> dir_;
};

void TestClosing::init()
{
    dir_ = std::make_unique<WorkingFolder>();
    // If the folder cannot be made, the test fails before it runs.
    QVERIFY(dir_->isValid());
}

void TestClosing::cleanup()
{
    dir_.reset();
}

void TestClosing::completeSessionSavesThenEnds()
{
    Program program;
    QuestionnaireWindow *response = program.open("1", "2", "done.txt");
    program.answerAll(response, 2, 1, 2);
    // A complete session asks only the saved question; No to another session ends the run.
    program.dialogs.answers << Answer::No;
    program.exit(response);

    QCOMPARE(program.prompts(), QStringList{kSaved});
    const QByteArray file = readFile("done.txt");
    // One subject gives 30 CRLF lines: 6 header lines, 14 for the subject and 10 closing lines,
    // the same layout counted in incompleteSavedWithZeros.
    QCOMPARE(file.count("\r\n"), 30);
    QVERIFY(file.startsWith("\"Place:\",\"Velmorant\"\r\n\"Date:\",\""));
    // QTRY keeps processing events until the finished signal has been counted; after that, the
    // flow holds neither window.
    QTRY_COMPARE(program.finished.count(), 1);
    QVERIFY(!program.flow.identify());
    QVERIFY(!program.flow.response());
}

void TestClosing::questionsAreAskedAsDesigned()
{
    Program program;
    QuestionnaireWindow *response = program.open("1", "1", "asked.txt");
    // An untouched session asks the gaps question and then the exit question. No to both keeps the
    // window, so the same window is filled and closed again below.
    program.dialogs.answers << Answer::No << Answer::No;
    program.exit(response);
    QCOMPARE(program.dialogs.questions.size(), 2);
    const auto partial = program.dialogs.questions[0];
    QCOMPARE(partial.prompt, kPartial);
    QCOMPARE(partial.title, QStringLiteral("Attention - uncomplete responses !!!"));
    QCOMPARE(partial.icon, DialogService::Icon::Question);
    QCOMPARE(partial.defaultButton, Answer::No);
    const auto exit = program.dialogs.questions[1];
    QCOMPARE(exit.prompt, kExit);
    QCOMPARE(exit.title, QStringLiteral("Attention!"));
    QCOMPARE(exit.icon, DialogService::Icon::Question);
    QCOMPARE(exit.defaultButton, Answer::No);

    program.answerAll(response, 1, 1, 1);
    program.dialogs.answers << Answer::No;
    program.exit(response);
    const auto saved = program.dialogs.questions.last();
    QCOMPARE(saved.prompt, kSaved);
    QCOMPARE(saved.title, QStringLiteral("Attention!"));
    QCOMPARE(saved.icon, DialogService::Icon::Question);
    // Unlike the gaps and exit questions, which default to No, the saved question defaults to Yes.
    QCOMPARE(saved.defaultButton, Answer::Yes);
    QTRY_COMPARE(program.finished.count(), 1);
}

void TestClosing::incompleteSavedWithZeros()
{
    Program program;
    QuestionnaireWindow *response = program.open("2", "1", "partial.txt");
    // Only the first cell of subject 1 is answered, with 4 in all six rows.
    for (int k = 1; k <= 6; ++k)
        response->criterionRow(k)->option(4)->click();
    // Yes saves the partial response and No declines another session.
    program.dialogs.answers << Answer::Yes << Answer::No;
    program.exit(response);

    QCOMPARE(program.prompts(), (QStringList{kPartial, kSaved}));
    const QList<QByteArray> lines = readFile("partial.txt").split('\n');
    // 6 header lines, 14 per subject for two subjects and 10 closing lines make 44. Splitting on
    // '\n' adds the empty piece after the last newline, giving 45.
    QCOMPARE(lines.size(), 6 + 14 * 2 + 10 + 1);
    // Subject 1 answered 4 everywhere, subject 2 nothing.
    QVERIFY(lines[13].startsWith("\"Spatial Sound - Flat Sound"));
    // The two bytes at offset 52 of the Spatial Sound line hold the answer with its comma. Subject
    // 2's copy of that line is 14 lines later and holds 0 where nothing was answered.
    QCOMPARE(lines[13].mid(52, 2), QByteArray(",4"));
    QCOMPARE(lines[13 + 14].mid(52, 2), QByteArray(",0"));
    QTRY_COMPARE(program.finished.count(), 1);
}

void TestClosing::incompleteNoNoStaysOnTheFirstGap()
{
    Program program;
    QuestionnaireWindow *response = program.open("3", "2", "gap.txt");
    // Every answer but criterion 3 of car 2, subject 3 (the last cell).
    for (int cell = 0; cell < 6; ++cell) {
        // Option 5 is clicked in every row of all six cells except row 3 of the sixth and last
        // cell; Successivo moves on after each of the first five.
        for (int k = 1; k <= 6; ++k)
            if (cell < 5 || k != 3)
                response->criterionRow(k)->option(5)->click();
        if (cell < 5)
            child<QPushButton>(response, "Successivo")->click();
    }
    auto *name = child<QLineEdit>(response, "Nome");
    name->setFocus(Qt::TabFocusReason);
    // Typed while the sixth cell is shown; the grid click below then leaves that cell.
    QTest::keyClicks(name, QStringLiteral("Third"));
    // Then the operator goes to car 1 of subject 2.
    CellGrid *grid = response->grid();
    // Grid row 0, column 1 is car 1 of subject 2: the subject label then reads " 2 / 3" and shows
    // subject 2's empty name.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    QCOMPARE(child<QLabel>(response, "subjnumber")->text(), QStringLiteral(" 2 / 3"));
    QVERIFY(name->text().isEmpty());

    // No to saving and No to exiting. The window stays open and the form jumps to the first
    // unanswered cell.
    program.dialogs.answers << Answer::No << Answer::No;
    program.exit(response);

    QCOMPARE(program.prompts(), (QStringList{kPartial, kExit}));
    QVERIFY(response->isVisible());
    QVERIFY(!QFile::exists("gap.txt"));
    // The gap is car 2 of subject 3, shown with the name typed there and criterion 3 still empty
    // beside the other rows' 5.
    QCOMPARE(child<QLabel>(response, "WaveNumber")->text(), QStringLiteral(" 2 / 2"));
    QCOMPARE(child<QLabel>(response, "subjnumber")->text(), QStringLiteral(" 3 / 3"));
    QCOMPARE(name->text(), QStringLiteral("Third"));
    QVERIFY(!response->criterionRow(3)->isOptionSelected(5));
    QVERIFY(response->criterionRow(4)->isOptionSelected(5));
    // The highlight stays where the operator was.
    QCOMPARE(grid->cellBackColor(1, 2), QColor(255, 255, 0));
    QCOMPARE(grid->cellBackColor(2, 3), QColor(255, 255, 255));
    QCOMPARE(program.finished.count(), 0);
}

void TestClosing::exitWithoutSavingLeavesTheFileAlone()
{
    // An earlier session: one subject, two cars, car 2 incomplete.
    const QByteArray old = readFile(QStringLiteral(KELVRA_FIXTURES "/example.txt"));
    // The old file is copied in so the session opens onto an existing file.
    writeFile("kept.txt", old);
    Program program;
    // Consumed by the question asked when an existing file is opened; prompts().mid(1) skips that
    // question below.
    program.dialogs.answers << Answer::Yes; // use the existing file
    QuestionnaireWindow *response = program.open("1", "1", "kept.txt");
    // No to saving the partial response, then Yes to exiting without saving.
    program.dialogs.answers << Answer::No << Answer::Yes;
    program.exit(response);
    QCOMPARE(program.prompts().mid(1), (QStringList{kPartial, kExit}));
    // The old file must come back byte for byte.
    QCOMPARE(readFile("kept.txt"), old);
    QTRY_COMPARE(program.finished.count(), 1);
}

void TestClosing::anotherSessionOpensAFreshIdentification()
{
    Program program;
    QuestionnaireWindow *response = program.open("1", "3", "first.txt");
    auto *carName = child<QLineEdit>(response, "Panel3D2");
    program.answerAll(response, 3, 1, 3);
    carName->setFocus(Qt::TabFocusReason);
    carName->selectAll();
    QTest::keyClicks(carName, QStringLiteral("Roadster"));
    // Yes to another session, pressed while the car name box still has the focus.
    program.dialogs.answers << Answer::Yes;
    program.exit(response);

    QTRY_VERIFY(!program.flow.response());
    IdentificationWindow *fresh = program.flow.identify();
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    // The fresh identification has an empty file name, the subject count 10 and today's date in
    // MM-dd-yyyy form.
    QVERIFY(child<QLineEdit>(fresh, "filename")->text().isEmpty());
    QCOMPARE(child<QLineEdit>(fresh, "Nsubjects")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>(fresh, "Datario")->text(),
             QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    QVERIFY(!child<QPushButton>(fresh, "Command1")->isEnabled());
    QCOMPARE(program.finished.count(), 0);
    // The name of car 3 carries over into the next session of the run.
    QCOMPARE(program.flow.session().carName(3), std::string("Roadster"));

    // A second session in the same run shows the kept name once car 3's button is pressed.
    QuestionnaireWindow *second = program.open("1", "3", "second.txt");
    QTest::mouseClick(second->carButton(3), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(second, "Panel3D2")->text(), QStringLiteral("Roadster"));
}

void TestClosing::answersOnScreenCountAtTheClose()
{
    Program program;
    QuestionnaireWindow *response = program.open("1", "1", "screen.txt");
    // Row k gets option k % 5 + 1: rows 1 to 4 get 2 to 5, row 5 gets 1 and row 6 gets 2. Only the
    // saved question is asked, so these on-screen choices alone complete the session, and
    // criterion 5 is stored as 1.
    for (int k = 1; k <= 6; ++k)
        response->criterionRow(k)->option(k % 5 + 1)->click();
    program.dialogs.answers << Answer::No;
    program.exit(response);
    QCOMPARE(program.prompts(), QStringList{kSaved});
    QCOMPARE(program.flow.session().answers(1, 1, 5), 1);
}

void TestClosing::closeBoxKeepsATypedCarName()
{
    Program program;
    QuestionnaireWindow *response = program.open("1", "1", "named.txt");
    program.answerAll(response, 3, 1, 1);
    auto *carName = child<QLineEdit>(response, "Panel3D2");
    carName->setFocus(Qt::TabFocusReason);
    carName->selectAll();
    QTest::keyClicks(carName, QStringLiteral("Hatchback"));
    program.dialogs.answers << Answer::No;
    // close() takes the close-box path with the name box still focused. The saved file must still
    // hold the name, padded with spaces inside its quotes.
    response->close(); // the close box: the focus stays in the name box
    QVERIFY(readFile("named.txt").contains("\"Hatchback         \""));
}

void TestClosing::failedSaveKeepsEverythingAndCanGoElsewhere_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // Each reason starts at the slash after the working folder's path, so it is matched as a
    // substring of the prompt.
    QTest::newRow("folder missing") << "missing/run.txt"
                                    << "/missing does not exist";
    QTest::newRow("a folder of that name") << "afolder"
                                           << "/afolder is a folder, not a file";
    QTest::newRow("a read-only file") << "locked.txt"
                                      << "/locked.txt is read-only";
}

void TestClosing::failedSaveKeepsEverythingAndCanGoElsewhere()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // The obstacles arise during the session: the folder of the file goes
    // away, a folder takes the file's name, or the file is made read-only.
    QDir().mkdir("missing");
    Program program;
    QuestionnaireWindow *response = program.open("1", "1", target);
    // The folder holds the session's lock file by now.
    QVERIFY(QDir("missing").removeRecursively());
    // All three obstacles are built in every row and only the target differs, so the checks below
    // also show that the other two were left alone.
    QDir().mkdir("afolder");
    writeFile("locked.txt", "kept");
    QVERIFY(QFile::setPermissions("locked.txt", QFile::ReadOwner | QFile::ReadGroup));
    program.answerAll(response, 4, 1, 1);
    child<QLineEdit>(response, "Nome")->setText(QStringLiteral("Ada"));

    // The session is complete, so the only question is the failed save; No keeps the window open
    // with nothing lost.
    program.dialogs.answers << Answer::No;
    program.exit(response);
    QCOMPARE(program.dialogs.questions.size(), 1);
    const QString prompt = program.dialogs.questions[0].prompt;
    QVERIFY2(prompt.contains(QFileInfo(target).absoluteFilePath()), qPrintable(prompt));
    QVERIFY(prompt.contains(QStringLiteral("Save them to another file?")));
    QVERIFY2(prompt.contains(reason), qPrintable(prompt));
    QCOMPARE(readFile("locked.txt"), QByteArray("kept"));
    QCOMPARE(program.dialogs.questions[0].icon, DialogService::Icon::Exclamation);
    QVERIFY(response->isVisible());
    // Answer 4 and the typed subject name are still held in the session after the refusal.
    QCOMPARE(program.flow.session().answers(1, 1, 6), 4);
    QCOMPARE(program.flow.session().subjName(1), std::string("Ada"));
    QVERIFY(QFileInfo("afolder").isDir());
    // No stray file was written into the folder that took the file's name.
    QCOMPARE(QDir("afolder").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);

    // "Exit" again: save to another file this time.
    program.dialogs.answers << Answer::Yes << Answer::No;
    // After Yes to saving elsewhere, this path is chosen; No then declines another session.
    program.dialogs.fileChoices << QDir::current().absoluteFilePath("elsewhere.txt");
    program.exit(response);
    QCOMPARE(program.prompts().last(), kSaved);
    const QByteArray saved = readFile("elsewhere.txt");
    QVERIFY(saved.contains("\"Name:\",\"Ada\"\r\n"));
    QTRY_COMPARE(program.finished.count(), 1);
}

void TestClosing::failedSaveLeavesAnExistingFileUntouched()
{
    // A file the program cannot replace: its folder is gone by the time the
    // session closes.
    QDir().mkdir("gone");
    const QByteArray old = readFile(QStringLiteral(KELVRA_FIXTURES "/example.txt"));
    writeFile("gone/run.txt", old);
    Program program;
    // Yes to using the existing file, whose folder is removed before the close.
    program.dialogs.answers << Answer::Yes;
    QuestionnaireWindow *response = program.open("1", "2", "gone/run.txt");
    program.answerAll(response, 1, 1, 2);
    QVERIFY(QDir("gone").removeRecursively());
    program.dialogs.answers << Answer::Yes;
    program.dialogs.fileChoices << std::optional<QString>(); // dialog cancelled
    program.exit(response);
    // Cancelling the file dialog returns to the open window with the answers kept, and no save is
    // reported.
    QVERIFY(response->isVisible());
    QCOMPARE(program.dialogs.fileDialogs, 1);
    QCOMPARE(program.flow.session().answers(1, 1, 1), 1);
    QVERIFY(!program.prompts().contains(kSaved));
}

void TestClosing::closeRequestDuringAQuestion_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("failingTarget");
    QTest::addColumn<QString>("closeDuring");
    // closeDuring is matched as a substring of the prompt at which one close request is sent. An
    // outcome of "open" means the window survives, "ended" that the run finishes, and "saved" that
    // the target file exists.
    QTest::addColumn<QString>("answers"); // Y and N, in order
    QTest::addColumn<QString>("outcome");
    const QString failed = QStringLiteral("Save them to another file?");
    const QString fileDialog = QStringLiteral("Saving of responses on file");
    QTest::newRow("gaps question, then No, No") << false << false << kPartial << "NN"
                                                << "open";
    QTest::newRow("exit question answered No") << false << false << kExit << "NN"
                                               << "open";
    QTest::newRow("exit question answered Yes") << false << false << kExit << "NY"
                                                << "ended";
    QTest::newRow("gaps question, then Yes, No") << false << false << kPartial << "YN"
                                                 << "saved, ended";
    QTest::newRow("saved question answered No") << false << false << kSaved << "YN"
                                                << "saved, ended";
    // Only a complete session reaches the saved question with a single Y; that Yes starts another
    // session.
    QTest::newRow("saved question answered Yes") << true << false << kSaved << "Y"
                                                 << "saved, new session";
    // The failed-save question arises only when the target's folder is removed, hence
    // failingTarget.
    QTest::newRow("failed save question answered No") << true << true << failed << "N"
                                                      << "open";
    // Y to the failed-save question opens the file dialog, where the close request arrives; no
    // file choice is queued.
    QTest::newRow("file dialog cancelled") << true << true << fileDialog << "Y"
                                           << "open";
}

// The window system's close box or WM_DELETE_WINDOW, sent while the closing
// asks its questions, must not take the window away: the answers decide.
void TestClosing::closeRequestDuringAQuestion()
{
    QFETCH(bool, complete);
    QFETCH(bool, failingTarget);
    QFETCH(QString, closeDuring);
    QFETCH(QString, answers);
    QFETCH(QString, outcome);

    const QString target =
        failingTarget ? QStringLiteral("gone/run.txt") : QStringLiteral("run.txt");
    QDir().mkdir("gone");
    Program program;
    // QPointer becomes null if the window is deleted, which the hook and the checks below test
    // for.
    QPointer<QuestionnaireWindow> response = program.open("1", "1", target);
    // Complete rows answer everything with 2; incomplete rows answer only criterion 1 with 2, so
    // the gaps question is asked.
    if (complete)
        program.answerAll(response, 2, 1, 1);
    else
        response->criterionRow(1)->option(2)->click();
    if (failingTarget)
        QVERIFY(QDir("gone").removeRecursively());

    int closeRequests = 0;
    // Called while a dialog is open. The dialog whose prompt matches gets a real close event on
    // the native window, and processEvents lets the program handle it while that dialog is still
    // up.
    program.dialogs.whileOpen = [&](const QString &prompt) {
        if (!prompt.contains(closeDuring) || !response)
            return;
        ++closeRequests;
        QCloseEvent close;
        QCoreApplication::sendEvent(response->windowHandle(), &close);
        QCoreApplication::processEvents();
    };
    for (const QChar answer : answers)
        program.dialogs.answers << (answer == 'Y' ? Answer::Yes : Answer::No);
    program.exit(response);
    // Exactly one matching dialog was shown and every scripted answer was used, so the close
    // request neither skipped nor added a question.
    QCOMPARE(closeRequests, 1);
    QVERIFY(program.dialogs.answers.isEmpty());

    // Only outcomes that start with "saved" leave the target on disk.
    QCOMPARE(QFile::exists(target), outcome.startsWith("saved"));
    if (outcome == "open") {
        QVERIFY(response);
        QVERIFY(response->isVisible());
        // The native window must still exist, not only the widget.
        QVERIFY(response->windowHandle()->handle());
        QVERIFY(response->windowHandle()->isVisible());
        // Criterion 1's answer of 2 survives in both the incomplete and complete rows.
        QCOMPARE(program.flow.session().answers(1, 1, 1), 2);
        QCOMPARE(program.finished.count(), 0);
        // The window still closes the usual way afterwards.
        program.dialogs.whileOpen = nullptr;
        if (!complete)
            program.answerAll(response, 2, 1, 1);
        // When the target's folder is gone the save must go elsewhere, so Yes and later.txt are
        // queued; No then declines another session in every case.
        const QString saved = failingTarget ? QStringLiteral("later.txt") : target;
        if (failingTarget) {
            program.dialogs.answers << Answer::Yes;
            program.dialogs.fileChoices << QDir::current().absoluteFilePath(saved);
        }
        program.dialogs.answers << Answer::No;
        program.exit(response);
        QVERIFY(QFile::exists(saved));
        QTRY_COMPARE(program.finished.count(), 1);
    } else if (outcome.endsWith("new session")) {
        QTRY_VERIFY(!program.flow.response());
        QVERIFY(program.flow.identify());
        QVERIFY(program.flow.identify()->isVisible());
        QCOMPARE(program.finished.count(), 0);
    } else {
        QTRY_COMPARE(program.finished.count(), 1);
        QVERIFY(!program.flow.response());
    }
}

// After a failed save, the file chosen instead: an existing file is replaced
// only after a Yes, and a name that cannot take the file is refused with the
// reason; either way the dialog comes back, and "fresh.txt" is chosen then.
void TestClosing::anotherFileIsChosenAsInAnySaveDialog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("replace"); // the answer to the question, if asked
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("savedTo");
    QTest::newRow("new file") << "fresh.txt"
                              << ""
                              << ""
                              << "fresh.txt";
    QTest::newRow("existing file, replacing it") << "taken.txt"
                                                 << "Y"
                                                 << ""
                                                 << "taken.txt";
    QTest::newRow("existing file, not replacing it") << "taken.txt"
                                                     << "N"
                                                     << ""
                                                     << "fresh.txt";
    QTest::newRow("a folder") << "afolder"
                              << ""
                              << "afolder is a folder, not a file"
                              << "fresh.txt";
    QTest::newRow("a FIFO") << "pipe"
                            << ""
                            << "pipe is not an ordinary file"
                            << "fresh.txt";
    QTest::newRow("a read-only file") << "locked.txt"
                                      << ""
                                      << "locked.txt is read-only"
                                      << "fresh.txt";
}

void TestClosing::anotherFileIsChosenAsInAnySaveDialog()
{
    QFETCH(QString, chosen);
    QFETCH(QString, replace);
    QFETCH(QString, message);
    QFETCH(QString, savedTo);
    // Twenty bytes are written to taken.txt and locked.txt, so any replacement would show up in
    // the byte comparisons below.
    const QByteArray small("twenty bytes of data");
    writeFile("taken.txt", small);
    writeFile("locked.txt", small);
    // Readable by owner and group only, so the file cannot be written.
    QVERIFY(QFile::setPermissions("locked.txt", QFile::ReadOwner | QFile::ReadGroup));
    QDir().mkdir("afolder");
    // mkfifo returns 0 when the FIFO has been made.
    QCOMPARE(::mkfifo("pipe", 0644), 0);
    QDir().mkdir("gone");

    Program program;
    QPointer<QuestionnaireWindow> response = program.open("1", "1", "gone/run.txt");
    program.answerAll(response, 3, 1, 1);
    // With the folder gone, saving to gone/run.txt fails, which leads into the failed-save
    // question.
    QVERIFY(QDir("gone").removeRecursively());
    program.dialogs.answers << Answer::Yes; // save them to another file
    if (!replace.isEmpty())
        program.dialogs.answers << (replace == "Y" ? Answer::Yes : Answer::No);
    program.dialogs.answers << Answer::No; // no other session
    // The chosen name is offered first. If it is refused or not replaced, the dialog comes back
    // and savedTo is chosen.
    program.dialogs.fileChoices << QDir::current().absoluteFilePath(chosen);
    if (savedTo != chosen)
        program.dialogs.fileChoices << QDir::current().absoluteFilePath(savedTo);
    program.exit(response);

    // One file dialog when the first choice is used, two when the dialog came back.
    QCOMPARE(program.dialogs.fileDialogs, savedTo == chosen ? 1 : 2);
    const QStringList prompts = program.prompts();
    QCOMPARE(prompts.filter("already exists.").size(), replace.isEmpty() ? 0 : 1);
    if (!replace.isEmpty()) {
        // questions[0] is the failed-save question, so the replace question comes second; its
        // prompt starts with the absolute path and it defaults to No.
        const auto &question = program.dialogs.questions[1];
        QCOMPARE(question.prompt,
                 QDir::current().absoluteFilePath(chosen) +
                     QStringLiteral(" already exists.\nDo you want to replace it?"));
        QCOMPARE(question.defaultButton, Answer::No);
    }
    // Refusals are shown as messages, not questions: each refusal row expects exactly one message
    // containing its reason.
    if (message.isEmpty()) {
        QVERIFY(program.dialogs.messages.isEmpty());
    } else {
        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY2(program.dialogs.messages[0].contains(message),
                 qPrintable(program.dialogs.messages[0]));
    }
    QVERIFY(readFile(savedTo).contains("\"Results:\""));
    // Only the row that replaces with Yes may change taken.txt.
    if (savedTo != "taken.txt")
        QCOMPARE(readFile("taken.txt"), small);
    QCOMPARE(readFile("locked.txt"), small);
    QVERIFY(QFileInfo("afolder").isDir());
    struct stat info = {};
    // lstat examines the path itself, so this confirms the pipe was not replaced by a regular
    // file.
    QCOMPARE(::lstat("pipe", &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QTRY_COMPARE(program.finished.count(), 1);
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
