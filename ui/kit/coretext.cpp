/*
 * Renders a core Phrase by passing each of its templates to QCoreApplication::translate under the
 * template's own context; the text crosses both ways as UTF-8 std::string.
 */
#include "ui/kit/coretext.h"

#include "model/phrase.h"

#include <QCoreApplication>

QString translatedCoreText(const kelvra::Phrase &phrase)
{
    return QString::fromStdString(phrase.Render([](const kelvra::TextTemplate &text) {
        return QCoreApplication::translate(text.context, text.text).toStdString();
    }));
}
