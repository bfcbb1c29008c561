#pragma once

#include <QGroupBox>
#include <QList>
#include <QRect>

class QButtonGroup;
class QKeyEvent;
class QLabel;
class QRadioButton;

// One criterion row of the questionnaire: the frame "Question N° k", the two
// pole labels and the five options between them, which form one exclusive
// group. Choice 1 sits next to the left pole, choice 5 next to the right one.
class CriterionRow : public QGroupBox
{
    Q_OBJECT
public:
    explicit CriterionRow(int k, QWidget *parent = nullptr);

    int criterion() const { return k_; }
    void setPoles(const QString &left, const QString &right);
    bool isOptionSelected(int choice) const;
    // The program's own setting of the row: no click is reported, and 0
    // leaves the row without a choice.
    void setChoice(int choice);
    QRadioButton *option(int choice) const;
    // Where the keyboard enters the row: its chosen option, or option 1 when
    // it has none.
    QRadioButton *focusOption() const;
    QLabel *leftPole() const { return attribSX_; }
    QLabel *rightPole() const { return attribDX_; }
    // With room to spare the window makes the row this many times its
    // designed size (never less): every place, text and option mark inside
    // grows with it. The window places the row itself.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }

signals:
    // The operator chose an option of this row (mouse or keyboard); when it
    // differs from the choice the row had, choiceChanged comes first, with
    // that earlier choice (0 for none).
    void choiceChanged(int k, int before);
    void choiceClicked(int k);
    // Delete, Backspace or 0 in the row: the operator takes its answer back.
    void clearRequested(int k);
    // ... by typing its number; the window moves on to the next row.
    void choiceTyped(int k);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeFocus(QRadioButton *target);

    int k_;
    QLabel *attribSX_;
    QLabel *attribDX_;
    QButtonGroup *group_;
    int shown_ = 0; // the choice the row had before the operator's latest one
    qreal scale_ = 1.0;
    struct Designed
    {
        QWidget *widget;
        QRect place;
        QFont font;
    };
    QList<Designed> designed_; // the poles and the options as built
    QFont designedFont_;
};
