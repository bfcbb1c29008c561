/*
 * A language menu whose first entry, with an empty code, stands for the system's language,
 * followed by each offered language. An action group makes the entries exclusive, and the kept
 * choice starts checked. Choosing an entry keeps its code, works out which language that leads to,
 * and says whether it is spoken now or from the next start.
 */
#include "ui/identify/languagemenu.h"

#include "translations/language.h"
#include "ui/kit/dialogservice.h"

#include <QActionGroup>
#include <QLocale>

LanguageMenu::LanguageMenu(DialogService &dialogs, QWidget *parent)
    : QMenu(tr("&Language"), parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("languageMenu"));
    auto *group = new QActionGroup(this);
    const QString kept = KeptLanguage();
    const auto add = [&](const QString &code, const QString &text) {
        QAction *action = addAction(text);
        action->setObjectName(QStringLiteral("language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == kept);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { choose(code); });
    };
    add(QString(), tr("The system's language"));
    addSeparator();
    for (const Language &language : OfferedLanguages())
        add(language.code, language.nativeName);
}

void LanguageMenu::choose(const QString &code)
{
    KeepLanguage(code);
    // The kept code is resolved against the system's UI languages; name stays empty if the result
    // is not among the offered languages.
    const QString next = ChooseLanguage(code, QLocale::system().uiLanguages());
    QString name;
    for (const Language &language : OfferedLanguages())
        if (language.code == next)
            name = language.nativeName;
    const QString text = next == SpokenLanguage()
                             ? tr("Kelvra speaks %1.").arg(name)
                             : tr("Kelvra will speak %1 from its next start.").arg(name);
    dialogs_.inform(parentWidget(), text, tr("Language"), DialogService::Icon::Information);
}
