#pragma once

#include <QValidator>
#include <functional>

// Keeps out of a text box every character that the response file cannot hold
// and read back (a double quote, a control character, anything outside
// Windows-1252), or, for a box with rules of its own, every character its
// rule refuses. A refused character is not inserted, the rest of a paste is,
// and the refusal is reported so the window can beep.
class StorableTextValidator : public QValidator
{
    Q_OBJECT
public:
    using Rule = bool (*)(char32_t);

    explicit StorableTextValidator(std::function<void()> onRefused, QObject *parent = nullptr,
                                   Rule allowed = nullptr);

    State validate(QString &input, int &pos) const override;

    static bool isStorable(const QString &text);
    // A file name may hold any character but the control characters.
    static bool allowedInFileName(char32_t ch);

private:
    std::function<void()> onRefused_;
    Rule allowed_;
};
