#pragma once

// Which language the windows and the report speak. The operator may choose
// one with --language or the identification window's Language menu (kept in
// the settings); otherwise the program follows the system's languages as Qt
// reads them (LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG), and speaks
// English where it has none of them.
//
// May call: Qt Core. Never decides what files or the command line's output
// hold: those stay English whatever the language.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Language
{
    QString code;       // "en", "de", "it"
    QString nativeName; // as its speakers write it, for the menu
};

// The languages the program has, English first.
QList<Language> OfferedLanguages();

// The code of an offered language that `name` names ("de", "de_CH",
// "it-IT", "C" is English), or an empty string.
QString OfferedLanguageCode(const QString &name);

// The operator's choice (a code, or empty for "the system's"), then the
// first of the system's languages the program has, then English.
QString ChooseLanguage(const QString &chosen, const QStringList &systemLanguages);

// The language the installed translation speaks ("en" when none is):
// each translation names itself, so the help pages and the menu follow the
// texts whatever chose them.
QString SpokenLanguage();

// The choice the Language menu keeps between sessions (empty: the system's).
QString KeptLanguage();
void KeepLanguage(const QString &code);
