#include "ui/questionnaire/criterionrow.h"

#include "model/numbers.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgetlook.h"
#include "ui/questionnaire/optionbutton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace {

struct Place
{
    int left, top, width, height;
};

// Positions inside the frame, in twips.
constexpr Place kAttribSX{120, 240, 2415, 300};
constexpr Place kAttribDX{5520, 240, 2535, 300};
constexpr Place kOptions[5] = {
    {2760, 240, 435, 330}, {3360, 240, 330, 330}, {3960, 240, 435, 330},
    {4560, 240, 330, 330}, {5160, 240, 375, 330},
};

QLabel *poleLabel(QWidget *parent, const Twips &tw, const Place &place, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    setBackground(label, QColor(0, 255, 255));
    label->setFont(pointFont(parent->font(), 7.8, false));
    label->setGeometry(tw.rect(place.left, place.top, place.width, place.height));
    return label;
}

} // namespace

CriterionRow::CriterionRow(int k, QWidget *parent)
    : QGroupBox(parent), k_(k), group_(new QButtonGroup(this))
{
    const Twips tw = Twips::of(this);
    setObjectName(QStringLiteral("Frame1_%1").arg(k));
    setFont(pointFont(font(), 7.8, false));
    setTitle(tr("Question N\u00b0") + QString::fromStdString(kelvra::SignBlankNumber(k)));

    attribSX_ = poleLabel(this, tw, kAttribSX, QStringLiteral("AttribSX_%1").arg(k));
    attribDX_ = poleLabel(this, tw, kAttribDX, QStringLiteral("AttribDX_%1").arg(k));

    group_->setExclusive(true);
    for (int choice = 1; choice <= 5; ++choice) {
        auto *button = new OptionButton(this);
        button->setObjectName(QStringLiteral("Option%1_%2").arg(choice).arg(k));
        button->setFont(pointFont(font(), 7.8, true));
        const Place &place = kOptions[choice - 1];
        button->setGeometry(tw.rect(place.left, place.top, place.width, place.height));
        group_->addButton(button, choice);
    }
    designedFont_ = font();
    for (QWidget *part : {static_cast<QWidget *>(attribSX_), static_cast<QWidget *>(attribDX_)})
        designed_.append({part, part->geometry(), part->font()});
    for (QAbstractButton *button : group_->buttons())
        designed_.append({button, button->geometry(), button->font()});
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        const int before = std::exchange(shown_, id);
        if (before != id)
            emit choiceChanged(k_, before);
        emit choiceClicked(k_);
    });
}

void CriterionRow::setPoles(const QString &left, const QString &right)
{
    attribSX_->setText(left);
    attribDX_->setText(right);
    // Options carry no text: assistive technology reads the question, the
    // place on the scale and the two poles.
    for (int choice = 1; choice <= 5; ++choice)
        option(choice)->setAccessibleName(
            tr("Question %1: %2 of 5, %3 \u2013 %4").arg(k_).arg(choice).arg(left, right));
}

void CriterionRow::setScale(qreal scale)
{
    scale = std::max(scale, 1.0);
    if (scale == scale_)
        return;
    scale_ = scale;
    // From the designed places and fonts each time, so that a row made
    // larger and then smaller again is exactly as designed.
    auto grown = [scale](const QFont &designed) {
        QFont font = designed;
        if (scale != 1.0)
            font.setPointSizeF(designed.pointSizeF() * scale);
        return font;
    };
    auto grownRect = [scale](const QRect &designed) {
        if (scale == 1.0)
            return designed;
        return QRect(qRound(designed.x() * scale), qRound(designed.y() * scale),
                     qRound(designed.width() * scale), qRound(designed.height() * scale));
    };
    setFont(grown(designedFont_));
    for (const Designed &part : std::as_const(designed_)) {
        part.widget->setFont(grown(part.font));
        part.widget->setGeometry(grownRect(part.place));
        if (auto *button = qobject_cast<OptionButton *>(part.widget))
            button->setMarkScale(scale);
    }
}

QRadioButton *CriterionRow::option(int choice) const
{
    return qobject_cast<QRadioButton *>(group_->button(choice));
}

bool CriterionRow::isOptionSelected(int choice) const
{
    const QRadioButton *button = option(choice);
    return button && button->isChecked();
}

void CriterionRow::setChoice(int choice)
{
    // An exclusive group cannot be brought back to no choice while it is
    // exclusive; setChecked emits no clicked(), so no handler runs.
    group_->setExclusive(false);
    for (int i = 1; i <= 5; ++i)
        option(i)->setChecked(false);
    if (choice >= 1 && choice <= 5)
        option(choice)->setChecked(true);
    group_->setExclusive(true);
    shown_ = choice >= 1 && choice <= 5 ? choice : 0;
    // The keyboard must not enter the row at an option chosen in the cell
    // shown before: Space there would record that old answer.
    placeFocus(focusOption());
}

QRadioButton *CriterionRow::focusOption() const
{
    const int chosen = group_->checkedId();
    return option(chosen >= 1 && chosen <= 5 ? chosen : 1);
}

// Only one option of the row takes the Tab key, as the toolkit does for the
// option that last had the focus; if the focus is in the row it moves there.
void CriterionRow::placeFocus(QRadioButton *target)
{
    for (int i = 1; i <= 5; ++i)
        option(i)->setFocusPolicy(option(i) == target ? Qt::StrongFocus : Qt::ClickFocus);
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != target && isAncestorOf(focus))
        target->setFocus(Qt::OtherFocusReason);
}

void CriterionRow::keyPressEvent(QKeyEvent *event)
{
    const int choice = event->key() - Qt::Key_0;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace ||
                  event->key() == Qt::Key_0)) {
        event->accept();
        emit clearRequested(k_);
        return;
    }
    if (!plain || choice < 1 || choice > 5) {
        QGroupBox::keyPressEvent(event);
        return;
    }
    event->accept();
    QRadioButton *chosen = option(choice);
    chosen->click(); // the operator's choice, as a click on it
    placeFocus(chosen);
    emit choiceTyped(k_);
}
