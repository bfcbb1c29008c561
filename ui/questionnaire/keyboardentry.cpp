#include "ui/questionnaire/keyboardentry.h"

#include "ui/kit/returnpresses.h"
#include "ui/questionnaire/criterionrow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>

KeyboardEntry::KeyboardEntry(QWidget *window, const std::vector<CriterionRow *> &rows,
                             QAbstractButton *previous, QAbstractButton *next,
                             std::initializer_list<QAbstractButton *> mnemonicButtons)
    : QObject(window), rows_(rows), next_(next)
{
    for (QAbstractButton *button : mnemonicButtons)
        button->installEventFilter(this);
    new ReturnPresses(this, mnemonicButtons);
    for (std::size_t k = 1; k < rows_.size(); ++k)
        connect(rows_[k], &CriterionRow::choiceTyped, this, &KeyboardEntry::rowTyped);
    const struct
    {
        Qt::Key key;
        QAbstractButton *button;
    } moves[] = {{Qt::Key_PageDown, next}, {Qt::Key_PageUp, previous}};
    for (const auto &m : moves) {
        auto *shortcut = new QShortcut(QKeySequence(m.key), window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, button = m.button] { move(button); });
    }
}

void KeyboardEntry::rowTyped(int k)
{
    if (k + 1 < static_cast<int>(rows_.size()))
        rows_[k + 1]->focusOption()->setFocus(Qt::TabFocusReason);
    else
        next_->setFocus(Qt::TabFocusReason);
}

void KeyboardEntry::move(QAbstractButton *button)
{
    // The focus goes first, as a mouse press on the button would take it: a
    // text box that had it stores its text at the cell being left.
    rows_[1]->focusOption()->setFocus(Qt::ShortcutFocusReason);
    // The move itself puts the focus where the next key belongs.
    button->click();
}

bool KeyboardEntry::eventFilter(QObject *watched, QEvent *event)
{
    // The toolkit clicks on a mnemonic without moving the focus, and only a
    // moment later, once the button has been seen pressed: a text box that
    // kept the focus would store its text at the cell the click moves to, and
    // numbers typed meanwhile would reach the button instead of the cell.
    // The focus goes to the button, and the click happens at once.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        auto *button = static_cast<QAbstractButton *>(watched);
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
