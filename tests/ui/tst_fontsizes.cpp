// The windows at the system fonts operators' desktops give them, from 8 to 16
// points: no text outgrows the control that shows it.

#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "translations/translators.h"
#include "ui/identify/identificationwindow.h"
#include "ui/kit/twips.h"
#include "ui/start/sessionstart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// Drops every '&' before measuring, so a mnemonic such as "&OK" is measured as the two letters the
// control draws.
QString shown(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text in the window wider than the room its control gives it, named.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    // Measures with the widget's own font metrics, so the result follows the application font set
    // by the test. A text is reported only when it needs more pixels than its room; a text exactly
    // as wide as its room passes.
    const auto check = [&cut](const QWidget *w, const QString &text, int room) {
        const int needs = w->fontMetrics().horizontalAdvance(shown(text));
        if (needs > room)
            cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                       .arg(w->objectName(), text)
                       .arg(needs)
                       .arg(room);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Controls that would stay hidden when the window shows are skipped, since their geometry
        // need not be meaningful.
        if (!w->isVisibleTo(window))
            continue;
        QStyle *style = w->style();
        // Labels that wrap are not measured, as they can grow in height instead of being cut.
        // Labels showing a picture are also skipped. The room is the contents width less the
        // margin on both sides.
        if (auto *label = qobject_cast<QLabel *>(w);
            label && !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull())
            check(w, label->text(), label->contentsRect().width() - 2 * label->margin());
        else if (auto *radio = qobject_cast<QRadioButton *>(w); radio && !radio->text().isEmpty())
            check(w, radio->text(),
                  w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) -
                      style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w));
        else if (auto *push = qobject_cast<QPushButton *>(w); push && !push->text().isEmpty()) {
            // The option is filled from the button, so the style computes the contents area for
            // that button's own state.
            QStyleOptionButton option;
            option.initFrom(push);
            check(w, push->text(),
                  style->subElementRect(QStyle::SE_PushButtonContents, &option, w).width());
        } else if (auto *group = qobject_cast<QGroupBox *>(w); group && !group->title().isEmpty())
            check(w, group->title(), w->width() - 16);
    }
    return cut;
}

} // namespace

class TestFontSizes : public QObject
{
    Q_OBJECT
private slots:
    // Keeps the starting font so that each row can scale from it, and cleanup can put it back
    // after every row.
    void initTestCase() { original_ = QApplication::font(); }
    void cleanup() { QApplication::setFont(original_); }
    void identificationWindowFits_data();
    void identificationWindowFits();
    void questionnaireFits_data() { identificationWindowFits_data(); }
    void questionnaireFits();
    void designedFontKeepsTheDesign();

private:
    QFont original_;
};

// Each size in English, and the longer words of German and Italian at the
// sizes where they are likeliest to outgrow a control.
void TestFontSizes::identificationWindowFits_data()
{
    // Rows are named with %g, so 8.0 gives "8 points". German and Italian run only at 8, 9 and 16
    // points.
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("language");
    for (const double points : {8.0, 9.0, 11.0, 14.0, 16.0})
        QTest::addRow("%g points", points) << points << QStringLiteral("en");
    for (const char *language : {"de", "it"})
        for (const double points : {8.0, 9.0, 16.0})
            QTest::addRow("%s, %g points", language, points)
                << points << QString::fromLatin1(language);
}

void TestFontSizes::identificationWindowFits()
{
    QFETCH(double, points);
    QFETCH(QString, language);
    const Translators translators(language);
    // Fails the row when the translators report a code other than the one asked for, so a German
    // row cannot pass on texts in another language.
    QCOMPARE(translators.code(), language);
    QFont font = original_;
    // Only the size changes on the copy; the family and other attributes stay as the desktop gave
    // them.
    font.setPointSizeF(points);
    QApplication::setFont(font);
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    // The window is shown before measuring, so the layouts have given each control its real width.
    window.show();
    const QStringList cut = cutTexts(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestFontSizes::questionnaireFits()
{
    QFETCH(double, points);
    QFETCH(QString, language);
    const Translators translators(language);
    QFont font = original_;
    font.setPointSizeF(points);
    // The font is set before the questionnaire is built, so its window is created at this size.
    QApplication::setFont(font);
    Questionnaire q("10", "3");
    const QStringList cut = cutTexts(q.window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// At the font the windows were designed for, and any smaller one, nothing
// grows: every size and place stays as designed.
void TestFontSizes::designedFontKeepsTheDesign()
{
    for (const double points : {8.0, 9.0}) {
        QFont font = original_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        // Both 8 and 9 points must leave the scale at exactly 1.0.
        QCOMPARE(Twips::fontScale(), 1.0);
    }
    QFont larger = original_;
    larger.setPointSizeF(13.5);
    QApplication::setFont(larger);
    QCOMPARE(Twips::fontScale(), 1.5);
    QWidget probe;
    // 1440 twips make one inch, so at scale 1.5 they must come to 1.5 times the vertical logical
    // DPI. For example, 96 dpi gives 144 px.
    QCOMPARE(Twips::of(&probe).px(1440), qRound(probe.logicalDpiY() * 1.5));
}

QTEST_MAIN(TestFontSizes)
#include "tst_fontsizes.moc"
