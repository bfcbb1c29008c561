#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>

class CarButton;

// A car button as assistive technology sees it: a button named "Car n" that
// can be pressed, selected while its car is the current one. (To the toolkit
// it is a label, which would be read as plain text.)
class CarButtonAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(CarButtonAccessible)

public:
    explicit CarButtonAccessible(CarButton *button);

    static QAccessibleInterface *factory(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    CarButton *button() const;
};
