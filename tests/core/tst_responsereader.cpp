/*
 * Checks the response file reader and what is built on it: reading from memory or disk, which
 * edits a file may carry, the line, expectation and finding reported for each kind of broken file,
 * error and out-of-range messages in English and through a translation function, merging file
 * counts with requested counts, placing file contents into a session, and byte-exact
 * write-read-write round trips. Variants of the example fixture are made by splitting it into
 * lines without their CR, editing those lines and joining them again with a chosen line end.
 * GeneratedSession builds large, seeded sessions that are saved and read back. init makes the
 * temporary folder the current directory, so relative names such as broken.txt and large.txt, and
 * the "." folder given to SaveResponses, all point into it.
 */
#include "model/mergecounts.h"
#include "model/session.h"
#include "responsefile/outofrangenotice.h"
#include "responsefile/responseload.h"
#include "responsefile/responsereader.h"
#include "responsefile/responsewriter.h"
#include "tests/support/sessionbuilder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <random>

using kelvra::FileMode;
using kelvra::MergedCounts;
using kelvra::ReadResult;
using kelvra::ResponseFileContents;
using kelvra::Session;
using kelvra::SessionSetup;

// Lets FileMode be a QTest data column.
Q_DECLARE_METATYPE(kelvra::FileMode)

namespace {

const QString kExampleFixture = QStringLiteral(KELVRA_FIXTURES "/example.txt");

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Stops the run with qFatal, since no test can go on without its input bytes.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write stops the run the same way a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QList<QByteArray> ExampleLines()
{
    // Assumes the fixture ends every line in CRLF. For example, "a\r\nb\r\n" splits into "a\r",
    // "b\r" and "", so the trailing empty element is dropped and each CR is chopped, leaving "a"
    // and "b".
    QList<QByteArray> lines = ReadAll(kExampleFixture).split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray &line : lines)
        line.chop(1); // the CR
    return lines;
}

// Every line gets the end, the last one included, so FirstLines and WithLine output keeps the
// fixture's final line end.
QByteArray Joined(const QList<QByteArray> &lines, const QByteArray &end = "\r\n")
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + end;
    return bytes;
}

// The example file with line n (from 1) replaced.
QByteArray WithLine(int n, const QByteArray &text)
{
    QList<QByteArray> lines = ExampleLines();
    // n counts from 1, as the reader's error lines do, so line n sits at index n - 1.
    lines[n - 1] = text;
    return Joined(lines);
}

// The first n lines of the example file.
QByteArray FirstLines(int n)
{
    return Joined(ExampleLines().mid(0, n));
}

ReadResult Read(const QByteArray &bytes)
{
    // The view points into bytes, which stays alive for the whole call.
    return kelvra::ReadResponseBytes(std::string_view(bytes.constData(), bytes.size()));
}

// What the example file holds: one subject, cars Saloon and Estate, criterion
// 2 of car 2 unanswered.
void CheckExampleContents(const ResponseFileContents &file)
{
    QCOMPARE(file.cars, 2);
    QCOMPARE(file.subjects, 1);
    QCOMPARE(file.criteria, 6);
    QCOMPARE(file.subjName.at(1), std::string("Listener"));
    QCOMPARE(file.subjSurname.at(1), std::string("One"));
    QCOMPARE(file.subjJob.at(1), std::string("Engineer"));
    QCOMPARE(file.subjAge.at(1), std::string("34"));
    // Car names keep the blanks that pad them in the file; the export removes them, the reader
    // does not.
    QCOMPARE(file.carName.at(1), std::string("Saloon            "));
    QCOMPARE(file.carName.at(2), std::string("Estate            "));
    // A 0 marks criterion 2 of car 2, which has no answer.
    const int answers[2][6] = {{2, 4, 1, 2, 5, 1}, {3, 0, 3, 3, 3, 4}};
    for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(int(file.answer(1, c, k)), answers[c - 1][k - 1]);
}

// A session of any size with varied texts and answers, as the windows can
// produce it: texts of storable characters only, answers 0 to 5.
void GeneratedSession(Session &session, int subjects, int cars, unsigned randomStart)
{
    static const char *const kTexts[] = {"",    "Zoë", "Ørsted, Ltd", "  padded  ",
                                         "€ 5", "Ann", "Jean-Luc",    "x"};
    // A fixed seed gives the same session every time, so a failure can be reproduced.
    std::mt19937 random(randomStart);
    auto text = [&] { return std::string(kTexts[random() % std::size(kTexts)]); };
    kelvra::SessionBuilder build(session);
    build.begin(subjects, cars);
    for (int c = 1; c <= cars; ++c)
        build.carName(c, c % 3 == 0 ? "A name longer than eighteen" : text() + "é");
    for (int s = 1; s <= subjects; ++s) {
        build.subjName(s, text());
        build.subjSurname(s, text());
        build.subjJob(s, text());
        build.subjAge(s, std::to_string(s % 90));
        for (int c = 1; c <= cars; ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                build.answer(s, c, k, random() % 6);
    }
}

// A stand-in for a translation: every template bracketed and in capitals,
// its arguments filled in as they come.
std::string Pseudo(const kelvra::Phrase &phrase)
{
    // Each template is rendered as its English text in capitals inside brackets. Since Render
    // fills in the arguments, any lowercase letter left over came from an argument or from text
    // outside a template.
    return phrase.Render([](const kelvra::TextTemplate &text) {
        return '[' + QString::fromUtf8(text.text).toUpper().toStdString() + ']';
    });
}

// Whether a pseudo-translated message holds a word in small letters outside
// the file's own texts (quoted from the file, or its labels in quotes): one
// that never went through the translation.
bool HasUntranslatedWord(const std::string &pseudo)
{
    QString rest = QString::fromStdString(pseudo);
    // First removes bracketed templates whose whole text is quoted, such as a file label, then any
    // other quoted span, which holds text copied from the file.
    rest.remove(QRegularExpression(QStringLiteral("\\[\".*?\"\\]")));
    rest.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    // What is left is brackets, capitals, digits and punctuation; one small letter means some word
    // was not rendered through a template.
    return rest.contains(QRegularExpression(QStringLiteral("[a-z]")));
}

} // namespace

class TestResponseReader : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsTheExample_data();
    void readsTheExample();
    void keepsAnswersOutsideTheScale();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void describesBrokenFilesInEnglish_data();
    void describesBrokenFilesInEnglish();
    void translationsFillInTheirOwnOrder();
    void reportsFilesThatCannotBeRead();
    void streamsLargeFiles();
    void readsFilesAsFromMemory_data();
    void readsFilesAsFromMemory();

    void mergesCounts_data();
    void mergesCounts();
    void refusesMergedCountsOutOfRange_data();
    void refusesMergedCountsOutOfRange();
    void placesTheFileFirst_data();
    void placesTheFileFirst();

    void roundTripGivesTheSameBytes_data();
    void roundTripGivesTheSameBytes();

private:
    // One folder serves every test of this object; files written by one test stay until the object
    // is destroyed.
    QTemporaryDir dir_;
};

void TestResponseReader::init()
{
    QVERIFY(dir_.isValid());
    // Relative paths in the tests and the "." folder given to SaveResponses resolve here.
    QDir::setCurrent(dir_.path());
}

// Only the positions of lines and fields matter: the result section, the
// labels, the site and date, the padding and the kind of line end do not.
void TestResponseReader::readsTheExample_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QList<QByteArray> lines = ExampleLines();
    // Every row below must read as the example, as CheckExampleContents lists it.
    QTest::newRow("as written") << ReadAll(kExampleFixture);
    QTest::newRow("line feeds alone") << Joined(lines, "\n");
    QTest::newRow("no result section") << FirstLines(20);
    QTest::newRow("ends after the last answer row") << FirstLines(19);
    // chopped(2) removes the final CRLF, so the file ends in the middle of a line.
    QTest::newRow("last line without line end") << FirstLines(19).chopped(2);
    QList<QByteArray> altered = lines;
    altered[23] = "\"Spatial\",9.99,-1.25";
    altered[24] = "Level,12.5           ,0.00";
    QTest::newRow("result values and labels altered") << Joined(altered);
    QList<QByteArray> comma = lines;
    for (int i = 23; i < comma.size(); ++i)
        comma[i].replace('.', ',');
    QTest::newRow("scores with a decimal comma") << Joined(comma);
    QList<QByteArray> noGap = lines;
    noGap.removeAt(19);
    QTest::newRow("no empty line before the results") << Joined(noGap);
    QList<QByteArray> relabelled = lines;
    relabelled[6] = "\"Nom:\",\"Listener\"";
    relabelled[13] = "Spatial,2                   ,3                   ";
    QTest::newRow("labels edited") << Joined(relabelled);
    // A quote inside the site text is accepted as long as the line still has its fields in place.
    QTest::newRow("site with a stray quote") << WithLine(1, "\"Place:\",\"Hall \"2\", \"");
    QTest::newRow("cells not padded") << WithLine(14, "\"Spatial Sound\",2,3");
    QTest::newRow("blanks around fields") << WithLine(7, "  \"Name:\" ,  \"Listener\"   ");
    QTest::newRow("unquoted text") << WithLine(7, "Name:,Listener");
    // A count written as 2.0 reads as the whole number 2; 2.5 is refused in refusesBrokenFiles.
    QTest::newRow("counts as 2.0") << WithLine(4, "\"N. questions:\",6,\"N. cars\",2.0");
}

void TestResponseReader::readsTheExample()
{
    QFETCH(QByteArray, bytes);
    const ReadResult result = Read(bytes);
    // On failure the English description of the error is printed.
    QVERIFY2(result.ok, kelvra::DescribeReadError(result.error).c_str());
    CheckExampleContents(result.contents);
}

void TestResponseReader::keepsAnswersOutsideTheScale()
{
    // A hand-edited row: values up to 20 and negative ones are kept, a text
    // that is no number reads as unanswered.
    const ReadResult kept = Read(WithLine(14, "\"Spatial Sound\",-3,20"));
    QVERIFY(kept.ok);
    QCOMPARE(int(kept.contents.answer(1, 1, 1)), -3);
    QCOMPARE(int(kept.contents.answer(1, 2, 1)), 20);
    QCOMPARE(kept.contents.outOfRangeCount, 2LL);
    // Places are kept in reading order, so index 1 is the second one found, car 2 with value 20.
    QCOMPARE(kept.contents.firstOutOfRange.size(), std::size_t(2));
    QCOMPARE(kept.contents.firstOutOfRange[1].car, 2);
    QCOMPARE(int(kept.contents.firstOutOfRange[1].value), 20);
    const std::string two = kelvra::OutOfRangeNotice(kept.contents);
    QCOMPARE(two, std::string("The file holds 2 answers outside 1 to 5:\n"
                              "  subject 1, car 1, question 1: -3\n"
                              "  subject 1, car 2, question 1: 20\n"
                              "They count as the response file format defines: an answer above 5 "
                              "as the value 0 with its question's full weight, a negative answer "
                              "not at all. They stay as they are unless changed; a car shown on "
                              "screen shows no choice for them, and leaving it stores what it "
                              "shows."));
    // "n/a " is no number and reads as unanswered (0); "+4" reads as 4.
    const ReadResult unanswered = Read(WithLine(15, "\"Level\",n/a ,+4"));
    QVERIFY(unanswered.ok);
    QCOMPARE(int(unanswered.contents.answer(1, 1, 2)), 0);
    QCOMPARE(int(unanswered.contents.answer(1, 2, 2)), 4);
    QCOMPARE(unanswered.contents.outOfRangeCount, 0LL);
    QVERIFY(kelvra::OutOfRangeNotice(unanswered.contents).empty());

    // Many: the first few by place, then how many more.
    QList<QByteArray> lines = ExampleLines();
    for (int row = 13; row < 19; ++row)
        lines[row] = "\"Row\",7,9";
    const ReadResult many = Read(Joined(lines));
    QVERIFY(many.ok);
    QCOMPARE(many.contents.outOfRangeCount, 12LL);
    const std::string notice = kelvra::OutOfRangeNotice(many.contents);
    const std::string pseudo = Pseudo(kelvra::OutOfRangeNoticePhrase(many.contents));
    QVERIFY2(!HasUntranslatedWord(pseudo), pseudo.c_str());
    // The places are listed question by question and car by car: q1 c1, q1 c2, q2 c1, q2 c2, q3
    // c1. After those five, "and 7 more" covers the other 7 of 12.
    QVERIFY2(notice.find("  subject 1, car 1, question 3: 7\n  and 7 more\n") != std::string::npos,
             notice.c_str());
    QVERIFY2(notice.find("value 0 with its question's full weight") != std::string::npos,
             notice.c_str());
}

void TestResponseReader::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    // Each expected and found entry only has to appear within the reader's English text, not match
    // it whole.
    QTest::addColumn<QString>("expected"); // part of what the message says was expected
    QTest::addColumn<QString>("found");

    const QByteArray carsLine = "\"N. questions:\",6,\"N. cars\",";
    const QByteArray answerRow = "\"Spatial Sound - Flat Sound\",";

    QTest::newRow("empty file") << QByteArray() << 1 << "\"Place:\" line"
                                << "end of the file";
    QTest::newRow("ends in the header") << FirstLines(4) << 5 << "\"N. subjects:\""
                                        << "end of the file";
    QTest::newRow("ends in a subject block") << FirstLines(15) << 16 << "answer row 3 of subject 1"
                                             << "end of the file";
    QTest::newRow("more subjects announced than held")
        << WithLine(5, "\"N. subjects:\",2") << 21 << "\"Name:\" record of subject 2"
        << "end of the line";
    QTest::newRow("line ends of CR alone")
        << QByteArray(ReadAll(kExampleFixture)).replace("\r\n", "\r") << 2 << "\"Date:\" line"
        << "end of the file";

    QTest::newRow("no cars") << WithLine(4, carsLine + "0") << 4 << "number of cars"
                             << "\"0\"";
    // 20 cars is the upper bound; 21 is refused on the count line itself.
    QTest::newRow("21 cars") << WithLine(4, carsLine + "21") << 4 << "from 1 to 20"
                             << "\"21\"";
    QTest::newRow("negative cars") << WithLine(4, carsLine + "-2") << 4 << "number of cars"
                                   << "\"-2\"";
    QTest::newRow("fractional cars") << WithLine(4, carsLine + "2.5") << 4 << "whole number"
                                     << "\"2.5\"";
    QTest::newRow("cars not a number") << WithLine(4, carsLine + "two") << 4 << "number of cars"
                                       << "\"two\"";
    QTest::newRow("car count missing")
        << WithLine(4, "\"N. questions:\",6") << 4 << "label \"N. cars\""
        << "end of the line";
    QTest::newRow("no subjects") << WithLine(5, "\"N. subjects:\",0") << 5 << "number of subjects"
                                 << "\"0\"";
    // 32767 subjects is the upper bound, so one more is refused.
    QTest::newRow("32768 subjects")
        << WithLine(5, "\"N. subjects:\",32768") << 5 << "from 1 to 32767"
        << "\"32768\"";
    // A count too large for any integer type is refused as a count, and its text is quoted as
    // found.
    QTest::newRow("huge subject count")
        << WithLine(5, "\"N. subjects:\",99999999999999999999") << 5 << "number of subjects"
        << "\"99999999999999999999\"";

    QTest::newRow("no closing quote")
        << WithLine(7, "\"Name:\",\"Listener") << 7 << "closing double quote"
        << "end of the line";
    QTest::newRow("unquoted text with a blank")
        << WithLine(8, "\"Surname:\",One Two") << 8 << "end of the line"
        << "\"Two\"";
    QTest::newRow("empty line for a record") << WithLine(7, "") << 7 << "\"Name:\" record"
                                             << "an empty line";
    QTest::newRow("record without its text")
        << WithLine(9, "\"Job:\"") << 9 << "text of the \"Job:\" record"
        << "end of the line";
    QTest::newRow("one name for two cars")
        << WithLine(13, "\"Car\",\"Saloon\"") << 13 << "name of car 2"
        << "end of the line";

    // Answers up to 20 are kept, as keepsAnswersOutsideTheScale shows; 21 is refused.
    QTest::newRow("answer above 20")
        << WithLine(14, answerRow + "21,3") << 14 << "for car 1 on question 1"
        << "\"21\"";
    QTest::newRow("fractional answer")
        << WithLine(16, "\"Clean\",1,3.5") << 16 << "for car 2 on question 3"
        << "\"3.5\"";
    // -40000 does not fit in 16 bits, which a 16-bit answer could hold, so it is refused while -3
    // is kept.
    QTest::newRow("answer beyond 16 bits")
        << WithLine(17, "\"Clear\",-40000,3") << 17 << "for car 1 on question 4"
        << "\"-40000\"";
    QTest::newRow("malformed answer")
        << WithLine(18, "\"Bass\",5,3x") << 18 << "for car 2 on question 5"
        << "\"3x\"";
    QTest::newRow("empty answer field")
        << WithLine(19, "\"Pleasant\",,4") << 19 << "for car 1 on question 6"
        << "an empty field";
    QTest::newRow("answer missing")
        << WithLine(14, answerRow + "2") << 14 << "for car 2 on question 1"
        << "end of the line";
    QTest::newRow("answer too many") << WithLine(14, answerRow + "2,3,4") << 14 << "end of the line"
                                     << "\",4\"";
    // A blank inside a cell ends the answer, so the reader reports that a comma was missing before
    // the next car's answer.
    QTest::newRow("two answers in one cell") << WithLine(14, answerRow + "2 5,3") << 14
                                             << "a comma before the answer of subject 1 for car 2"
                                             << "\"5,3\"";

    // After the last block: a line out of place there would shift the
    // block's rows, since no later block falls out of step.
    QList<QByteArray> repeated = ExampleLines();
    repeated.insert(18, repeated.at(18));
    QTest::newRow("answer row repeated in the last block")
        << Joined(repeated) << 20 << "empty line after subject 1"
        << "\"Pleasant sound system";
    QList<QByteArray> stray = ExampleLines();
    stray.insert(10, stray.at(26));
    QTest::newRow("stray line in the last block")
        << Joined(stray) << 20 << "empty line after subject 1"
        << "\"Pleasant sound system";
    QList<QByteArray> twoGaps = ExampleLines();
    twoGaps.insert(19, QByteArray());
    QTest::newRow("two empty lines before the results")
        << Joined(twoGaps) << 21 << "\"Results:\" line"
        << "an empty line";
    QTest::newRow("score row missing a car")
        << WithLine(26, "\"Clean Treble\",9.00") << 26 << "score row 3 of the results (2 cars)"
        << "end of the line";
    QTest::newRow("score that is no number") << WithLine(24, "\"Spatial Sound\",garbage,\"unclosed")
                                             << 24 << "score row 1 of the results"
                                             << "\"garbage";
    QTest::newRow("results cut short") << FirstLines(29) << 30 << "total score row of the results"
                                       << "end of the file";
    // Any line after the total row is refused, even a valid label.
    QTest::newRow("a line after the total") << Joined(ExampleLines() << "\"Results:\"") << 31
                                            << "end of the file after the total score row"
                                            << "\"\"Results:\"\"";
    QTest::newRow("line beyond a megabyte")
        << WithLine(7, "\"Name:\",\"" + QByteArray(2 << 20, 'a') + '"') << 7 << "line of at most"
        << "longer line";
}

void TestResponseReader::refusesBrokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, expected);
    QFETCH(QString, found);

    const QString description =
        QString::fromStdString(kelvra::DescribeReadError(Read(bytes).error));
    // The same bytes go to disk so the file reader can be compared with the memory reader.
    WriteAll(QStringLiteral("broken.txt"), bytes);
    const ReadResult results[] = {Read(bytes), kelvra::ReadResponseFile("broken.txt")};
    for (const ReadResult &result : results) {
        QVERIFY(!result.ok);
        QCOMPARE(result.error.line, static_cast<long long>(line));
        const std::string said = result.error.expected.English();
        const std::string saw = result.error.found.English();
        QVERIFY2(QString::fromStdString(said).contains(expected), said.c_str());
        QVERIFY2(QString::fromStdString(saw).contains(found), saw.c_str());
        // Parse errors carry no operating-system reason; only failures to open or read a file do.
        QVERIFY(result.error.systemReason.empty());
    }
    // The combined English message must start with the line number, followed by its expectation.
    QVERIFY2(description.startsWith(QStringLiteral("Line %1: expected ").arg(line)),
             qPrintable(description));
    // Shown in another language, every piece of it is translated.
    const std::string pseudo = Pseudo(kelvra::ReadErrorPhrase(Read(bytes).error));
    QVERIFY2(!HasUntranslatedWord(pseudo), pseudo.c_str());
}

// The whole English message, word for word, where phrases nest.
void TestResponseReader::describesBrokenFilesInEnglish_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");

    QTest::newRow("empty file")
        << QByteArray()
        << "Line 1: expected the \"Place:\" line of the header; found the end of the file.";
    QTest::newRow("no closing quote")
        << WithLine(7, "\"Name:\",\"Listener")
        << "Line 7: expected the text of the \"Name:\" record of subject 1 with its closing "
           "double quote; found the end of the line.";
    QTest::newRow("two answers in one cell")
        << WithLine(14, "\"Spatial Sound - Flat Sound\",2 5,3")
        << "Line 14: expected a comma before the answer of subject 1 for car 2 on question 1 (a "
           "whole number up to 20; 2 cars in all); found \"5,3\".";
    QList<QByteArray> repeated = ExampleLines();
    repeated.insert(18, repeated.at(18));
    QTest::newRow("long text quoted")
        << Joined(repeated)
        << "Line 20: expected the empty line after subject 1, the \"Results:\" line or the end of "
           "the file; found \"\"Pleasant sound system - Unpleasant soun...\".";
    QTest::newRow("score row missing a car")
        << WithLine(26, "\"Clean Treble\",9.00")
        << "Line 26: expected the score row 3 of the results (2 cars); found the end of the line.";
    QTest::newRow("line beyond a megabyte")
        << WithLine(7, "\"Name:\",\"" + QByteArray(2 << 20, 'a') + '"')
        << "Line 7: expected a line of at most 1048576 characters; found a longer line.";
}

void TestResponseReader::describesBrokenFilesInEnglish()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    const kelvra::ReadError error = Read(bytes).error;
    QCOMPARE(QString::fromStdString(kelvra::DescribeReadError(error)), description);
    QCOMPARE(QString::fromStdString(kelvra::ReadErrorPhrase(error).English()), description);
}

// A translation may put the arguments in another order; a text of the file
// that looks like an argument stays as it is.
void TestResponseReader::translationsFillInTheirOwnOrder()
{
    // The answer cell "3%1" looks like a placeholder but is text from the file.
    const kelvra::ReadError error = Read(WithLine(18, "\"Bass\",5,3%1")).error;
    const std::string shown =
        kelvra::ReadErrorPhrase(error).Render([](const kelvra::TextTemplate &text) {
            const std::string english = text.text;
            // Only the outer template is replaced, so the error is shown with its arguments
            // reversed and its expectation left out.
            return english == "Line %1: expected %2; found %3." ? std::string("%3 <- %1") : english;
        });
    // The file text is inserted once and not expanded again, so its "%1" survives and is not
    // replaced by 18.
    QCOMPARE(shown, std::string("\"3%1\" <- 18"));
}

void TestResponseReader::reportsFilesThatCannotBeRead()
{
    const ReadResult missing = kelvra::ReadResponseFile("no-such-file.txt");
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error.line, 0LL);
    QCOMPARE(missing.error.systemReason, std::string(std::strerror(ENOENT)));
    QCOMPARE(kelvra::DescribeReadError(missing.error), std::string(std::strerror(ENOENT)));

    // A folder opens but cannot be read.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.txt")));
    const ReadResult folder = kelvra::ReadResponseFile("folder.txt");
    QVERIFY(!folder.ok);
    QCOMPARE(folder.error.line, 1LL);
    QCOMPARE(folder.error.systemReason, std::string(std::strerror(EISDIR)));
    QCOMPARE(kelvra::DescribeReadError(folder.error),
             "Line 1: expected more of the file; " + std::string(std::strerror(EISDIR)) + '.');
}

// Lines that straddle the reader's buffer, and a file far larger than it,
// read the same from disk as from memory.
void TestResponseReader::streamsLargeFiles()
{
    Session session;
    // 700 subjects and 20 cars, saved to more than 2 MiB, so any buffer is crossed many times.
    GeneratedSession(session, 700, 20, 7);
    SessionSetup setup;
    setup.fileName = "large.txt";
    QVERIFY(kelvra::SaveResponses(session, setup, ".").ok);
    const QByteArray bytes = ReadAll(QStringLiteral("large.txt"));
    QVERIFY(bytes.size() > 2 * 1024 * 1024);

    const ReadResult fromFile = kelvra::ReadResponseFile("large.txt");
    const ReadResult fromMemory = Read(bytes);
    QVERIFY(fromFile.ok);
    QVERIFY(fromMemory.ok);
    QCOMPARE(fromFile.contents.subjects, 700);
    // Whole tables are compared between disk and memory; below, every 99th subject (1, 100, ...,
    // 694) is also checked against the session.
    QVERIFY(fromFile.contents.answers == fromMemory.contents.answers);
    QVERIFY(fromFile.contents.subjName == fromMemory.contents.subjName);
    QVERIFY(fromFile.contents.carName == fromMemory.contents.carName);
    for (int s = 1; s <= 700; s += 99) {
        QCOMPARE(fromFile.contents.subjSurname.at(s), session.subjSurname(s));
        for (int c = 1; c <= 20; ++c)
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(fromFile.contents.answer(s, c, k), session.answers(s, c, k));
    }
}

// A file is read ahead in blocks: whatever the bytes, and wherever a line or
// the file ends against a block's edge, the file reads as the same bytes
// from memory do, with the same error on the same line.
void TestResponseReader::readsFilesAsFromMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Data functions run before init, so the current directory is set here for blocks.txt.
    QVERIFY(QDir::setCurrent(dir_.path()));
    Session session;
    GeneratedSession(session, 700, 20, 11);
    SessionSetup setup;
    setup.fileName = "blocks.txt";
    QVERIFY(kelvra::SaveResponses(session, setup, ".").ok);
    const QByteArray large = ReadAll(QStringLiteral("blocks.txt"));
    constexpr int kBlock = 256 * 1024;
    // kBlock is the block size that the rows work around; the file has to span more than 8 of
    // them.
    QVERIFY(large.size() > 8 * kBlock);

    QTest::newRow("whole") << large;
    QTest::newRow("without its last line end") << large.chopped(2);
    // Cuts one byte before, exactly at and one byte after a block edge, plus one inside a later
    // block; most of them end the file partway through a line.
    for (const int cut : {3 * kBlock - 1, 3 * kBlock, 3 * kBlock + 1, 7 * kBlock + 5000})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << large.left(cut);
    QByteArray stray = large;
    // The insertion goes just before the word Name:, inside its opening quote, so the stray line
    // splits a record in a later block.
    stray.insert(large.indexOf("Name:", 6 * kBlock), "stray\r\n");
    QTest::newRow("a stray line far in") << stray;
    // A 600 KiB site line spans more than two blocks and stays under the line limit.
    const QByteArray longSite = "\"Place:\",\"" + QByteArray(600 * 1024, 'a') + '"';
    QTest::newRow("a line over several blocks") << WithLine(1, longSite);
    QTest::newRow("a line too long") << WithLine(1, QByteArray(1536 * 1024, 'a'));
}

void TestResponseReader::readsFilesAsFromMemory()
{
    QFETCH(QByteArray, bytes);
    WriteAll(QStringLiteral("read.txt"), bytes);
    // Identify::Yes asks the file reader to fill contents.identity as well; it is checked only
    // when the read works.
    const ReadResult fromFile = kelvra::ReadResponseFile("read.txt", kelvra::Identify::Yes);
    const ReadResult fromMemory = Read(bytes);
    // Success and failure must match, as must the error line and texts, and every field the memory
    // reader filled.
    QCOMPARE(fromFile.ok, fromMemory.ok);
    QCOMPARE(fromFile.error.line, fromMemory.error.line);
    QCOMPARE(fromFile.error.expected.English(), fromMemory.error.expected.English());
    QCOMPARE(fromFile.error.found.English(), fromMemory.error.found.English());
    QCOMPARE(fromFile.contents.site, fromMemory.contents.site);
    QVERIFY(fromFile.contents.answers == fromMemory.contents.answers);
    QVERIFY(fromFile.contents.subjName == fromMemory.contents.subjName);
    QVERIFY(fromFile.contents.subjAge == fromMemory.contents.subjAge);
    QVERIFY(fromFile.contents.carName == fromMemory.contents.carName);
    if (fromFile.ok)
        QCOMPARE(fromFile.contents.identity, kelvra::IdentifyFile("read.txt"));
}

void TestResponseReader::mergesCounts_data()
{
    QTest::addColumn<FileMode>("mode");
    QTest::addColumn<int>("requestedSubjects");
    QTest::addColumn<int>("requestedCars");
    QTest::addColumn<int>("fileSubjects");
    QTest::addColumn<int>("fileCars");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("cars");

    // The example file holds 1 subject and 2 cars.
    QTest::newRow("overwrite, larger request")
        << FileMode::Overwrite << 10 << 2 << 1 << 2 << 10 << 2;
    QTest::newRow("overwrite, more cars") << FileMode::Overwrite << 1 << 3 << 1 << 2 << 1 << 3;
    QTest::newRow("overwrite keeps every subject of the file")
        << FileMode::Overwrite << 2 << 2 << 3 << 2 << 3 << 2;
    QTest::newRow("overwrite, file larger in cars")
        << FileMode::Overwrite << 10 << 2 << 1 << 5 << 10 << 5;
    // Append adds subjects when the car counts match: 10 + 1 = 11.
    QTest::newRow("append, same cars") << FileMode::Append << 10 << 2 << 1 << 2 << 11 << 2;
    // With equal subjects and different cars, cars are added: 1 + 2 = 3.
    QTest::newRow("append, same subjects") << FileMode::Append << 1 << 1 << 1 << 2 << 1 << 3;
    QTest::newRow("append, both equal: subjects added")
        << FileMode::Append << 1 << 2 << 1 << 2 << 2 << 2;
    // With neither count equal, both are added: 5 + 1 = 6 subjects and 3 + 2 = 5 cars.
    QTest::newRow("append, neither equal") << FileMode::Append << 5 << 3 << 1 << 2 << 6 << 5;
}

void TestResponseReader::mergesCounts()
{
    QFETCH(FileMode, mode);
    QFETCH(int, requestedSubjects);
    QFETCH(int, requestedCars);
    QFETCH(int, fileSubjects);
    QFETCH(int, fileCars);
    QFETCH(int, subjects);
    QFETCH(int, cars);
    const MergedCounts merged =
        kelvra::MergeCounts(mode, requestedSubjects, requestedCars, fileSubjects, fileCars);
    QCOMPARE(merged.subjects, subjects);
    QCOMPARE(merged.cars, cars);
}

void TestResponseReader::refusesMergedCountsOutOfRange_data()
{
    QTest::addColumn<int>("fileSubjects");
    QTest::addColumn<int>("fileCars");
    QTest::addColumn<int>("requestedSubjects");
    QTest::addColumn<int>("requestedCars");
    // A line of 0 means the merged counts fit; otherwise it is the line of the file that the error
    // names.
    QTest::addColumn<int>("line"); // 0: the counts fit
    QTest::addColumn<QString>("expected");

    QTest::newRow("15 cars added to 10")
        << 2 << 10 << 1 << 15 << 4 << "added to the 15 requested, makes at most 20";
    // 10 + 10 = 20 is exactly the limit, so it fits.
    QTest::newRow("10 cars added to 10") << 2 << 10 << 1 << 10 << 0 << QString();
    QTest::newRow("32767 subjects added to 1")
        << 1 << 2 << 32767 << 2 << 5 << "added to the 32767 requested, makes at most 32767";
    QTest::newRow("32766 subjects added to 1") << 1 << 2 << 32766 << 2 << 0 << QString();
}

void TestResponseReader::refusesMergedCountsOutOfRange()
{
    QFETCH(int, fileSubjects);
    QFETCH(int, fileCars);
    QFETCH(int, requestedSubjects);
    QFETCH(int, requestedCars);
    QFETCH(int, line);
    QFETCH(QString, expected);

    Session written;
    // The file is generated with the row's own counts, so MergeCounts reads the counts from an
    // actual file.
    GeneratedSession(written, fileSubjects, fileCars, 5);
    SessionSetup setup;
    setup.fileName = "counts.txt";
    QVERIFY(kelvra::SaveResponses(written, setup, ".").ok);
    const ReadResult read = kelvra::ReadResponseFile("counts.txt");
    QVERIFY(read.ok);
    const MergedCounts merged =
        kelvra::MergeCounts(FileMode::Append, requestedSubjects, requestedCars,
                            read.contents.subjects, read.contents.cars);
    const auto error =
        kelvra::CheckMergedCounts(read.contents, merged, requestedSubjects, requestedCars);
    // CheckMergedCounts and MergedCountsFit must agree with each other on every row.
    QCOMPARE(error.has_value(), line != 0);
    QCOMPARE(kelvra::MergedCountsFit(merged), line == 0);
    if (error) {
        QCOMPARE(error->line, static_cast<long long>(line));
        const std::string said = error->expected.English();
        QVERIFY2(QString::fromStdString(said).contains(expected), said.c_str());
        const std::string pseudo = Pseudo(kelvra::ReadErrorPhrase(*error));
        // The error must also be fully translatable when it is shown.
        QVERIFY2(!HasUntranslatedWord(pseudo), pseudo.c_str());
    }
}

// Where the example's values land in the session, by mode and request.
void TestResponseReader::placesTheFileFirst_data()
{
    QTest::addColumn<FileMode>("mode");
    QTest::addColumn<int>("requestedSubjects");
    QTest::addColumn<int>("requestedCars");

    QTest::newRow("overwrite 10 x 2") << FileMode::Overwrite << 10 << 2;
    QTest::newRow("overwrite 1 x 3") << FileMode::Overwrite << 1 << 3;
    QTest::newRow("append 10 x 2") << FileMode::Append << 10 << 2;
    QTest::newRow("append 1 x 1") << FileMode::Append << 1 << 1;
    QTest::newRow("append 5 x 3") << FileMode::Append << 5 << 3;
}

void TestResponseReader::placesTheFileFirst()
{
    QFETCH(FileMode, mode);
    QFETCH(int, requestedSubjects);
    QFETCH(int, requestedCars);

    ReadResult read = Read(ReadAll(kExampleFixture));
    QVERIFY(read.ok);
    // 1 and 2 are the example's subject and car counts.
    const MergedCounts merged = kelvra::MergeCounts(mode, requestedSubjects, requestedCars, 1, 2);
    Session session;
    kelvra::SessionBuilder(session)
        .begin(requestedSubjects, requestedCars)
        .carName(3, "Left from before");
    // read is not used after this, since its contents have been moved into the session.
    kelvra::ApplyResponseFile(session, std::move(read.contents), merged);

    QCOMPARE(int(session.nSubjects()), merged.subjects);
    QCOMPARE(int(session.nCars()), merged.cars);
    // One more entry than subjects, because names are indexed from 1.
    QCOMPARE(int(session.subjNames().size()), merged.subjects + 1);
    QCOMPARE(session.subjName(1), std::string("Listener"));
    QCOMPARE(session.subjAge(1), std::string("34"));
    QCOMPARE(session.carName(1), std::string("Saloon            "));
    QCOMPARE(session.carName(2), std::string("Estate            "));
    QCOMPARE(session.carName(3), std::string("Left from before"));
    QCOMPARE(int(session.answers(1, 1, 1)), 2);
    QCOMPARE(int(session.answers(1, 2, 6)), 4);
    // Criterion 2 of car 2 was unanswered in the file and stays 0.
    QCOMPARE(int(session.answers(1, 2, 2)), 0);
    // Everything the file does not hold is empty.
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= 6; ++k)
                if (s > 1 || c > 2)
                    QCOMPARE(int(session.answers(s, c, k)), 0);
    for (int s = 2; s <= session.nSubjects(); ++s)
        QVERIFY(session.subjName(s).empty() && session.subjAge(s).empty());
}

void TestResponseReader::roundTripGivesTheSameBytes_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("cars");
    QTest::addColumn<unsigned>("randomStart");
    // Each row has its own seed, so the generated texts and answers differ between sizes.
    QTest::newRow("1 x 1") << 1 << 1 << 1u;
    QTest::newRow("3 x 2") << 3 << 2 << 2u;
    QTest::newRow("12 x 20") << 12 << 20 << 3u;
    QTest::newRow("40 x 7") << 40 << 7 << 4u;
}

// Written, read back in Overwrite mode with the same counts, written again.
void TestResponseReader::roundTripGivesTheSameBytes()
{
    QFETCH(int, subjects);
    QFETCH(int, cars);
    QFETCH(unsigned, randomStart);

    Session session;
    GeneratedSession(session, subjects, cars, randomStart);
    SessionSetup setup;
    setup.site = "Hall ü";
    setup.date = "01-02-2003";
    setup.fileName = "first.txt";
    // Site and date are set and must come back as written, non-ASCII letter included.
    QVERIFY(kelvra::SaveResponses(session, setup, ",").ok);

    ReadResult read = kelvra::ReadResponseFile("first.txt");
    QVERIFY2(read.ok, kelvra::DescribeReadError(read.error).c_str());
    QCOMPARE(read.contents.site, std::string("Hall ü"));
    QCOMPARE(read.contents.date, std::string("01-02-2003"));
    const MergedCounts merged = kelvra::MergeCounts(FileMode::Overwrite, subjects, cars,
                                                    read.contents.subjects, read.contents.cars);
    // In Overwrite mode, a request that equals the file's counts keeps them unchanged.
    QCOMPARE(merged, (MergedCounts{subjects, cars}));
    Session reread;
    // The session is sized to the merged counts before the file is applied to it.
    kelvra::SessionBuilder(reread).begin(merged.subjects, merged.cars);
    kelvra::ApplyResponseFile(reread, std::move(read.contents), merged);
    setup.fileName = "second.txt";
    QVERIFY(kelvra::SaveResponses(reread, setup, ",").ok);

    // The second file must match the first byte for byte, padding and line ends included.
    QCOMPARE(ReadAll(QStringLiteral("second.txt")), ReadAll(QStringLiteral("first.txt")));
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestResponseReader)
#include "tst_responsereader.moc"
