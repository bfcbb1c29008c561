/*
 * Checks ProgressCounter against sessions filled through SessionBuilder, in a grid of cells, one
 * per car and subject, each complete at six answers. Every test begins the session with its
 * subject and car counts and stores answers. It then builds the counter from the session and an
 * optional FileRead, and calls countStored before asking for counts or text. The tests cover
 * counts per car and subject, the progress line and the last-cell notice, how setCell edits move
 * those counts and report a change, and the status line naming the file read and written.
 */
#include "support/sessionbuilder.h"
#include "ui/questionnaire/progresscounter.h"

#include <QtTest>

using kelvra::Session;
using kelvra::SessionBuilder;

namespace {

// Answers as quadruples: subject, car, criterion, value.
void store(Session &session, const QList<int> &answers)
{
    // Stops once fewer than four values remain, so an empty list stores nothing and a trailing
    // partial quadruple is ignored.
    SessionBuilder build(session);
    for (qsizetype i = 0; i + 3 < answers.size(); i += 4)
        build.answer(answers[i], answers[i + 1], answers[i + 2], answers[i + 3]);
}

// Copies the byte counts into ints so QCOMPARE can compare them with a QList<int>.
QList<int> toList(std::span<const std::uint8_t> counts)
{
    return {counts.begin(), counts.end()};
}

} // namespace

class TestProgressCounter : public QObject
{
    Q_OBJECT
private slots:
    void countsWhatTheSessionHolds_data();
    void countsWhatTheSessionHolds();
    void followsTheShownCell_data();
    void followsTheShownCell();
    void tellsTheFile_data();
    void tellsTheFile();
};

void TestProgressCounter::countsWhatTheSessionHolds_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("cars");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<int>>("car2"); // car 2's counts, subject by subject
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("lastCell");

    // With 2 subjects and 3 cars there are 6 cells and 6 × 6 = 36 answers, none of them given.
    QTest::newRow("nothing given") << 2 << 3 << QList<int>{} << QList<int>{0, 0}
                                   << "0 of 6 cells complete, 0 of 36 answers given"
                                   << "This is the last cell. Cells still incomplete: 6.";
    // A gap among the answers: the count is of the answers given, not the
    // last one's place.
    QTest::newRow("answers with a gap")
        << 2 << 3 << QList<int>{2, 2, 1, 3, 2, 2, 3, 5, 2, 2, 6, 1} << QList<int>{0, 3}
        << "0 of 6 cells complete, 3 of 36 answers given"
        << "This is the last cell. Cells still incomplete: 6.";
    // Subject 1 answers all six criteria for car 2, so car 2's counts are {6, 0}, one cell is
    // complete and five remain.
    QTest::newRow("one cell complete")
        << 2 << 3
        << QList<int>{1, 2, 1, 1, 1, 2, 2, 2, 1, 2, 3, 3, 1, 2, 4, 4, 1, 2, 5, 5, 1, 2, 6, 1}
        << QList<int>{6, 0} << "1 of 6 cells complete, 6 of 36 answers given"
        << "This is the last cell. Cells still incomplete: 5.";
    // With one subject and two cars there are 2 cells and 12 answers, all given, so the last-cell
    // notice switches to its complete wording.
    QTest::newRow("every cell complete")
        << 1 << 2
        << QList<int>{1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 3, 1, 1, 1, 4, 1, 1, 1, 5, 1, 1, 1, 6, 1,
                      1, 2, 1, 5, 1, 2, 2, 5, 1, 2, 3, 5, 1, 2, 4, 5, 1, 2, 5, 5, 1, 2, 6, 5}
        << QList<int>{6} << "2 of 2 cells complete, 12 of 12 answers given"
        << "This is the last cell, and every cell is complete.";
}

void TestProgressCounter::countsWhatTheSessionHolds()
{
    QFETCH(int, subjects);
    QFETCH(int, cars);
    QFETCH(QList<int>, answers);
    QFETCH(QList<int>, car2);
    QFETCH(QString, progress);
    QFETCH(QString, lastCell);

    Session session;
    SessionBuilder(session).begin(subjects, cars);
    store(session, answers);
    ProgressCounter counter(session, std::nullopt);
    // Counts the stored answers before any count or text is read.
    counter.countStored();
    // Car 2's per-subject counts.
    QCOMPARE(toList(counter.carCounts(2)), car2);
    QCOMPARE(counter.progressText(), progress);
    QCOMPARE(counter.lastCellNotice(), lastCell);
}

void TestProgressCounter::followsTheShownCell_data()
{
    QTest::addColumn<QList<int>>("changes"); // car, subject, answers shown
    QTest::addColumn<bool>("lastChanged");
    QTest::addColumn<QString>("progress");

    // The session holds subject 1's answers for car 1, complete.
    QTest::newRow("answers given in an empty cell")
        << QList<int>{2, 1, 3} << true << "1 of 4 cells complete, 9 of 24 answers given";
    // Raising the same cell from 3 to 6 completes it, which gives two complete cells and 6 + 6
    // answers.
    QTest::newRow("a cell completed")
        << QList<int>{2, 1, 3, 2, 1, 6} << true << "2 of 4 cells complete, 12 of 24 answers given";
    // The session starts with subject 1's cell for car 1 complete in a 2 × 2 grid of 24 answers.
    // Clearing that cell leaves nothing.
    QTest::newRow("a complete cell cleared")
        << QList<int>{1, 1, 0} << true << "0 of 4 cells complete, 0 of 24 answers given";
    // Completing and then clearing a cell returns to the starting state.
    QTest::newRow("completed, then cleared")
        << QList<int>{2, 2, 6, 2, 2, 0} << true << "1 of 4 cells complete, 6 of 24 answers given";
    QTest::newRow("one answer taken back")
        << QList<int>{1, 1, 5} << true << "0 of 4 cells complete, 5 of 24 answers given";
    // The second setCell shows the same 4 answers, so it returns false. changed keeps only the
    // last call's result.
    QTest::newRow("as many as before")
        << QList<int>{2, 2, 4, 2, 2, 4} << false << "1 of 4 cells complete, 10 of 24 answers given";
}

void TestProgressCounter::followsTheShownCell()
{
    QFETCH(QList<int>, changes);
    QFETCH(bool, lastChanged);
    QFETCH(QString, progress);

    Session session;
    SessionBuilder(session).begin(2, 2).answers(1, 1, {1, 2, 3, 4, 5, 1});
    ProgressCounter counter(session, std::nullopt);
    counter.countStored();
    bool changed = false;
    for (qsizetype i = 0; i + 2 < changes.size(); i += 3) {
        changed = counter.setCell(changes[i], changes[i + 1], changes[i + 2]);
        // After each change, the counter's cell count equals the number shown.
        QCOMPARE(counter.cellCount(changes[i], changes[i + 1]), changes[i + 2]);
    }
    QCOMPARE(changed, lastChanged);
    QCOMPARE(counter.progressText(), progress);
}

void TestProgressCounter::tellsTheFile_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("recovered");
    QTest::addColumn<int>("readSubjects");
    QTest::addColumn<int>("readCars");
    QTest::addColumn<QString>("writes");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("status");

    // Without a FileRead, only the written file's name is given, without its directory.
    QTest::newRow("a new file") << false << false << 0 << 0 << "/data/run.txt" << false
                                << "Writes run.txt";
    QTest::newRow("read and appended to")
        << true << false << 3 << 2 << "/data/run.txt" << true
        << "Read 3 subjects x 2 cars from run.txt; the session holds 4 x 2, Append";
    // Counts of one take the singular "subject" and "car".
    QTest::newRow("one of each, overwritten")
        << true << false << 1 << 1 << "/data/run.txt" << false
        << "Read 1 subject x 1 car from run.txt; the session holds 4 x 2, Overwrite";
    // A recovered read uses its own wording, and no mode is given.
    QTest::newRow("recovered") << true << true << 3 << 2 << "/data/run.txt" << false
                               << "Recovered 3 subjects x 2 cars from the copy of run.txt; the "
                                  "session holds 4 x 2";
    // A failed save sent the session to another file.
    QTest::newRow("saved elsewhere")
        << true << false << 3 << 2 << "/elsewhere/other.txt" << true
        << "Read 3 subjects x 2 cars from run.txt; the session holds 4 x 2, Append; writes "
           "other.txt";
}

void TestProgressCounter::tellsTheFile()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, recovered);
    QFETCH(int, readSubjects);
    QFETCH(int, readCars);
    QFETCH(QString, writes);
    QFETCH(bool, append);
    QFETCH(QString, status);

    Session session;
    SessionBuilder(session).begin(4, 2);
    std::optional<FileRead> read;
    if (fromFile)
        read = FileRead{readSubjects, readCars, recovered, "/data/run.txt"};
    const ProgressCounter counter(session, read);
    kelvra::SessionSetup setup;
    setup.fileName = writes.toStdString();
    setup.mode = append ? kelvra::FileMode::Append : kelvra::FileMode::Overwrite;
    // fileStatus is called on a const counter and takes the setup's file name and mode.
    QCOMPARE(counter.fileStatus(setup), status);
}

QTEST_GUILESS_MAIN(TestProgressCounter)
#include "tst_progresscounter.moc"
