#pragma once

// The translations of one language, installed in the application for as
// long as this object lives: the program's own texts and Qt's (the buttons
// of message boxes and file dialogs). English needs none: the sources hold
// it.

#include <QString>
#include <QTranslator>

class Translators
{
public:
    // Installs `code`'s translations ("de", "it"); English installs nothing.
    explicit Translators(const QString &code);
    ~Translators();
    Translators(const Translators &) = delete;
    Translators &operator=(const Translators &) = delete;

    // The language spoken, "en" when the translation could not be loaded.
    QString code() const { return code_; }

private:
    QString code_;
    QTranslator program_;
    QTranslator qt_;
};
