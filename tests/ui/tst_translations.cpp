// The windows in the operator's language. A pseudo-translation brackets
// every text that passes through the translations: a window text left
// unbracketed was never marked for translation, and a bracketed one the
// translation files do not hold was marked where lupdate cannot see it.
// Then the real German and Italian translations: complete, with the same
// placeholders and mnemonics as the English, and no English left in the
// windows they translate.

#include "model/scoring.h"
#include "support/listenerpanel.h"
#include "support/questionnaire.h"
#include "support/scripteddialogs.h"
#include "translations/language.h"
#include "translations/translators.h"
#include "ui/identify/identificationwindow.h"
#include "ui/identify/languagemenu.h"
#include "ui/results/resultswindow.h"
#include "ui/start/sessionstart.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

const QChar kOpen(0x27e6);
const QChar kClose(0x27e7);

// Every text becomes "⟦English⟧", and what was asked for is remembered.
class BracketingTranslator : public QTranslator
{
public:
    // Any null or empty source, and any context that begins with "Q" and an upper-case letter,
    // gets an empty result, which leaves the lookup to the other translators and the source text.
    // Each other lookup is recorded as "context|source" and returned in brackets; context
    // "IdentificationWindow" with source "Name" records "IdentificationWindow|Name" and returns
    // the bracketed "Name".
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!sourceText || !*sourceText)
            return {};
        // Qt's own texts are Qt's translations' business.
        if (context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z')
            return {};
        asked.insert(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(sourceText));
        return kOpen + QString::fromUtf8(sourceText) + kClose;
    }
    // No .qm file is loaded, yet every lookup must be answered, so the translator reports itself
    // as not empty.
    bool isEmpty() const override { return false; }

    // mutable because translate() is const but must record each lookup; the keys use the same form
    // everyWindowTextIsMarked builds from the .ts file.
    mutable QSet<QString> asked; // "context|source"
};

struct Message
{
    // One .ts message; type holds the translation element's type attribute, and any non-empty
    // value counts as not translated.
    QString context, source, comment, translation, type;
};

// The messages of a .ts file.
QList<Message> readTs(const QString &path)
{
    // An unreadable file ends the whole test run through qFatal rather than failing one check.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // A <message> start resets every field but the current context, and the message is appended
    // only when its <translation> element is reached, so a message without a translation is never
    // listed.
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // In the .ts format, <name> elements appear only as a context's name, so each one starts
        // the context that the messages after it belong to.
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message = Message{context, {}, {}, {}, {}};
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("comment"))
            message.comment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Taken as it stands: a leading line break is part of the text.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    return messages;
}

QString tsPath(const QString &code)
{
    // The directory macro is a string literal joined to the pattern at compile time; code "de"
    // gives the kelvra_de.ts file in that directory.
    return QStringLiteral(KELVRA_TRANSLATIONS_DIR "/kelvra_%1.ts").arg(code);
}

// Every text a window shows or tells assistive technology, by where it is.
std::map<QString, QString> windowTexts(QWidget *window)
{
    std::map<QString, QString> texts;
    // Each key is object name, property and the count of texts already taken, so it stays unique
    // even for unnamed objects. The same windows give the same keys in every language, provided
    // the same texts are non-empty. The title of a window named "IdentificationWindow" is taken
    // first as "IdentificationWindow.title#0".
    const auto add = [&texts](const QObject *o, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts[o->objectName() + QLatin1Char('.') + QLatin1String(what) + QLatin1Char('#') +
                  QString::number(texts.size())] = text;
    };
    add(window, "title", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        // Hidden widgets are skipped, except the window itself and menus: a menu is a hidden popup
        // until it is opened, yet its texts must be checked.
        if (!w->isVisibleTo(window) && w != window && !qobject_cast<QMenu *>(w))
            continue;
        add(w, "accessibleName", w->accessibleName());
        add(w, "toolTip", w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            add(w, "title", group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", edit->placeholderText());
        else if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(w, "title", menu->title());
            for (const QAction *action : menu->actions())
                add(action, "text", action->text());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, "tab", tabs->tabText(i));
        }
        // Checked apart from the chain above, so any item view with a model also gives every
        // horizontal header and every cell.
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int col = 0; col < model->columnCount(); ++col)
                add(w, "header", model->headerData(col, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(); ++row)
                for (int col = 0; col < model->columnCount(); ++col)
                    add(w, "cell", model->index(row, col).data().toString());
        }
    }
    return texts;
}

// The session's own data, which no translation touches.
bool isData(const QString &text)
{
    // Fixed words that are shown the same in every language, including each language's own name in
    // the language menu.
    static const QStringList data = {QStringLiteral("Velmorant"), QStringLiteral("Kovra"),
                                     QStringLiteral("Dunel"),     QStringLiteral("X"),
                                     QStringLiteral("English"),   QStringLiteral("Deutsch"),
                                     QStringLiteral("Italiano")};
    // Matches texts with no ASCII letter at all, such as "12" or "-", and letter-free names ending
    // in ".txt", such as "3.txt".
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$|^[^A-Za-z]*\\.txt$"));
    return data.contains(text) || noWords.match(text).hasMatch();
}

// The texts of the windows this test opens, each opened the way the
// program opens it.
std::map<QString, QString> textsOfEveryWindow()
{
    std::map<QString, QString> all;
    // Prefixes each key with the window's name, so texts of different windows never collide.
    const auto take = [&all](const QString &window, const std::map<QString, QString> &texts) {
        for (const auto &[where, text] : texts)
            all[window + QLatin1Char('/') + where] = text;
    };
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    {
        // Each window lives in its own block and is destroyed before the next is built, so no
        // window's texts are collected twice.
        IdentificationWindow window(dialogs, start);
        window.show();
        take(QStringLiteral("identification"), windowTexts(&window));
        auto *menu = window.findChild<LanguageMenu *>();
        if (!menu)
            qFatal("the identification window has no language menu");
        take(QStringLiteral("language menu"), windowTexts(menu));
    }
    {
        Questionnaire q("3", "3");
        take(QStringLiteral("questionnaire"), windowTexts(q.window.get()));
    }
    return all;
}

// Every text of the results window on a panel with a flagged listener, each
// tab shown in turn, once the analysis has filled the views.
QStringList resultsWindowTexts()
{
    // Built from the panel helper and scored the way the program does, so the views hold a flagged
    // listener's reasons.
    const kelvra::Session session = flaggedPanel(3, 8);
    const kelvra::Scores scores = kelvra::ComputeScores(session);
    ScriptedDialogs dialogs;
    ResultsWindow window(dialogs);
    window.fillResults(session, scores, QStringLiteral("."));
    window.show();
    // The analysis fills the views in the background; a timeout of 20000 ms ends the whole run
    // through qFatal.
    if (!QTest::qWaitFor([&window] { return window.analysis() != nullptr; }, 20000))
        qFatal("the results window never finished its analysis");
    QStringList texts;
    auto *tabs = window.findChild<QTabBar *>();
    if (!tabs)
        qFatal("the results window has no tabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Only the current tab's page is visible, and windowTexts skips hidden widgets, so each
        // tab must be selected before its texts can be read.
        tabs->setCurrentIndex(tab);
        for (const auto &[where, text] : windowTexts(&window))
            texts << text;
    }
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void languageIsChosen_data();
    void languageIsChosen();
    void everyWindowTextIsMarked();
    void translationIsComplete_data();
    void translationIsComplete();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void menuKeepsTheChoice();
    void resultsSpeakTheLanguage_data();
    void resultsSpeakTheLanguage();
};

void TestTranslations::initTestCase()
{
    // The settings the menu writes stay in the test's own scope.
    QStandardPaths::setTestModeEnabled(true);
    // Starts from empty settings so no language kept by an earlier run changes which language is
    // spoken.
    QSettings().clear();
}

void TestTranslations::languageIsChosen_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("spoken");
    // The result is the first system language offered, with its region dropped: "it-CH" gives
    // "it". A choice that is not offered, such as "xx", is ignored in favour of the system. With
    // nothing offered, the result is "en".
    QTest::newRow("nothing chosen, German system")
        << QString() << QStringList{"de-DE", "de", "en-US"} << "de";
    QTest::newRow("nothing chosen, Swiss Italian") << QString() << QStringList{"it-CH"} << "it";
    QTest::newRow("first language not offered, second is")
        << QString() << QStringList{"fr-FR", "it-IT"} << "it";
    QTest::newRow("no language offered") << QString() << QStringList{"fr-FR", "ja"} << "en";
    QTest::newRow("C locale") << QString() << QStringList{"C"} << "en";
    QTest::newRow("choice over the system") << "it" << QStringList{"de-DE"} << "it";
    QTest::newRow("English chosen on a German system") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("unknown choice falls back to the system")
        << "xx" << QStringList{"de-AT"} << "de";
}

void TestTranslations::languageIsChosen()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, system);
    QFETCH(QString, spoken);
    QCOMPARE(ChooseLanguage(chosen, system), spoken);
}

void TestTranslations::everyWindowTextIsMarked()
{
    BracketingTranslator pseudo;
    // Installed before textsOfEveryWindow builds the windows, so each text the windows set up
    // through tr() passes through the pseudo-translator.
    QCoreApplication::installTranslator(&pseudo);
    const std::map<QString, QString> texts = textsOfEveryWindow();
    QCoreApplication::removeTranslator(&pseudo);

    QStringList unmarked;
    for (const auto &[where, text] : texts)
        if (!text.contains(kOpen) && !isData(text))
            unmarked << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("Texts that never pass through tr():\n") +
                        unmarked.join(QLatin1Char('\n'))));

    // What the windows asked to translate, lupdate must have found.
    QSet<QString> known;
    // Only the German .ts file is read: translationIsComplete checks the languages against each
    // other.
    for (const Message &message : readTs(tsPath(QStringLiteral("de"))))
        known.insert(message.context + QLatin1Char('|') + message.source);
    QStringList unseen;
    for (const QString &asked : std::as_const(pseudo.asked))
        if (!known.contains(asked))
            unseen << asked;
    unseen.sort();
    QVERIFY2(unseen.isEmpty(),
             qPrintable(QStringLiteral("Translated at run time but not marked for lupdate "
                                       "(context|source):\n") +
                        unseen.join(QLatin1Char('\n'))));
    // Without this, a run in which nothing reached the translator would pass both checks above
    // with empty lists.
    QVERIFY(pseudo.asked.size() > 20);
}

void TestTranslations::translationIsComplete_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Italian") << "it";
}

void TestTranslations::translationIsComplete()
{
    QFETCH(QString, code);
    // Placeholders are %n or % followed by digits, as in "%1" or "%12".
    static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n)"));
    // An ampersand counts as a mnemonic unless it is doubled, or followed by white space or by the
    // end of the text.
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&|\\s|$)"));
    const QList<Message> messages = readTs(tsPath(code));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
        // An empty translation, or any type attribute on it, is reported once and the other checks
        // are skipped.
        if (m.translation.isEmpty() || !m.type.isEmpty()) {
            faults << where + QStringLiteral(": not translated");
            continue;
        }
        QStringList inSource, inTranslation;
        for (const auto &match : placeholder.globalMatch(m.source))
            inSource << match.captured();
        for (const auto &match : placeholder.globalMatch(m.translation))
            inTranslation << match.captured();
        // Sorted and deduplicated, so only the set matters: "%1 of %2" may become "%2 von %1", and
        // a placeholder may be repeated.
        inSource.sort();
        inTranslation.sort();
        inSource.removeDuplicates();
        inTranslation.removeDuplicates();
        if (inSource != inTranslation)
            faults << where + QStringLiteral(": placeholders %1 become %2")
                                  .arg(inSource.join(QLatin1Char(',')),
                                       inTranslation.join(QLatin1Char(',')));
        // Only whether a mnemonic is present is compared; the translation may put it on a
        // different letter.
        if (m.source.contains(mnemonic) != m.translation.contains(mnemonic))
            faults << where + QStringLiteral(": the mnemonic is lost or added in \"%1\"")
                                  .arg(m.translation);
        // Reported only when the line counts differ and just one text starts with a break. Source
        // "\nA" with translation "A" is reported. Source "\nA" with translation "A\nB" passes,
        // since both hold one break.
        if (m.source.count(QLatin1Char('\n')) != m.translation.count(QLatin1Char('\n')) &&
            (m.source.startsWith(QLatin1Char('\n')) != m.translation.startsWith(QLatin1Char('\n'))))
            faults << where + QStringLiteral(": the leading line break differs");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::windowsSpeakTheLanguage_data()
{
    // The same German and Italian rows as translationIsComplete.
    translationIsComplete_data();
}

// The same windows in English and in the translation: every text that is
// not the session's data reads differently, so no English is left, and the
// help pages come in the language too.
void TestTranslations::windowsSpeakTheLanguage()
{
    QFETCH(QString, code);
    const std::map<QString, QString> english = textsOfEveryWindow();
    std::map<QString, QString> translated;
    {
        // The translators stay installed only for this block; once they are destroyed the spoken
        // language is English again, which the check after the block confirms.
        const Translators translators(code);
        QCOMPARE(translators.code(), code);
        QCOMPARE(SpokenLanguage(), code);
        translated = textsOfEveryWindow();
    }
    QCOMPARE(SpokenLanguage(), QStringLiteral("en"));
    // The keys count the non-empty texts in order, so equal sizes are needed for each English key
    // to name the same text in the translation.
    QCOMPARE(translated.size(), english.size());
    // Words that read the same in the language, by language.
    const QSet<QString> same =
        code == QLatin1String("de") ? QSet<QString>{QStringLiteral("Name")} : QSet<QString>{};
    QStringList left;
    for (const auto &[where, text] : english) {
        const auto other = translated.find(where);
        if (other == translated.end() || isData(text) || same.contains(text))
            continue;
        if (other->second == text)
            left << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("Still English:\n") + left.join(QLatin1Char('\n'))));

    QFile help(QStringLiteral(":/help/%1/kelvra.html").arg(code));
    QFile englishHelp(QStringLiteral(":/help/en/kelvra.html"));
    QVERIFY(help.open(QIODevice::ReadOnly) && englishHelp.open(QIODevice::ReadOnly));
    // The help page is compared byte for byte with the English one.
    QVERIFY2(help.readAll() != englishHelp.readAll(), "the help page is the English one");
}

// The menu keeps the choice for the next start and says so; "the system's
// language" forgets it.
void TestTranslations::menuKeepsTheChoice()
{
    ScriptedDialogs dialogs;
    SessionStart start(dialogs);
    IdentificationWindow window(dialogs, start);
    auto *menu = window.findChild<LanguageMenu *>();
    QVERIFY(menu);
    auto *italian = menu->findChild<QAction *>(QStringLiteral("language_it"));
    auto *system = menu->findChild<QAction *>(QStringLiteral("language_system"));
    QVERIFY(italian && system);
    italian->trigger();
    QCOMPARE(KeptLanguage(), QStringLiteral("it"));
    // The choice is confirmed by exactly one message, which ScriptedDialogs records instead of
    // showing.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.last(),
             QStringLiteral("Kelvra will speak Italiano from its next start."));
    system->trigger();
    QCOMPARE(KeptLanguage(), QString());
    // Choosing the system's language removes the "language" key instead of storing an empty value.
    QVERIFY(QSettings().value(QStringLiteral("language")).isNull());
}

void TestTranslations::resultsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Italian") << QStringLiteral("it");
}

// The results window names the criteria, the total and a flagged listener's
// reasons in the operator's language, although the core keeps them in
// English for the files and tables a script reads.
void TestTranslations::resultsSpeakTheLanguage()
{
    QFETCH(QString, code);
    QStringList texts;
    {
        const Translators translators(code);
        texts = resultsWindowTexts();
    }
    const QString all = texts.join(QLatin1Char('\n'));
    const bool english = code == QLatin1String("en");
    // Each word must appear in the English results and in no translated ones, so the test fails
    // both when a text is missing and when it is left untranslated.
    for (const char *word : {"Spatial Sound", "Clean and powerful bass", "Total score",
                             "overall question inconsistent"})
        QVERIFY2(all.contains(QLatin1String(word)) == english,
                 qPrintable(QStringLiteral("\"%1\" %2 in %3")
                                .arg(QLatin1String(word),
                                     english ? QStringLiteral("missing")
                                             : QStringLiteral("left in English"),
                                     code)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
