#pragma once

#include <QObject>
#include <vector>

class CriterionRow;
class QAbstractButton;
class QWidget;

// The questionnaire's fast path for the keyboard: a number typed in a
// criterion row goes on to the next row (after the last one, to "Next"), and
// Page Down and Page Up do what "Next" and "Previous" do from anywhere in the
// window, leaving the focus in the first row for the next cell's numbers. A
// button's mnemonic (Alt and its underlined letter) takes the focus to the
// button before it clicks, as a mouse press would; Return on a focused button
// presses it.
class KeyboardEntry : public QObject
{
    Q_OBJECT
public:
    // rows[1] to rows[n] are the criterion rows; rows[0] is unused.
    KeyboardEntry(QWidget *window, const std::vector<CriterionRow *> &rows,
                  QAbstractButton *previous, QAbstractButton *next,
                  std::initializer_list<QAbstractButton *> mnemonicButtons);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rowTyped(int k);
    void move(QAbstractButton *button);

    std::vector<CriterionRow *> rows_;
    QAbstractButton *next_;
};
