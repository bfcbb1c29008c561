/*
 * Presents CarButton to assistive technology as a button. Its name comes from the car number and
 * its selected state follows isCurrent. Its single press action goes through CarButton::click, so
 * it emits the same clicked signal as the mouse.
 */
#include "ui/questionnaire/carbuttonaccessible.h"

#include "ui/questionnaire/carbutton.h"

CarButtonAccessible::CarButtonAccessible(CarButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QAccessibleInterface *CarButtonAccessible::factory(const QString &className, QObject *object)
{
    // The factory answers only for CarButton objects; null leaves every other class to Qt's own
    // interfaces.
    if (className == QLatin1String("CarButton"))
        if (auto *button = qobject_cast<CarButton *>(object))
            return new CarButtonAccessible(button);
    return nullptr;
}

CarButton *CarButtonAccessible::button() const
{
    return static_cast<CarButton *>(widget());
}

QString CarButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return tr("Car %1").arg(button()->car());
    return QAccessibleWidget::text(t);
}

QAccessible::State CarButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = button()->isCurrent();
    return state;
}

QStringList CarButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void CarButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        button()->click();
}
