#include "ui/kit/helpbrowser.h"

#include "translations/language.h"
#include "ui/kit/programicon.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QUrl>

// The page is compiled into the static ui library, whose resources are not
// registered unless something asks for them.
static void registerHelpPage()
{
    Q_INIT_RESOURCE(help);
}

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    registerHelpPage();
    setWindowTitle(tr("Kelvra help"));
    setWindowIcon(programIcon());
    setOpenExternalLinks(false);
    resize(640, 520);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString HelpBrowser::anchorFor(const QString &controlName)
{
    static const QRegularExpression kArraySuffix(QStringLiteral("_\\d+$"));
    QString anchor = controlName;
    anchor.remove(kArraySuffix);
    // The five options of a row share the row's topic.
    if (anchor.startsWith(QLatin1String("Option")) && anchor.size() == 7)
        anchor = QStringLiteral("Option");
    return anchor;
}

void HelpBrowser::showTopic(const QString &controlName)
{
    // The pages of the language the program speaks.
    QUrl url(QStringLiteral("qrc:/help/%1/kelvra.html").arg(SpokenLanguage()));
    const QString anchor = anchorFor(controlName);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    setSource(url);
    if (!anchor.isEmpty())
        scrollToAnchor(anchor);
    show();
    raise();
    activateWindow();
}
