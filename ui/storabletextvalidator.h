#pragma once

#include <QValidator>
#include <functional>

// Keeps out of a text box every character that the response file cannot hold
// and read back (a double quote, a control character, anything outside
// Windows-1252). A refused character is not inserted, the rest of a paste is,
// and the refusal is reported so the window can beep.
class StorableTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit StorableTextValidator(std::function<void()> onRefused, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    static bool isStorable(const QString &text);

private:
    std::function<void()> onRefused_;
};
