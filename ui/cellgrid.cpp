/*
 * Wraps a QTableView as a grid addressed the program's way: row 0 and column 0 are the heading row
 * and column, drawn by the header views and the corner button, and data cell (r, c) is model index
 * (r - 1, c - 1). A current cell set by setRow and setCol is the target of the text and colour
 * calls, which pass through to CellGridModel. Sizes are kept in twips per row and column, index 0
 * for the headings, and turned into pixels with Twips when applied. Every click, on a cell, a
 * header or the corner, sets mouseRow_ and mouseCol_ in grid numbering and then emits one clicked
 * signal.
 */
#include "ui/cellgrid.h"

#include "ui/cellgridmodel.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

CellGrid::CellGrid(QWidget *parent)
    : QTableView(parent), cells_(new CellGridModel(this)),
      corner_(findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
{
    setModel(cells_);
    // The program has its own current cell; the operator's clicks only report
    // where they landed and never select, edit or move a visible cursor.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control rather than walking its cells.
    setTabKeyNavigation(false);

    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        // Fixed sizes mean only the program, not the operator or the contents, changes widths and
        // heights.
        header->setSectionResizeMode(QHeaderView::Fixed);
        // The program's widths can be a pixel or less with many subjects;
        // the style's minimum must not widen them.
        header->setMinimumSectionSize(0);
        header->setHighlightSections(false);
        header->setSectionsClickable(true);
    }

    const Twips twips = Twips::of(this);
    // The starting twips come from the headers' default pixel sizes, so a new grid keeps the
    // style's sizes until the program sets widths.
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
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { reportClick(0, section + 1); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { reportClick(section + 1, 0); });
    if (corner_) {
        // The filter lets eventFilter replace the button's painting with the corner heading.
        corner_->installEventFilter(this);
        connect(corner_, &QAbstractButton::clicked, this, [this] { reportClick(0, 0); });
    }

    // Two rows and two columns give the heading row and column plus one data cell.
    setRows(2);
    setCols(2);
}

void CellGrid::setRows(int rows)
{
    // The model decides the resulting size; the twips store follows its count, keeps at least the
    // heading row's entry, and gives new rows the current default height.
    cells_->setGridSize(rows, cols());
    rowTwips_.resize(std::max(cells_->gridRows(), 1), defaultRowTwips_);
}

int CellGrid::rows() const
{
    return cells_->gridRows();
}

void CellGrid::setCols(int cols)
{
    cells_->setGridSize(rows(), cols);
    colTwips_.resize(std::max(cells_->gridCols(), 1), defaultColTwips_);
}

int CellGrid::cols() const
{
    return cells_->gridCols();
}

void CellGrid::setRow(int row)
{
    row_ = row;
}

void CellGrid::setCol(int col)
{
    col_ = col;
}

void CellGrid::setText(const QString &text)
{
    cells_->setText(row_, col_, text);
    // The corner is not a view of a model cell, so it must be repainted when its text changes.
    if (row_ == 0 && col_ == 0 && corner_)
        corner_->update();
}

QString CellGrid::text() const
{
    return cells_->text(row_, col_);
}

void CellGrid::setCellBackColor(const QColor &color)
{
    cells_->setBackColor(row_, col_, color.rgb());
}

QColor CellGrid::cellBackColor() const
{
    return QColor::fromRgb(cells_->backColor(row_, col_));
}

void CellGrid::setColWidth(int col, int twips)
{
    setColWidths(col, col, twips);
}

void CellGrid::setColWidths(int firstCol, int lastCol, int twips)
{
    // Ends outside the grid are clipped to the existing columns and negative widths become zero;
    // an empty range, such as firstCol 5 on a 3-column grid, does nothing.
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, cols() - 1);
    twips = std::max(twips, 0);
    if (firstCol > lastCol)
        return;
    std::fill(colTwips_.begin() + firstCol, colTwips_.begin() + lastCol + 1, twips);
    const int px = Twips::of(this).px(twips);
    // Column 0 is the vertical header, whose width is the heading column; after it, the rest of
    // the range is treated as data columns.
    if (firstCol == 0) {
        verticalHeader()->setFixedWidth(px);
        if (++firstCol > lastCol)
            return;
    }
    // When the range covers every data column, the width becomes the header's default size and the
    // new default for columns added later.
    if (firstCol == 1 && lastCol == cols() - 1) {
        // One pass over the header's sections; resizing them one by one
        // relayouts the header each time and takes a third of a second for
        // the widest sessions.
        horizontalHeader()->setDefaultSectionSize(px);
        defaultColTwips_ = twips;
        return;
    }
    for (int c = firstCol; c <= lastCol; ++c)
        setColumnWidth(c - 1, px);
}

int CellGrid::colWidth(int col) const
{
    // Widths are read back from the twips store, not from the view, so they return exactly as set;
    // outside the grid the answer is 0.
    return col >= 0 && col < cols() ? colTwips_.at(col) : 0;
}

void CellGrid::setColAlignment(int col, int code)
{
    cells_->setAlignmentCode(col, code);
    // Column 0's alignment also places the corner's heading, so the corner is repainted as it is
    // for text.
    if (col == 0 && corner_)
        corner_->update();
}

int CellGrid::colAlignment(int col) const
{
    return cells_->alignmentCode(col);
}

void CellGrid::setRowHeight(int row, int twips)
{
    setRowHeights(row, row, twips);
}

// Mirrors setColWidths with the horizontal header as row 0: rows 0 to rows() - 1 at 300 twips set
// the header's height, then the default section size of every data row.
void CellGrid::setRowHeights(int firstRow, int lastRow, int twips)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rows() - 1);
    twips = std::max(twips, 0);
    if (firstRow > lastRow)
        return;
    std::fill(rowTwips_.begin() + firstRow, rowTwips_.begin() + lastRow + 1, twips);
    const int px = Twips::of(this).px(twips);
    if (firstRow == 0) {
        horizontalHeader()->setFixedHeight(px);
        if (++firstRow > lastRow)
            return;
    }
    if (firstRow == 1 && lastRow == rows() - 1) {
        verticalHeader()->setDefaultSectionSize(px);
        defaultRowTwips_ = twips;
        return;
    }
    for (int r = firstRow; r <= lastRow; ++r)
        QTableView::setRowHeight(r - 1, px);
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

void CellGrid::ensureVisible(int row, int col)
{
    // Without a data row and a data column there is no model index to scroll to; the requested
    // cell is clamped into the data area, so row 0 scrolls to the first data row.
    if (rows() < 2 || cols() < 2)
        return;
    const int r = std::clamp(row, 1, rows() - 1) - 1;
    const int c = std::clamp(col, 1, cols() - 1) - 1;
    scrollTo(cells_->index(r, c), QAbstractItemView::EnsureVisible);
}

void CellGrid::reportClick(int row, int col)
{
    // The position is set before emitting, so slots connected to clicked read the position of this
    // click.
    mouseRow_ = row;
    mouseCol_ = col;
    emit clicked();
}

bool CellGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner();
        // Returning true keeps the button from painting its empty section over the heading.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The view's corner button draws an empty header section; the corner heading
// is drawn the same way with the text of cell (0, 0).
void CellGrid::paintCorner()
{
    QStyleOptionHeader option;
    option.initFrom(corner_);
    // The state is reset and rebuilt from the button, so a pressed corner draws sunken.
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
    const int code = cells_->alignmentCode(0);
    // Alignment code 0 means none has been set, and the text is centred.
    option.textAlignment = code ? CellGridModel::alignmentForCode(code) : Qt::AlignCenter;
    QPainter painter(corner_);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
}
