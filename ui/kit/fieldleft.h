#pragma once

#include <QObject>
#include <functional>

// Tells when the focus leaves a watched field for another control of the
// same window: the moment a typed text counts as entered. The window losing
// activation (a message box, another program) or a popup opening is no
// leaving, so a question asked in the middle of typing changes nothing.
class FieldLeftFilter : public QObject
{
public:
    using Handler = std::function<void(QObject *field)>;

    FieldLeftFilter(Handler handler, QObject *parent);

    void watch(QObject *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler handler_;
};
