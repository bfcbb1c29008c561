#include "ui/grid/cellgrid.h"

#include "ui/grid/cellgridmodel.h"
#include "ui/kit/twips.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// The current cell is selected for the sake of assistive technology only; on
// screen the cells show the colours the program gave them. A partly done
// cell carries a bar along its foot, as long as the share done, so that it
// does not look like an untouched one; its text stays the program's.
class UnselectedLookDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, plain, index);
        const QVariant part = index.data(CellGridModel::kPartDoneRole);
        if (!part.isValid())
            return;
        const QRect cell = option.rect.adjusted(1, 0, -1, -1);
        const int thickness = std::clamp(cell.height() / 5, 2, 4);
        const int length = std::max(2, int(std::lround(cell.width() * part.toDouble())));
        painter->fillRect(QRect(cell.left(), cell.bottom() - thickness + 1, length, thickness),
                          option.palette.color(QPalette::Highlight));
    }
};

} // namespace

CellGrid::CellGrid(QWidget *parent)
    : QTableView(parent), cells_(new CellGridModel(this)),
      corner_(findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
{
    setModel(cells_);
    setItemDelegate(new UnselectedLookDelegate(this));
    charPx_.fill(-1);
    // The program has its own current cell; the operator's clicks only report
    // where they landed and never select, edit or move a visible cursor.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control rather than walking its cells.
    setTabKeyNavigation(false);

    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // The program's widths can be a pixel or less with many subjects;
        // the style's minimum must not widen them.
        header->setMinimumSectionSize(0);
        header->setHighlightSections(false);
        header->setSectionsClickable(true);
        // Presses on headings are taken here: the header view would treat
        // one near a section's edge as a resize grip and report nothing.
        header->viewport()->installEventFilter(this);
    }

    const Twips twips = Twips::of(this);
    defaultColTwips_ = int(std::lround(twips.twips(horizontalHeader()->defaultSectionSize())));
    defaultRowTwips_ = int(std::lround(twips.twips(verticalHeader()->defaultSectionSize())));
    colTwips_ = {defaultColTwips_};
    rowTwips_ = {defaultRowTwips_};
    // The heading column and row are the header views, which must keep the
    // size the program gives them rather than fit their texts.
    verticalHeader()->setFixedWidth(twips.px(defaultColTwips_));
    horizontalHeader()->setFixedHeight(twips.px(defaultRowTwips_));

    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { reportClick(index.row() + 1, index.column() + 1); });
    if (corner_) {
        corner_->installEventFilter(this);
        connect(corner_, &QAbstractButton::clicked, this, [this] { reportClick(0, 0); });
    }

    setRows(2);
    setCols(2);
}

void CellGrid::setRows(int rows)
{
    cells_->setGridSize(rows, cols());
    rowTwips_.resize(std::max(cells_->gridRows(), 1), defaultRowTwips_);
    scheduleFit();
}

int CellGrid::rows() const
{
    return cells_->gridRows();
}

void CellGrid::setCols(int cols)
{
    cells_->setGridSize(rows(), cols);
    colTwips_.resize(std::max(cells_->gridCols(), 1), defaultColTwips_);
    scheduleFit();
}

int CellGrid::cols() const
{
    return cells_->gridCols();
}

void CellGrid::setText(int row, int col, const QString &text)
{
    cells_->setText(row, col, text);
    if (row == 0 && col == 0 && corner_) {
        corner_->setAccessibleName(text);
        corner_->update();
    }
    if (row == 0 || col == 0)
        scheduleFit();
}

QString CellGrid::text(int row, int col) const
{
    return cells_->text(row, col);
}

void CellGrid::setCellBackColor(int row, int col, const QColor &color)
{
    cells_->setBackColor(row, col, color.rgb());
}

QColor CellGrid::cellBackColor(int row, int col) const
{
    return QColor::fromRgb(cells_->backColor(row, col));
}

void CellGrid::setCellProgress(int row, int col, int count)
{
    cells_->setProgress(row, col, count);
}

void CellGrid::setRowProgress(int row, int firstCol, std::span<const quint8> counts, int whole,
                              const QString &mark)
{
    cells_->setRowProgress(row, firstCol, counts, whole, mark);
    if (row == 0 || firstCol == 0)
        scheduleFit();
}

int CellGrid::cellProgress(int row, int col) const
{
    return cells_->progress(row, col);
}

void CellGrid::setProgressOf(int whole, const QString &toolTipFormat)
{
    cells_->setProgressOf(whole, toolTipFormat);
}

qsizetype CellGrid::storedTexts() const
{
    return cells_->storedTexts();
}

void CellGrid::setColWidth(int col, int twips)
{
    setColWidths(col, col, twips);
}

void CellGrid::setColWidths(int firstCol, int lastCol, int twips)
{
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, cols() - 1);
    twips = std::max(twips, 0);
    if (firstCol > lastCol)
        return;
    std::fill(colTwips_.begin() + firstCol, colTwips_.begin() + lastCol + 1, twips);
    if (firstCol <= 1 && lastCol == cols() - 1)
        defaultColTwips_ = twips;
    applyColWidths(firstCol, lastCol);
}

void CellGrid::applyColWidths(int firstCol, int lastCol)
{
    if (firstCol == 0) {
        verticalHeader()->setFixedWidth(colPx(0));
        if (++firstCol > lastCol)
            return;
    }
    const bool allSame = firstCol == 1 && lastCol == cols() - 1 &&
                         std::all_of(colTwips_.begin() + 1, colTwips_.end(),
                                     [&](int t) { return t == colTwips_[1]; });
    if (allSame) {
        // One pass over the header's sections; resizing them one by one
        // relayouts the header each time and takes a third of a second for
        // the widest sessions.
        horizontalHeader()->setDefaultSectionSize(colPx(1));
        return;
    }
    for (int c = firstCol; c <= lastCol; ++c)
        setColumnWidth(c - 1, colPx(c));
}

int CellGrid::colPx(int col) const
{
    const int px = Twips::of(this).px(colTwips_.at(col));
    return std::max(px, col == 0 ? minHeadColPx_ : minColPx_);
}

int CellGrid::colWidth(int col) const
{
    return col >= 0 && col < cols() ? colTwips_.at(col) : 0;
}

void CellGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    cells_->setAlignment(col, alignment);
    if (col == 0 && corner_)
        corner_->update();
}

Qt::Alignment CellGrid::colAlignment(int col) const
{
    return cells_->alignment(col);
}

void CellGrid::setRowHeight(int row, int twips)
{
    setRowHeights(row, row, twips);
}

void CellGrid::setRowHeights(int firstRow, int lastRow, int twips)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rows() - 1);
    twips = std::max(twips, 0);
    if (firstRow > lastRow)
        return;
    std::fill(rowTwips_.begin() + firstRow, rowTwips_.begin() + lastRow + 1, twips);
    if (firstRow <= 1 && lastRow == rows() - 1)
        defaultRowTwips_ = twips;
    applyRowHeights(firstRow, lastRow);
}

void CellGrid::applyRowHeights(int firstRow, int lastRow)
{
    if (firstRow == 0) {
        horizontalHeader()->setFixedHeight(rowPx(0));
        if (++firstRow > lastRow)
            return;
    }
    const bool allSame = firstRow == 1 && lastRow == rows() - 1 &&
                         std::all_of(rowTwips_.begin() + 1, rowTwips_.end(),
                                     [&](int t) { return t == rowTwips_[1]; });
    if (allSame) {
        verticalHeader()->setDefaultSectionSize(rowPx(1));
        return;
    }
    for (int r = firstRow; r <= lastRow; ++r)
        QTableView::setRowHeight(r - 1, rowPx(r));
}

int CellGrid::rowPx(int row) const
{
    return std::max(Twips::of(this).px(rowTwips_.at(row)), minRowPx_);
}

int CellGrid::rowHeight(int row) const
{
    return row >= 0 && row < rows() ? rowTwips_.at(row) : 0;
}

int CellGrid::widthTwips() const
{
    return int(std::lround(Twips::of(this).twips(width())));
}

int CellGrid::heightTwips() const
{
    return int(std::lround(Twips::of(this).twips(height())));
}

int CellGrid::heightForEveryRow(int width) const
{
    const int frame = 2 * frameWidth();
    const int headingRow = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    const int headingCol = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    int height = frame + headingRow + verticalHeader()->length();
    if (frame + headingCol + horizontalHeader()->length() > width)
        height += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return height;
}

void CellGrid::ensureVisible(int row, int col)
{
    if (rows() < 2 || cols() < 2)
        return;
    const int r = std::clamp(row, 1, rows() - 1) - 1;
    const int c = std::clamp(col, 1, cols() - 1) - 1;
    scrollTo(cells_->index(r, c), QAbstractItemView::EnsureVisible);
}

void CellGrid::markCurrent(int row, int col)
{
    if (row < 1 || col < 1 || row >= rows() || col >= cols())
        return;
    const QModelIndex index = cells_->index(row - 1, col - 1);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

// The keyboard's click: arrows move the view's cursor, Return or Space then
// report its cell as a click on it would.
void CellGrid::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex at = currentIndex();
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && at.isValid() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        reportClick(at.row() + 1, at.column() + 1);
        return;
    }
    QTableView::keyPressEvent(event);
}

void CellGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        charPx_.fill(-1);
        scheduleFit();
    }
    QTableView::changeEvent(event);
}

qreal CellGrid::textPx(const QString &text, const QFontMetricsF &metrics)
{
    qreal width = 0;
    for (const QChar ch : text) {
        if (ch.unicode() < charPx_.size()) {
            qreal &advance = charPx_[ch.unicode()];
            if (advance < 0)
                advance = metrics.horizontalAdvance(ch);
            width += advance;
        } else {
            width += metrics.horizontalAdvance(ch);
        }
    }
    return width;
}

void CellGrid::scheduleFit()
{
    if (fitQueued_)
        return;
    fitQueued_ = true;
    QMetaObject::invokeMethod(this, &CellGrid::fitHeadings, Qt::QueuedConnection);
}

// Runs once control is back in the event loop, after a whole series of
// heading writes: at the widest session that is 32767 texts to measure.
void CellGrid::fitHeadings()
{
    fitQueued_ = false;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    // Advances are summed one character at a time; the spare pixel covers
    // the rounding of the sum.
    auto fit = [margin](qreal text) {
        return text > 0 ? int(std::ceil(text)) + 2 * margin + 1 : 0;
    };
    // One set of metrics for all: the widest session has 32767 headings.
    const QFontMetricsF metrics(horizontalHeader()->font());
    qreal colText = 0, headColText = 0;
    for (int c = 1; c < cols(); ++c)
        colText = std::max(colText, textPx(cells_->text(0, c), metrics));
    for (int r = 0; r < rows(); ++r)
        headColText = std::max(headColText, textPx(cells_->text(r, 0), metrics));
    const int minCol = fit(colText);
    const int minHeadCol = fit(headColText);
    const int minRow = (colText > 0 || headColText > 0)
                           ? horizontalHeader()->fontMetrics().height() + 2 * margin
                           : 0;
    if (minCol == minColPx_ && minHeadCol == minHeadColPx_ && minRow == minRowPx_)
        return;
    minColPx_ = minCol;
    minHeadColPx_ = minHeadCol;
    minRowPx_ = minRow;
    applyColWidths(0, cols() - 1);
    applyRowHeights(0, rows() - 1);
}

bool CellGrid::headerMouse(QHeaderView *header, QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    const int section =
        header->logicalIndexAt(header->orientation() == Qt::Horizontal ? at.x() : at.y());
    const int row = header->orientation() == Qt::Horizontal ? 0 : section + 1;
    const int col = header->orientation() == Qt::Horizontal ? section + 1 : 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pressedRow_ = -1;
        pressedCol_ = -1;
        if (mouse->button() == Qt::LeftButton && section >= 0) {
            pressedRow_ = row;
            pressedCol_ = col;
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && section >= 0 && row == pressedRow_ &&
            col == pressedCol_) {
            pressedRow_ = -1;
            pressedCol_ = -1;
            reportClick(row, col);
        }
        return true;
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

void CellGrid::reportClick(int row, int col)
{
    emit clicked(row, col);
}

bool CellGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner();
        return true;
    }
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        if (watched == header->viewport()) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return headerMouse(header, event);
            default:
                break;
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}

// The view's corner button draws an empty header section; the corner heading
// is drawn the same way with the text of cell (0, 0).
void CellGrid::paintCorner()
{
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.state = QStyle::State_None;
    if (corner_->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (corner_->isActiveWindow())
        option.state |= QStyle::State_Active;
    if (corner_->isDown())
        option.state |= QStyle::State_Sunken;
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = cells_->text(0, 0);
    const Qt::Alignment alignment = cells_->alignment(0);
    option.textAlignment = alignment ? alignment : Qt::Alignment(Qt::AlignCenter);
    QPainter painter(corner_);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
}
