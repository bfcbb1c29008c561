/*
 * Tests the number helpers: reading a leading number out of text, half-even rounding, sign-blank
 * captions, and FormatPicture's picture formats with a chosen decimal separator. Each data-driven
 * slot pairs an input with the exact text or value expected. The comma-locale slot reruns every
 * picture row after switching the C library locale, so FormatPicture must give the same text
 * whatever decimal point the environment sets.
 */
#include "model/numbers.h"

#include <QtTest>

#include <clocale>
#include <string>

using namespace kelvra;

class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void parseLeadingNumber_data();
    void parseLeadingNumber();
    void roundHalfEven_data();
    void roundHalfEven();
    void captions();
    void picture_data();
    void picture();
    void pictureUnderACommaLocale_data();
    void pictureUnderACommaLocale();
};

void TestNumbers::parseLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // Blanks before the number are skipped and one sign is taken. Reading stops at the first
    // character that cannot continue the number, such as a second point or an inner blank. Text
    // with no digits, or a sign alone, gives 0.
    QTest::newRow("plain") << "10" << 10.0;
    QTest::newRow("blanks in front") << "   7" << 7.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("minus sign") << "-3" << -3.0;
    QTest::newRow("decimal") << "3.5" << 3.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("words after") << " 3 cars" << 3.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("no number") << "cars" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("blank inside a number stops it") << "1 2" << 1.0;
    QTest::newRow("caption") << " 2 / 3" << 2.0;
}

void TestNumbers::parseLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseLeadingNumber(text.toStdString()), expected);
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, 692.5 gives 692 and -2.5
    // gives -2. Anything else rounds to nearest, as 2.6 gives 3.
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
    QTest::newRow("692.5") << 692.5 << 692.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("97.857") << 97.857 << 98.0;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

void TestNumbers::captions()
{
    // A blank stands where a minus would, so 3 and -4 are both two characters wide.
    QCOMPARE(SignBlankNumber(3), std::string(" 3"));
    QCOMPARE(SignBlankNumber(0), std::string(" 0"));
    QCOMPARE(SignBlankNumber(-4), std::string("-4"));
    QCOMPARE(PositionCaption(2, 3), std::string(" 2 / 3"));
    QCOMPARE(PositionCaption(1, 10), std::string(" 1 / 10"));
    // Words after the number are ignored, and "2.5" yields 2, not 2.5.
    QCOMPARE(RequestedCount(" 3 and more"), 3.0);
    QCOMPARE(RequestedCount("2.5"), 2.0);
}

void TestNumbers::picture_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    // "#" is an optional digit place and "0" a digit always shown. The integer part is never cut,
    // so 32767 fits "###". The places after the point fix the decimals, with rounding: 7.964639
    // gives "7.96", or "8.0" under "###.0".
    QTest::newRow("### digits only") << 12.0 << "###"
                                     << "."
                                     << "12";
    QTest::newRow("### more digits than places") << 32767.0 << "###"
                                                 << "."
                                                 << "32767";
    QTest::newRow("##0 zero") << 0.0 << "##0"
                              << "."
                              << "0";
    QTest::newRow("##0 large") << 1234.0 << "##0"
                               << "."
                               << "1234";
    QTest::newRow("##0 negative") << -5.0 << "##0"
                                  << "."
                                  << "-5";
    QTest::newRow("##0.00 zero") << 0.0 << "##0.00"
                                 << "."
                                 << "0.00";
    QTest::newRow("##0.00 quarter") << 0.25 << "##0.00"
                                    << "."
                                    << "0.25";
    QTest::newRow("##0.00 rounds") << 7.964639 << "##0.00"
                                   << "."
                                   << "7.96";
    QTest::newRow("##0.00 comma") << 8.1 << "##0.00"
                                  << ","
                                  << "8,10";
    // -0.001 rounds to zero at two places and is shown without a minus.
    QTest::newRow("##0.00 tiny negative is zero") << -0.001 << "##0.00"
                                                  << "."
                                                  << "0.00";
    QTest::newRow("###.0 total") << 7.964639 << "###.0"
                                 << "."
                                 << "8.0";
    QTest::newRow("###.0 five") << 5.0 << "###.0"
                                << "."
                                << "5.0";
    // Under "###.0" a zero integer part prints nothing, so 0 gives ".0" and 0.42 gives ".4".
    QTest::newRow("###.0 zero drops the integer part") << 0.0 << "###.0"
                                                       << "."
                                                       << ".0";
    QTest::newRow("###.0 below one") << 0.42 << "###.0"
                                     << "."
                                     << ".4";
    QTest::newRow("###.0 comma") << 8.04 << "###.0"
                                 << ","
                                 << "8,0";
}

void TestNumbers::picture()
{
    QFETCH(double, value);
    QFETCH(QString, picture);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(
                 FormatPicture(value, picture.toStdString(), separator.toStdString())),
             expected);
}

// The program runs with the C library's locale taken from the environment;
// a decimal comma there must neither double nor replace the separator asked
// for.
void TestNumbers::pictureUnderACommaLocale_data()
{
    // The same rows, so each expected text must also come out under the comma locale.
    picture_data();
}

void TestNumbers::pictureUnderACommaLocale()
{
    // The locale name is copied into a std::string because setlocale's returned pointer may be
    // overwritten by the next setlocale call. The destructor sets the name back even when a failed
    // check returns early, so later slots see the original locale.
    struct Restore
    {
        std::string previous = std::setlocale(LC_ALL, nullptr);
        ~Restore() { std::setlocale(LC_ALL, previous.c_str()); }
    } restore;
    // A missing locale fails the slot with this message instead of skipping it.
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"),
             "the de_DE.UTF-8 locale is missing: `make deps` generates it");
    // Checks the switch took effect before testing under it.
    QCOMPARE(std::localeconv()->decimal_point, ",");
    // Calling picture() directly reads the current row's data through its QFETCH calls, with the
    // comma locale still in force.
    picture();
}

// Runs the slots without creating any Qt application object.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
