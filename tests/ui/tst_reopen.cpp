/*
 * Drives the program through reopening an existing response file and checks what the session, the
 * questionnaire and the identification window show afterwards. Each test puts a file in a fresh
 * working folder: a fixture copy, bytes written directly (often the example with one line swapped
 * by exampleWithLine), or a file saved by writeSessionFile. It then calls beginOnFile, which
 * queues a Yes for the existing-file question before Program::begin. The scripted dialogs record
 * every message and question, and the tests read them back to check wording and order. Unreadable
 * files must leave the identification window as typed; readable ones must give a session whose
 * grid, buttons, status line and saved file agree.
 */
#include "app/sessionflow.h"
#include "model/session.h"
#include "responsefile/responsewriter.h"
#include "support/controls.h"
#include "support/filebytes.h"
#include "support/program.h"
#include "support/scripteddialogs.h"
#include "support/workingfolder.h"
#include "tests/support/sessionbuilder.h"
#include "ui/grid/cellgrid.h"
#include "ui/identify/identificationwindow.h"
#include "ui/questionnaire/carbutton.h"
#include "ui/questionnaire/criterionrow.h"
#include "ui/questionnaire/questionnairewindow.h"
#include "ui/questionnaire/statusline.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using Answer = DialogService::Answer;
using kelvra::FileMode;

// Registers FileMode with the meta-type system, which QTest::addColumn and QFETCH need before they
// can carry it as a data column.
Q_DECLARE_METATYPE(kelvra::FileMode)

namespace {

// KELVRA_FIXTURES is a path macro supplied at build time, so the fixture is read in place and
// copied into the working folder when a test needs it under its own name.
const QString kExampleFixture = QStringLiteral(KELVRA_FIXTURES "/example.txt");

// The example file with line n (from 1) replaced.
QByteArray exampleWithLine(int n, const QByteArray &text)
{
    // Splitting on '\n' leaves each line's '\r' in place, so the replacement gets a '\r' of its
    // own and the join restores the same line ends; n must lie between 1 and the file's line
    // count.
    QList<QByteArray> lines = readFile(kExampleFixture).split('\n');
    lines[n - 1] = text + '\r';
    return lines.join('\n');
}

// A file of the given size written by the program: subject s is named
// "Subject s", every answer of subject s is (s % 5) + 1, cars are named
// Car 1, Car 2, ...; only the last subject left criterion 1 of the last car
// unanswered.
void writeSessionFile(const QString &path, int subjects, int cars)
{
    // The builder fills the session in memory; nothing reaches disk until SaveResponses.
    kelvra::Session session;
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    for (int c = 1; c <= cars; ++c)
        build.carName(c, "Car " + std::to_string(c));
    for (int s = 1; s <= subjects; ++s) {
        build.subjName(s, "Subject " + std::to_string(s));
        for (int c = 1; c <= cars; ++c)
            for (int k = 1; k <= 6; ++k)
                build.answer(s, c, k, s % 5 + 1);
    }
    // Answer 0 marks criterion 1 of the last car unanswered for the last subject only, so exactly
    // one cell of the file is incomplete; with 3 subjects and 2 cars that is subject 3, car 2.
    build.answer(subjects, cars, 1, 0);
    kelvra::SessionSetup setup;
    setup.fileName = path.toStdString();
    // The file is written relative to ".", the current folder, and a failed save aborts the whole
    // test binary through qFatal, because every later check would read a file that is not there.
    if (!kelvra::SaveResponses(session, setup, ".").ok)
        qFatal("cannot write %s", qPrintable(path));
}

QString gridText(CellGrid *grid, int row, int col)
{
    return grid->text(row, col);
}

// Translates the core's messages into capitals in brackets, each template on
// its own: what a window shows of them is then seen to have gone through the
// translation, piece by piece.
class CapitalsTranslator : public QTranslator
{
public:
    // Disambiguation and plural count are ignored: every text in the two contexts maps to its
    // upper-cased form in brackets.
    QString translate(const char *context, const char *sourceText, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        // Other contexts get an empty string, which tells Qt there is no translation, so the
        // program's own texts stay untouched and only the core's messages change.
        if (qstrcmp(context, "ReadError") != 0 && qstrcmp(context, "OutOfRangeNotice") != 0)
            return {};
        // The brackets mark each separately translated template, so a nested template shows as
        // nested brackets and text filled in afterwards stays outside them.
        return QLatin1Char('[') + QString::fromUtf8(sourceText).toUpper() + QLatin1Char(']');
    }
    // The translator loads no catalogue, so it reports itself non-empty explicitly; its
    // translations come from translate() alone.
    bool isEmpty() const override { return false; }
};

// Begins a session on an existing file, answering Yes to the existing-file
// question. The questionnaire, if it opened.
QuestionnaireWindow *beginOnFile(Program &program, FileMode mode, const QString &subjects,
                                 const QString &cars, const QString &fileName)
{
    // The scripted answer must be queued before begin, since the existing-file question is asked
    // during it; if no questionnaire opens, begin's result is null.
    program.dialogs.answers << Answer::Yes;
    return program.begin(subjects, cars, fileName, mode);
}

} // namespace

class TestReopen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reopensTheExample_data();
    void reopensTheExample();
    void keepsEverySubjectOfALargerFile();
    void oddAnswersAreToldBeforeTheQuestionnaire();
    void brokenFileKeepsIdentification_data();
    void brokenFileKeepsIdentification();
    void coreMessagesAreTranslated();
    void changeIsSavedWithTheOldSubjects_data();
    void changeIsSavedWithTheOldSubjects();

private:
    // Each test gets a new folder from init, and cleanup destroys it before the next test, so
    // files such as run.txt never carry over.
    std::unique_ptr<WorkingFolder> dir_;
};

void TestReopen::init()
{
    dir_ = std::make_unique<WorkingFolder>();
    QVERIFY(dir_->isValid());
}

void TestReopen::cleanup()
{
    dir_.reset();
}

// The example holds one subject and cars Saloon and Estate; car 1 complete,
// car 2 without an answer to criterion 2.
void TestReopen::reopensTheExample_data()
{
    // Each row gives the file mode, the counts typed into the identification window, and the
    // session size the merge must reach.
    QTest::addColumn<FileMode>("mode");
    QTest::addColumn<QString>("subjects");
    QTest::addColumn<QString>("cars");
    QTest::addColumn<int>("nSubjects");
    QTest::addColumn<int>("nCars");

    // Overwrite rows expect exactly the typed sizes, and both are at least the file's 1 subject
    // and 2 cars.
    QTest::newRow("overwrite 10 x 2") << FileMode::Overwrite << "10"
                                      << "2" << 10 << 2;
    QTest::newRow("overwrite 1 x 3") << FileMode::Overwrite << "1"
                                     << "3" << 1 << 3;
    // Append rows expect a merged size that can differ from the typed one, e.g. 10 subjects typed
    // give 11 here and 1 car typed gives 3 cars below.
    QTest::newRow("append 10 x 2") << FileMode::Append << "10"
                                   << "2" << 11 << 2;
    QTest::newRow("append 1 x 1") << FileMode::Append << "1"
                                  << "1" << 1 << 3;
    QTest::newRow("append 1 x 2") << FileMode::Append << "1"
                                  << "2" << 2 << 2;
    QTest::newRow("append 5 x 3") << FileMode::Append << "5"
                                  << "3" << 6 << 5;
}

void TestReopen::reopensTheExample()
{
    QFETCH(FileMode, mode);
    QFETCH(QString, subjects);
    QFETCH(QString, cars);
    QFETCH(int, nSubjects);
    QFETCH(int, nCars);

    // The copy needs a relative target name, since the status line and messages name the file as
    // it was given.
    QVERIFY(QFile::copy(kExampleFixture, QStringLiteral("example.txt")));
    Program program;
    QuestionnaireWindow *response =
        beginOnFile(program, mode, subjects, cars, QStringLiteral("example.txt"));
    QVERIFY(response);
    const kelvra::Session &session = program.flow.session();
    QCOMPARE(int(session.nSubjects()), nSubjects);
    QCOMPARE(int(session.nCars()), nCars);

    // Grid and car buttons have the merged sizes.
    CellGrid *grid = response->grid();
    // One header row and one header column on top of the cars and subjects, so 10 subjects and 2
    // cars give an 11-column, 3-row grid.
    QCOMPARE(grid->rows(), nCars + 1);
    QCOMPARE(grid->cols(), nSubjects + 1);
    // The last header cell carries the last subject's number, which shows the columns grew to the
    // merged count.
    QCOMPARE(gridText(grid, 0, nSubjects), QString::number(nSubjects));
    for (int c = 1; c <= nCars; ++c) {
        QVERIFY(response->carButton(c)->isVisible());
        QCOMPARE(response->carButton(c)->text(), QString::number(c));
    }
    // A button past the last car may either not exist or exist hidden; both count as not shown.
    QVERIFY(!response->carButton(nCars + 1) || response->carButton(nCars + 1)->isHidden());

    // The file's subject is subject 1, its cars are cars 1 and 2, their names
    // stand; only the complete cell is marked.
    QCOMPARE(gridText(grid, 1, 1), QStringLiteral("X"));
    for (int c = 2; c <= nCars; ++c)
        QCOMPARE(gridText(grid, c, 1), QString());
    // The names keep the trailing spaces read from the file, and the car name field shows them
    // unchanged.
    QCOMPARE(session.carName(1), std::string("Saloon            "));
    QCOMPARE(session.carName(2), std::string("Estate            "));
    QCOMPARE(child<QLineEdit>(response, "Panel3D2")->text(), QStringLiteral("Saloon            "));
    QCOMPARE(child<QLineEdit>(response, "Nome")->text(), QStringLiteral("Listener"));
    QCOMPARE(child<QLineEdit>(response, "eta")->text(), QStringLiteral("34"));
    QCOMPARE(response->subjectCaption(), " 1 / " + std::to_string(nSubjects));
    // Selected option per criterion 1 to 6 for subject 1, car 1, as read from the example.
    const int choices[] = {2, 4, 1, 2, 5, 1};
    for (int k = 1; k <= 6; ++k)
        QVERIFY(response->criterionRow(k)->isOptionSelected(choices[k - 1]));
    // Car 2's criterion 6 is read even though its criterion 2 is missing, so the cell is
    // incomplete but not empty.
    QCOMPARE(int(session.answers(1, 2, 6)), 4);
    // Subjects added by the session size start with no name and answer 0 for every car.
    for (int s = 2; s <= nSubjects; ++s) {
        QVERIFY(session.subjName(s).empty());
        for (int c = 1; c <= nCars; ++c)
            QCOMPARE(int(session.answers(s, c, 1)), 0);
    }
    if (nCars >= 3)
        QCOMPARE(int(session.answers(1, 3, 1)), 0);

    // The status line says what was read and what the session became: the
    // example's complete car 1 and car 2 without criterion 2 are 11 answers.
    StatusLine *status = response->statusLine();
    // The text names both the file's own size (1 x 2) and the merged size with the mode, so the
    // two can be told apart.
    QCOMPARE(
        status->fileText(),
        QStringLiteral("Read 1 subject x 2 cars from example.txt; the session holds %1 x %2, %3")
            .arg(nSubjects)
            .arg(nCars)
            .arg(mode == FileMode::Append ? "Append" : "Overwrite"));
    // 6 answers of car 1 plus 5 of car 2 give 11; for the 10 x 2 row that reads "1 of 20 cells
    // complete, 11 of 120 answers given".
    QCOMPARE(status->progressText(),
             QStringLiteral("1 of %1 cells complete, 11 of %2 answers given")
                 .arg(nSubjects * nCars)
                 .arg(nSubjects * nCars * 6));
}

// Asked for fewer subjects than the file holds, the session keeps them all.
void TestReopen::keepsEverySubjectOfALargerFile()
{
    // Three subjects and two cars, with subject 3 missing criterion 1 on car 2.
    writeSessionFile(QStringLiteral("three.txt"), 3, 2);
    Program program;
    QuestionnaireWindow *response =
        beginOnFile(program, FileMode::Overwrite, "2", "2", QStringLiteral("three.txt"));
    QVERIFY(response);
    QCOMPARE(int(program.flow.session().nSubjects()), 3);
    // The caption counts the 3 subjects kept, not the 2 typed.
    QCOMPARE(response->subjectCaption(), std::string(" 1 / 3"));
    CellGrid *grid = response->grid();
    // Three subject columns plus the header column.
    QCOMPARE(grid->cols(), 4);
    for (int s = 1; s <= 3; ++s)
        for (int c = 1; c <= 2; ++c)
            QCOMPARE(gridText(grid, c, s), s == 3 && c == 2 ? QString() : QStringLiteral("X"));
    QCOMPARE(program.flow.session().subjName(3), std::string("Subject 3"));
}

// After the existing-file question and before the questionnaire opens: once,
// naming the file, where the answers stand and how they count.
void TestReopen::oddAnswersAreToldBeforeTheQuestionnaire()
{
    QVERIFY(QFile::copy(QStringLiteral(KELVRA_FIXTURES "/answers-out-of-range.txt"),
                        QStringLiteral("odd.txt")));
    Program program;
    int questionsBefore = -1;
    bool questionnaireBefore = true;
    // whileOpen runs while each scripted dialog is up, so it sees the state at the moment the
    // out-of-range notice appears rather than after begin returns.
    program.dialogs.whileOpen = [&](const QString &prompt) {
        if (prompt.contains(QStringLiteral("outside 1 to 5"))) {
            // The number of questions asked so far; 1 means only the existing-file question came
            // before the notice.
            questionsBefore = int(program.dialogs.questions.size());
            questionnaireBefore = program.flow.response() != nullptr;
        }
    };
    QuestionnaireWindow *response = beginOnFile(program, FileMode::Overwrite, QStringLiteral("1"),
                                                QStringLiteral("2"), QStringLiteral("odd.txt"));
    QVERIFY(response);
    // One message only: the notice is shown once for all odd answers, not once per answer.
    QCOMPARE(program.dialogs.messages.size(), 1);
    const QString text = program.dialogs.messages.first();
    QVERIFY2(text.startsWith(QDir::toNativeSeparators(QDir::current().absoluteFilePath("odd.txt")) +
                             QStringLiteral("\nThe file holds 2 answers outside 1 to 5:\n"
                                            "  subject 1, car 1, question 4: 9\n"
                                            "  subject 1, car 2, question 6: -2\n")),
             qPrintable(text));
    // Together these show the notice came after the existing-file question and before any
    // questionnaire window existed.
    QCOMPARE(questionsBefore, 1);
    QVERIFY(!questionnaireBefore);
    // Kept as read: the session still holds them.
    QCOMPARE(int(program.flow.session().answers(1, 1, 4)), 9);
    QCOMPARE(int(program.flow.session().answers(1, 2, 6)), -2);
}

void TestReopen::brokenFileKeepsIdentification_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileMode>("mode");
    QTest::addColumn<QString>("cars");
    QTest::addColumn<QString>("message"); // part of the message after the file's name

    // The message column holds only the part after the file's name, which the test matches as a
    // substring.
    QTest::newRow("empty") << QByteArray() << FileMode::Overwrite << "2"
                           << "Line 1: expected the \"Place:\" line";
    QTest::newRow("21 cars") << exampleWithLine(4, "\"N. questions:\",6,\"N. cars\",21")
                             << FileMode::Overwrite << "2"
                             << "Line 4: expected the number of cars, a whole number from 1 to "
                                "20; found \"21\"";
    QTest::newRow("no closing quote")
        << exampleWithLine(9, "\"Job:\",\"Engineer") << FileMode::Append << "2"
        << "Line 9: expected the text "
           "of the \"Job:\" record";
    QTest::newRow("answer above 20")
        << exampleWithLine(19, "\"Pleasant\",1,21") << FileMode::Overwrite << "2"
        << "Line 19: expected the answer of subject 1 for car 2 on question 6";
    // The file's 2 cars added to the 19 typed make 21, one past the limit of 20, although each
    // count alone is valid.
    QTest::newRow("cars beyond 20 when added")
        << exampleWithLine(4, "\"N. questions:\",6,\"N. cars\",2") << FileMode::Append << "19"
        << "Line 4: expected a number of cars that, added to the 19 requested, makes at most 20; "
           "found 2, which makes 21";
}

// Nothing starts, the window keeps every field as typed, the file stays.
void TestReopen::brokenFileKeepsIdentification()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FileMode, mode);
    QFETCH(QString, cars);
    QFETCH(QString, message);

    // Written raw, so the empty row gives a zero-byte file rather than no file.
    writeFile(QStringLiteral("run.txt"), bytes);
    Program program;
    // A null result means no questionnaire opened.
    QVERIFY(!beginOnFile(program, mode, QStringLiteral("1"), cars, QStringLiteral("run.txt")));

    IdentificationWindow *identify = program.flow.identify();
    QVERIFY(identify->isVisible());
    QCOMPARE(program.dialogs.messages.size(), 1);
    const QString text = program.dialogs.messages.first();
    QVERIFY2(text.startsWith(QStringLiteral("The file ") +
                             QDir::toNativeSeparators(QDir::current().absoluteFilePath("run.txt"))),
             qPrintable(text));
    QVERIFY2(text.contains(message), qPrintable(text));
    QCOMPARE(child<QLineEdit>(identify, "filename")->text(), QStringLiteral("run.txt"));
    QCOMPARE(child<QLineEdit>(identify, "Nauto")->text(), cars);
    QCOMPARE(child<QLineEdit>(identify, "Nsubjects")->text(), QStringLiteral("1"));
    QCOMPARE(child<QRadioButton>(identify, "append")->isChecked(), mode == FileMode::Append);
    // Focus returns to the file name field, where the operator is most likely to correct the
    // input.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(identify, "filename"));
    // The file's bytes are compared with what was written, proving a failed read never rewrites
    // it, whatever the mode.
    QCOMPARE(readFile(QStringLiteral("run.txt")), bytes);

    // Pressed again, the same: the window never hides on that file.
    program.dialogs.answers << Answer::Yes;
    // A second press of the window's button with another Yes queued fails the same way and adds
    // exactly one more message.
    QTest::mouseClick(child<QPushButton>(identify, "Command1"), Qt::LeftButton);
    QVERIFY(!program.flow.response());
    QCOMPARE(program.dialogs.messages.size(), 2);
}

// The reader's explanation and the notice about odd answers come in the
// operator's language, the file's own texts and the numbers as they are.
void TestReopen::coreMessagesAreTranslated()
{
    CapitalsTranslator capitals;
    // Installed on the application, so it applies to both Program instances below.
    QVERIFY(QCoreApplication::installTranslator(&capitals));

    writeFile(QStringLiteral("run.txt"), exampleWithLine(4, "\"N. questions:\",6,\"N. cars\",21"));
    Program broken;
    QVERIFY(!beginOnFile(broken, FileMode::Overwrite, QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("run.txt")));
    QCOMPARE(broken.dialogs.messages.size(), 1);
    // The explanation sits on its own line between newlines, with the inner templates in their own
    // brackets and the found value "21" left in its own bracketed template.
    QVERIFY2(broken.dialogs.messages.first().contains(
                 QStringLiteral("\n[LINE 4: EXPECTED [THE NUMBER OF CARS, A WHOLE NUMBER FROM 1 "
                                "TO 20]; FOUND [\"21\"].]\n")),
             qPrintable(broken.dialogs.messages.first()));

    QVERIFY(QFile::copy(QStringLiteral(KELVRA_FIXTURES "/answers-out-of-range.txt"),
                        QStringLiteral("odd.txt")));
    Program odd;
    QVERIFY(beginOnFile(odd, FileMode::Overwrite, QStringLiteral("1"), QStringLiteral("2"),
                        QStringLiteral("odd.txt")));
    QCOMPARE(odd.dialogs.messages.size(), 1);
    // endsWith checks that the translated explanation closes the message, after the list of odd
    // answers whose numbers stay as read.
    QVERIFY2(odd.dialogs.messages.first().endsWith(
                 QStringLiteral("\n[THE FILE HOLDS 2 ANSWERS OUTSIDE 1 TO 5:]\n"
                                "  [SUBJECT 1, CAR 1, QUESTION 4: 9]\n"
                                "  [SUBJECT 1, CAR 2, QUESTION 6: -2]\n"
                                "[THEY COUNT AS THE RESPONSE FILE FORMAT DEFINES: AN ANSWER "
                                "ABOVE 5 AS THE VALUE 0 WITH ITS QUESTION'S FULL WEIGHT, A "
                                "NEGATIVE ANSWER NOT AT ALL. THEY STAY AS THEY ARE UNLESS "
                                "CHANGED; A CAR SHOWN ON SCREEN SHOWS NO CHOICE FOR THEM, AND "
                                "LEAVING IT STORES WHAT IT SHOWS.]")),
             qPrintable(odd.dialogs.messages.first()));
}

void TestReopen::changeIsSavedWithTheOldSubjects_data()
{
    QTest::addColumn<int>("fileSubjects");
    QTest::addColumn<QString>("subjects");
    QTest::addColumn<int>("savedSubjects");
    // 30 subjects in the file with 10 typed keeps 30; 3 in the file with 5 typed grows to 5.
    QTest::newRow("fewer requested") << 30 << "10" << 30;
    QTest::newRow("more requested") << 3 << "5" << 5;
}

// Reopen, change one answer, "Exit": the file holds the old subjects, the
// names read from it, and the change.
void TestReopen::changeIsSavedWithTheOldSubjects()
{
    QFETCH(int, fileSubjects);
    QFETCH(QString, subjects);
    QFETCH(int, savedSubjects);

    // Subject s answered s % 5 + 1 everywhere, so subject 1 answered 2 and the chosen 5 is a real
    // change.
    writeSessionFile(QStringLiteral("run.txt"), fileSubjects, 2);
    Program program;
    QuestionnaireWindow *response =
        beginOnFile(program, FileMode::Overwrite, subjects, "2", "run.txt");
    QVERIFY(response);
    // Subject 1 answered 2 everywhere; choose 5 on criterion 3 of car 1.
    response->criterionRow(3)->option(5)->click();
    // Two answers in order: Yes to saving a session that is still partial, then No to starting
    // another.
    program.dialogs.answers << Answer::Yes << Answer::No; // save partial; no other session
    QTest::mouseClick(child<QPushButton>(response, "Fine"), Qt::LeftButton);
    // QTRY_VERIFY polls while the event loop runs, since the window closes only after the queued
    // dialogs are answered.
    QTRY_VERIFY(!program.flow.response());

    // Read back through the core's own reader, so the check covers what the program would see when
    // it reopens the file.
    const kelvra::ReadResult saved = kelvra::ReadResponseFile("run.txt");
    QVERIFY2(saved.ok, kelvra::DescribeReadError(saved.error).c_str());
    const kelvra::ResponseFileContents &file = saved.contents;
    QCOMPARE(file.subjects, savedSubjects);
    QCOMPARE(file.carName[1], std::string("Car 1             "));
    QCOMPARE(file.carName[2], std::string("Car 2             "));
    QCOMPARE(int(file.answer(1, 1, 3)), 5);
    // Criterion 2 of the same cell keeps its old answer 2, so only the clicked criterion changed.
    QCOMPARE(int(file.answer(1, 1, 2)), 2);
    // Names and car 2's criterion 6 are checked for every old subject; criterion 1 is avoided
    // because the last subject's is 0 on car 2.
    for (int s = 1; s <= fileSubjects; ++s) {
        QCOMPARE(file.subjName[s], "Subject " + std::to_string(s));
        QCOMPARE(int(file.answer(s, 2, 6)), s % 5 + 1);
    }
    // Subjects beyond the file's, present only in the 3 to 5 row, are saved unanswered.
    for (int s = fileSubjects + 1; s <= savedSubjects; ++s)
        QCOMPARE(int(file.answer(s, 1, 1)), 0);
}

// QTEST_MAIN builds a full QApplication, which the widgets, focus checks and translator
// installation need.
QTEST_MAIN(TestReopen)
#include "tst_reopen.moc"
