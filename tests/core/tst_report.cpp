/*
 * Checks what the command-line reports print for a saved response file: RunScores prints the score
 * table as CSV, TSV or JSON, and RunExport prints one CSV row per subject, car and criterion. Each
 * test builds a session in memory and saves it with SaveResponses into a temporary folder that
 * init recreates for every row. It then runs a report into string streams and parses the output
 * with Rows or ReadCsv, so cells are compared as texts. LocaleScope switches the process locales
 * for one test so number formatting can be checked under a decimal-comma locale. ExportAnswers and
 * AppendCsvField are also checked directly against rows rebuilt one at a time.
 */
#include "app/answerexport.h"
#include "app/batch.h"
#include "model/criteria.h"
#include "model/session.h"
#include "model/textfields.h"
#include "responsefile/responsewriter.h"
#include "support/csvreader.h"
#include "tests/support/sessionbuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <locale>
#include <sstream>

using kelvra::Session;
using kelvra::TableFormat;

// Lets TableFormat be a QTest data column, as addColumn<TableFormat> and QFETCH need.
Q_DECLARE_METATYPE(kelvra::TableFormat)

namespace {

// The fixtures folder comes from a build macro and is joined to the file name at compile time.
const QString kExampleFixture = QStringLiteral(KELVRA_FIXTURES "/example.txt");

// k counts from 1 while kCriteria counts from 0, so k = 1 reads kCriteria[0] and gives its left
// pole, a spaced dash and its right pole, which is how the report headers spell a criterion.
std::string CriterionName(int k)
{
    const kelvra::Criterion &c = kelvra::kCriteria[k - 1];
    return std::string(c.leftPole) + " - " + c.rightPole;
}

// Saves a session through the response file writer, so that what is printed
// has gone through the file and its reader as a real session's would.
std::string Save(Session &session, const QString &path)
{
    kelvra::SessionSetup setup;
    setup.site = "Test hall 2";
    setup.date = "03-12-1999";
    setup.fileName = path.toStdString();
    const kelvra::SaveResult saved = kelvra::SaveResponses(session, setup, ".");
    // qFatal stops the whole run rather than failing one row, because nothing after a failed save
    // could be checked.
    if (!saved.ok)
        qFatal("cannot save %s: %s", qPrintable(path), saved.error.c_str());
    // Callers open the file under the name that the setup holds after the save.
    return setup.fileName;
}

// The worked example of the scoring, its cars named.
Session WorkedExample()
{
    Session session = kelvra::WorkedExample();
    // The second name holds a comma and a non-ASCII letter, so it must come through CSV quoting
    // and UTF-8 unchanged in every format.
    kelvra::SessionBuilder(session).carName(1, "Saloon").carName(2, "Citroën, C5");
    return session;
}

// The table's rows as texts: number, name, six scores, total.
QList<QStringList> Rows(const std::string &text, TableFormat format)
{
    QList<QStringList> rows;
    // JSON output is turned into the same string lists as CSV and TSV, so one set of expected
    // cells serves all three formats.
    if (format == TableFormat::Json) {
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
        if (error.error != QJsonParseError::NoError)
            qFatal("not JSON: %s", qPrintable(error.errorString()));
        QStringList header{QStringLiteral("car"), QStringLiteral("name")};
        // The header takes its criterion names in the order of the document's criteria array,
        // between "car", "name" and a closing "total".
        for (const QJsonValue name : document[QStringLiteral("criteria")].toArray())
            header << name.toString();
        rows << (header << QStringLiteral("total"));
        for (const QJsonValue carValue : document[QStringLiteral("cars")].toArray()) {
            const QJsonObject car = carValue.toObject();
            QStringList row{QString::number(car[QStringLiteral("car")].toInt()),
                            car[QStringLiteral("name")].toString()};
            for (const QJsonValue score : car[QStringLiteral("scores")].toArray())
                row << QString::number(score.toDouble(), 'f', 2);
            rows << (row << QString::number(car[QStringLiteral("total")].toDouble(), 'f', 2));
        }
        return rows;
    }
    if (format == TableFormat::Csv) {
        CsvRecords records;
        std::string error;
        // A CSV that ReadCsv refuses stops the run with the reader's own message.
        if (!ReadCsv(text, records, error))
            qFatal("not CSV: %s", error.c_str());
        for (const auto &record : records) {
            QStringList row;
            for (const std::string &field : record)
                row << QString::fromStdString(field);
            rows << row;
        }
        return rows;
    }
    // Any other format is read as TSV: lines split on LF, and empty lines are skipped so the final
    // line end adds no row; cells split on tabs.
    for (const QString &line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
        if (!line.isEmpty())
            rows << line.split(QLatin1Char('\t'));
    }
    return rows;
}

// Switches both the C and the C++ global locale for as long as the object lives, and puts the C
// locale back on destruction.
struct LocaleScope
{
    // The current C locale name is copied into a std::string before the switch, because the text
    // that setlocale returns may be overwritten by the next setlocale call.
    explicit LocaleScope(const char *name)
        : previous(std::setlocale(LC_ALL, nullptr)), ok(std::setlocale(LC_ALL, name) != nullptr)
    {
        // The C++ locale is set only when the C switch worked; std::locale(name) throws for a name
        // the system lacks.
        if (ok)
            std::locale::global(std::locale(name));
    }
    ~LocaleScope()
    {
        std::setlocale(LC_ALL, previous.c_str());
        // The C++ global locale is reset to classic, not to whatever it was before the scope.
        std::locale::global(std::locale::classic());
    }
    std::string previous;
    // False when the named locale is not installed; the test checks this before doing anything
    // else.
    bool ok;
};

} // namespace

// What the command line prints from a response file: the score table as the
// results window computes it, every answer in long form, and the reader's
// explanation of a file it cannot use.
class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void scoresOfTheWorkedExample_data();
    void scoresOfTheWorkedExample();
    void exportOfTheExampleFile();
    void exportReadsBackTextsAsTyped();
    void exportRowsAsComposedOneByOne();
    void csvFieldsReadBack_data();
    void csvFieldsReadBack();
    void unusableFilesAreExplained_data();
    void unusableFilesAreExplained();

private:
    // Replaced before every test row, so each row starts in a new empty folder.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestReport::init()
{
    // Assigning a new folder destroys the previous QTemporaryDir, which deletes that folder along
    // with its files.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Every format runs in the C locale; CSV and JSON also run in a German locale, whose decimal
// separator is a comma.
void TestReport::scoresOfTheWorkedExample_data()
{
    QTest::addColumn<TableFormat>("format");
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("csv") << TableFormat::Csv << QByteArray("C");
    QTest::newRow("tsv") << TableFormat::Tsv << QByteArray("C");
    QTest::newRow("json") << TableFormat::Json << QByteArray("C");
    QTest::newRow("csv, decimal-comma locale") << TableFormat::Csv << QByteArray("de_DE.UTF-8");
    QTest::newRow("json, decimal-comma locale") << TableFormat::Json << QByteArray("de_DE.UTF-8");
}

void TestReport::scoresOfTheWorkedExample()
{
    QFETCH(TableFormat, format);
    QFETCH(QByteArray, locale);
    // The scope lasts to the end of the function, so the save, the report and the parsing all run
    // under the chosen locale.
    LocaleScope scope(locale.constData());
    QVERIFY2(scope.ok, "the locale is missing: `make deps` generates it");

    Session session = WorkedExample();
    const std::string file = Save(session, dir_->filePath(QStringLiteral("worked.txt")));
    std::ostringstream out, err;
    // Success is status 0 with nothing at all on the error stream.
    QCOMPARE(kelvra::RunScores(file, format, out, err), 0);
    QCOMPARE(err.str(), std::string());
    // The raw text is checked before it is parsed, since parsing could accept a comma decimal or
    // the wrong line end: CSV must end lines in CRLF and TSV in LF.
    if (format != TableFormat::Json) {
        // Two decimals and a point, whatever the locale.
        QVERIFY(out.str().find("7.96") != std::string::npos);
        QVERIFY(out.str().find(format == TableFormat::Csv ? "\r\n" : "\n") != std::string::npos);
    } else {
        // The literal checks that the JSON total is a bare number with two decimals and not a
        // quoted string.
        QVERIFY(out.str().find("\"total\": 7.96") != std::string::npos);
    }

    const QList<QStringList> rows = Rows(out.str(), format);
    // One header row followed by one row per car, two cars here.
    QCOMPARE(rows.size(), 3);
    QStringList header{QStringLiteral("car"), QStringLiteral("name")};
    for (int k = 1; k <= 6; ++k)
        header << QString::fromStdString(CriterionName(k));
    QCOMPARE(rows[0], header << QStringLiteral("total"));
    // The figures of the worked example, rounded to hundredths; the name
    // without the blanks that filled its cell in the file.
    QCOMPARE(rows[1],
             (QStringList{"1", "Saloon", "8.58", "7.00", "6.58", "8.58", "8.58", "7.00", "7.96"}));
    QCOMPARE(rows[2], (QStringList{"2", QStringLiteral("Citroën, C5"), "5.00", "5.00", "5.00",
                                   "5.00", "5.00", "5.00", "5.00"}));
    // The totals the results window shows, at one decimal.
    QCOMPARE(QString::number(rows[1].last().toDouble(), 'f', 1), QStringLiteral("8.0"));
    QCOMPARE(QString::number(rows[2].last().toDouble(), 'f', 1), QStringLiteral("5.0"));
}

void TestReport::exportOfTheExampleFile()
{
    std::ostringstream out, err;
    // The fixture is read straight from its path, without going through Save.
    QCOMPARE(kelvra::RunExport(kExampleFixture.toStdString(), out, err), 0);
    QCOMPARE(err.str(), std::string());

    CsvRecords records;
    std::string error;
    QVERIFY2(ReadCsv(out.str(), records, error), error.c_str());
    // Thirteen records: the header, then one subject with 2 cars times 6 criteria.
    QCOMPARE(records.size(), std::size_t(13));
    QCOMPARE(records[0],
             (std::vector<std::string>{"subject", "name", "surname", "job", "age", "car",
                                       "car_name", "criterion", "criterion_name", "answer"}));
    // The answer rows of the file: car 1 complete, car 2 without criterion 2.
    const int answers[2][6] = {{2, 4, 1, 2, 5, 1}, {3, 0, 3, 3, 3, 4}};
    const char *cars[2] = {"Saloon", "Estate"};
    for (int c = 1; c <= 2; ++c) {
        for (int k = 1; k <= 6; ++k) {
            const std::vector<std::string> expected{"1",
                                                    "Listener",
                                                    "One",
                                                    "Engineer",
                                                    "34",
                                                    std::to_string(c),
                                                    cars[c - 1],
                                                    std::to_string(k),
                                                    CriterionName(k),
                                                    std::to_string(answers[c - 1][k - 1])};
            // Rows run car by car and then criterion by criterion, so car 2 with criterion 1 is
            // record (2 - 1) * 6 + 1 = 7.
            QCOMPARE(records[(c - 1) * 6 + k], expected);
        }
    }
}

void TestReport::exportReadsBackTextsAsTyped()
{
    Session session;
    kelvra::SessionBuilder build(session);
    // Two subjects and one car; only subject 1 gets details and answers.
    build.begin(2, 1);
    build.carName(1, "Citroën, C5 Aircross");
    build.subjName(1, "Zoë, Jr.");
    build.subjSurname(1, "Ångström-Müller");
    build.subjJob(1, "Ingénieur, acoustique");
    build.subjAge(1, "34");
    for (int k = 1; k <= 6; ++k)
        build.answer(1, 1, k, k % 5 + 1);
    const std::string file = Save(session, dir_->filePath(QStringLiteral("names.txt")));

    std::ostringstream out, err;
    QCOMPARE(kelvra::RunExport(file, out, err), 0);
    CsvRecords records;
    std::string error;
    QVERIFY2(ReadCsv(out.str(), records, error), error.c_str());
    // The header plus 2 subjects times 1 car times 6 criteria.
    QCOMPARE(records.size(), std::size_t(1 + 2 * 6));
    for (std::size_t row = 1; row <= 6; ++row) {
        const auto &r = records[row];
        QCOMPARE(r.size(), std::size_t(10));
        QCOMPARE(r[1], std::string("Zoë, Jr."));
        QCOMPARE(r[2], std::string("Ångström-Müller"));
        QCOMPARE(r[3], std::string("Ingénieur, acoustique"));
        QCOMPARE(r[4], std::string("34"));
        // The file holds 18 characters of a car's name.
        QCOMPARE(r[6], std::string("Citroën, C5 Aircro"));
        QCOMPARE(r[9], std::to_string(row % 5 + 1));
    }
    // A subject with no details and no answers still has its rows.
    for (std::size_t row = 7; row <= 12; ++row) {
        const auto &r = records[row];
        QCOMPARE(r,
                 (std::vector<std::string>{"2", "", "", "", "", "1", "Citroën, C5 Aircro",
                                           std::to_string(row - 6), CriterionName(row - 6), "0"}));
    }
}

// The export puts its rows together from parts made beforehand, copied in
// fixed strides into blocks; here every row is put together on its own.
// Details of every length around the strides, names that need quoting, and
// answers of one digit and more, over many blocks.
void TestReport::exportRowsAsComposedOneByOne()
{
    Session session;
    kelvra::SessionBuilder build(session);
    // 700 subjects, 20 cars and 6 criteria make 84000 rows.
    build.begin(700, 20);
    // Values of two and five digits, negative values and both 16-bit extremes, so answer fields
    // vary in width and sign.
    const std::int16_t odd[] = {10, 20, 21, -2, 32767, -32768};
    for (int c = 1; c <= session.nCars(); ++c)
        build.carName(c, c % 3 == 0 ? "Car, \"" + std::to_string(c) + "\"" : "Car");
    for (int s = 1; s <= session.nSubjects(); ++s) {
        // Names run from 0 to 96 characters and jobs from 0 to 40, covering lengths on both sides
        // of any fixed stride.
        build.subjName(s, std::string(static_cast<std::size_t>(s % 97), 'n'));
        build.subjSurname(s, s % 5 == 0 ? "O\"Neil, Jr." : "");
        build.subjJob(s, std::string(static_cast<std::size_t>(s % 41), 'j'));
        build.subjAge(s, std::to_string(s % 90));
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k)
                build.answer(s, c, k,
                             (s + c + k) % 13 == 0 ? odd[(s + k) % 6] : (s * 3 + c + k) % 10);
    }

    // The expected text is built from the same session accessors with AppendCsvField, one field at
    // a time; csvFieldsReadBack checks the field encoding itself.
    std::string expected =
        "subject,name,surname,job,age,car,car_name,criterion,criterion_name,answer\r\n";
    for (int s = 1; s <= session.nSubjects(); ++s)
        for (int c = 1; c <= session.nCars(); ++c)
            for (int k = 1; k <= session.nCriteria(); ++k) {
                expected += std::to_string(s);
                for (const std::string &detail : {session.subjName(s), session.subjSurname(s),
                                                  session.subjJob(s), session.subjAge(s)}) {
                    expected += ',';
                    kelvra::AppendCsvField(expected, detail);
                }
                expected += ',' + std::to_string(c) + ',';
                // The car name loses its filling blanks before it is quoted, as the export does.
                kelvra::AppendCsvField(expected, kelvra::WithoutFillingBlanks(session.carName(c)));
                expected += ',' + std::to_string(k) + ',';
                kelvra::AppendCsvField(expected, session.criterionName(k));
                expected += ',' + std::to_string(session.answers(s, c, k)) + "\r\n";
            }

    std::ostringstream out;
    kelvra::ExportAnswers(out, session);
    const std::string written = out.str();
    // 4 * 2^18 is 1048576, so the expected export is over a mebibyte and spans many blocks.
    QVERIFY(expected.size() > 4 * (1U << 18));
    // Sizes are compared first because the three-argument std::mismatch needs the second range to
    // be at least as long as the first.
    QCOMPARE(written.size(), expected.size());
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin());
    // On failure, only the byte offset of the first difference is reported, instead of printing
    // megabytes of text.
    QVERIFY2(
        differ.first == written.end(),
        qPrintable(
            QStringLiteral("first difference at byte %1").arg(differ.first - written.begin())));
}

void TestReport::csvFieldsReadBack_data()
{
    QTest::addColumn<QString>("text");
    // Each row is named by its own text; the rows cover an empty field, a lone quote, an embedded
    // CRLF, a tab, outer blanks and non-ASCII letters.
    for (const char *text : {"plain", "", "a, b", "say \"hi\"", "\"", "two\r\nlines", " padded ",
                             "Ærø, Åse", "tab\there"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestReport::csvFieldsReadBack()
{
    QFETCH(QString, text);
    std::string line;
    // A fixed first field keeps an empty second field from making an empty line, so every row
    // reads as a two-field record.
    kelvra::AppendCsvField(line, "first");
    line += ',';
    kelvra::AppendCsvField(line, text.toStdString());
    line += "\r\n";
    CsvRecords records;
    std::string error;
    QVERIFY2(ReadCsv(line, records, error), error.c_str());
    // An embedded CRLF must stay inside its quoted field and must not start a second record.
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0], (std::vector<std::string>{"first", text.toStdString()}));
}

void TestReport::unusableFilesAreExplained_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<QString>("explanation");

    QFile example(kExampleFixture);
    QVERIFY(example.open(QIODevice::ReadOnly));
    const QByteArray bytes = example.readAll();

    // With an empty explanation, only the program prefix and the path are checked, so the
    // operating system's wording is not pinned.
    QTest::newRow("no such file") << QByteArray() << QString();
    QByteArray count = bytes;
    count.replace("\"N. cars\",2", "\"N. cars\",2.5");
    QTest::newRow("fractional car count") << count << QStringLiteral(": Line 4: expected");
    QTest::newRow("ends inside the first subject block")
        << bytes.left(bytes.indexOf("\"Subjective responses\"")) << QStringLiteral(": Line 11: ");
}

void TestReport::unusableFilesAreExplained()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, explanation);
    const QString path = dir_->filePath(QStringLiteral("broken.txt"));
    // When contents is empty nothing is written, and since the folder is new for each row, the
    // path does not exist.
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Both commands get the same file and must react the same way: status 1, nothing on the output
    // stream, and one message ending in a newline.
    for (const bool scores : {true, false}) {
        std::ostringstream out, err;
        const int status = scores
                               ? kelvra::RunScores(path.toStdString(), TableFormat::Csv, out, err)
                               : kelvra::RunExport(path.toStdString(), out, err);
        QCOMPARE(status, 1);
        QCOMPARE(out.str(), std::string());
        const QString message = QString::fromStdString(err.str());
        // The message begins with the program prefix and the path exactly as given, then the
        // reader's explanation.
        QVERIFY2(message.startsWith(QStringLiteral("kelvra: ") + path + explanation),
                 qPrintable(message));
        QVERIFY(message.endsWith(QLatin1Char('\n')));
    }
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
