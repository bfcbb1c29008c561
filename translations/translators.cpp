/*
 * Loads one language's program translation from the built-in resources and Qt's from Qt's folder,
 * installs them, and removes both on destruction. code_ changes from "en" only once the program's
 * file loads.
 */
#include "translations/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translators::Translators(const QString &code) : code_(QStringLiteral("en"))
{
    if (code == code_)
        return;
    // The program's translations are built into it; Qt's come with Qt.
    if (!program_.load(QStringLiteral(":/i18n/kelvra_%1.qm").arg(code)))
        return;
    code_ = code;
    QCoreApplication::installTranslator(&program_);
    if (qt_.load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translators::~Translators()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}
