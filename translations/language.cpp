/*
 * Turns locale names into the program's language codes and picks one from the operator's choice,
 * then the system's list, then English. It also reads which language the installed translation
 * speaks, and keeps the menu's choice in QSettings under one key. Every code these functions
 * return is an offered one or empty.
 */
#include "translations/language.h"

#include <QSettings>

namespace {

const char *const kSettingsKey = "language";

} // namespace

QList<Language> OfferedLanguages()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("it"), QStringLiteral("Italiano")}};
}

QString OfferedLanguageCode(const QString &name)
{
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    // Keeps the part before the first '-', '_' or '.' and lowers it: "de_CH.UTF-8" gives "de",
    // while "fr_FR" gives "fr", which is not offered, so the result is empty.
    const QString code = name.section(QLatin1Char('-'), 0, 0)
                             .section(QLatin1Char('_'), 0, 0)
                             .section(QLatin1Char('.'), 0, 0)
                             .toLower();
    for (const Language &language : OfferedLanguages())
        if (language.code == code)
            return code;
    return {};
}

QString ChooseLanguage(const QString &chosen, const QStringList &systemLanguages)
{
    if (const QString code = OfferedLanguageCode(chosen); !code.isEmpty())
        return code;
    for (const QString &name : systemLanguages)
        if (const QString code = OfferedLanguageCode(name); !code.isEmpty())
            return code;
    return QStringLiteral("en");
}

QString SpokenLanguage()
{
    // With no translation installed, translate returns the source "en"; a translation gives its
    // own code instead.
    const QString code = OfferedLanguageCode(QCoreApplication::translate(
        "Language", "en", "The code of this translation's language: de or it"));
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString KeptLanguage()
{
    // A stored value that is missing or not offered reads as empty, which means the system's
    // choice.
    return OfferedLanguageCode(QSettings().value(QLatin1String(kSettingsKey)).toString());
}

void KeepLanguage(const QString &code)
{
    QSettings settings;
    if (code.isEmpty())
        settings.remove(QLatin1String(kSettingsKey));
    else
        settings.setValue(QLatin1String(kSettingsKey), code);
}
