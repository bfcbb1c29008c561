/*
 * Keeps every cell in one flat, zero-filled array of small slots, with texts interned into a
 * shared table counted by cells and reused through a free list. Setters change the slot at once
 * and call touch, which widens one dirty rectangle and queues flushChanges. flushChanges then
 * splits that rectangle into header and data notices, because grid row 0 and column 0 are header
 * data and data items sit one row and column further in. setGridSize flushes first, then resizes
 * columns and rows, each in its own begin/end pair around a relayout that copies only written
 * slots into a fresh array.
 */
#include "ui/grid/cellgridmodel.h"

#include "ui/kit/widgetlook.h"

#include <QBrush>
#include <QColor>
#include <QMetaObject>

#include <algorithm>
#include <new>

namespace {
constexpr QRgb kWhite = 0xffffffff;
}

CellGridModel::CellGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    relayout(0, 0);
}

void CellGridModel::setGridSize(int rows, int cols)
{
    // Negative sizes count as 0.
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Notices about cells that may be about to go must not outlive them.
    flushChanges();
    // The headings are written next, each a text of its own: room for all
    // of them at once rather than by doubling.
    if (rows > rows_ || cols > cols_) {
        texts_.reserve(texts_.size() + rows + cols);
        index_.reserve(index_.size() + rows + cols);
    }

    // The model shows one column fewer than the grid, since column 0 is the vertical header.
    // Growing from 3 to 5 grid columns therefore inserts model columns 2 to 3.
    const int oldCols = std::max(cols_ - 1, 0), newCols = std::max(cols - 1, 0);
    if (newCols > oldCols)
        beginInsertColumns(QModelIndex(), oldCols, newCols - 1);
    else if (newCols < oldCols)
        beginRemoveColumns(QModelIndex(), newCols, oldCols - 1);
    // Columns are relaid with the old row count, and rows afterwards with the new column count.
    // This way the array matches what each begin/end pair announces.
    if (cols != cols_)
        relayout(rows_, cols);
    if (newCols > oldCols)
        endInsertColumns();
    else if (newCols < oldCols)
        endRemoveColumns();

    const int oldRows = std::max(rows_ - 1, 0), newRows = std::max(rows - 1, 0);
    if (newRows > oldRows)
        beginInsertRows(QModelIndex(), oldRows, newRows - 1);
    else if (newRows < oldRows)
        beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
    if (rows != rows_)
        relayout(rows, cols_);
    if (newRows > oldRows)
        endInsertRows();
    else if (newRows < oldRows)
        endRemoveRows();
}

void CellGridModel::relayout(int rows, int cols)
{
    // At least one slot is allocated, so slots_ is never null, even for an empty grid. The product
    // is taken in qsizetype so it cannot overflow int.
    const qsizetype count = std::max(qsizetype(rows) * cols, qsizetype(1));
    std::unique_ptr<Slot[], FreeDeleter> fresh(
        static_cast<Slot *>(std::calloc(count, sizeof(Slot))));
    if (!fresh)
        throw std::bad_alloc();

    // Only written cells are copied, so that the new array's untouched pages
    // stay unmapped; the cells that fall outside give up their texts.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            // slot() still indexes the old array with the old cols_ here, so rows_ and cols_ must
            // only change after this loop.
            const Slot cell = slot(r, c);
            if (!cell.text && !cell.progress && !cell.colorXorWhite)
                continue;
            if (r < rows && c < cols)
                fresh[qsizetype(r) * cols + c] = cell;
            else if (cell.text)
                release(cell.text);
        }
    }
    slots_ = std::move(fresh);
    // Columns that stay keep their alignment; new ones get none.
    alignments_.resize(cols, Qt::Alignment());
    rows_ = rows;
    cols_ = cols;
}

quint32 CellGridModel::intern(const QString &text)
{
    // Runs of one text (the marks of a reopened session) skip the hash.
    if (lastText_ && texts_.at(lastText_ - 1).cells && texts_.at(lastText_ - 1).text == text) {
        ++texts_[lastText_ - 1].cells;
        return lastText_;
    }
    // operator[] adds a 0 for a new text. Numbers start at 1, so 0 means none.
    quint32 &found = index_[text];
    if (!found) {
        if (!freeTexts_.isEmpty()) {
            // A reused number takes the new text; its count is 0 until it is raised below.
            found = freeTexts_.takeLast();
            texts_[found - 1].text = text;
        } else {
            texts_.append({text, 0});
            found = quint32(texts_.size());
        }
    }
    ++texts_[found - 1].cells;
    lastText_ = found;
    return found;
}

void CellGridModel::release(quint32 number)
{
    Text &entry = texts_[number - 1];
    // The entry stays while any cell still shows it.
    if (--entry.cells)
        return;
    // Dropping it from the index makes a later intern of the same text take a new or freed number.
    index_.remove(entry.text);
    entry.text = QString();
    freeTexts_.append(number);
    if (lastText_ == number)
        lastText_ = 0;
}

bool CellGridModel::contains(int row, int col) const
{
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

QString CellGridModel::text(int row, int col) const
{
    if (!contains(row, col))
        return QString();
    const quint32 number = slot(row, col).text;
    return number ? texts_.at(number - 1).text : QString();
}

void CellGridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col))
        return;
    Slot &cell = slot(row, col);
    const quint32 old = cell.text;
    // An unchanged cell returns early, and no notice is sent. An empty text only counts as
    // unchanged when the cell has no text.
    if (text.isEmpty() ? !old : (old && texts_.at(old - 1).text == text))
        return;
    const quint32 number = text.isEmpty() ? 0 : intern(text);
    if (old)
        release(old);
    cell.text = number;
    touch(row, col);
}

int CellGridModel::progress(int row, int col) const
{
    return contains(row, col) ? int(slot(row, col).progress) : 0;
}

void CellGridModel::setProgress(int row, int col, int count)
{
    if (!contains(row, col))
        return;
    // The count must fit 8 bits, so 300 is stored as 255 and -2 as 0.
    const quint32 value = quint32(std::clamp(count, 0, 255));
    Slot &cell = slot(row, col);
    if (cell.progress == value)
        return;
    cell.progress = value;
    touch(row, col);
}

void CellGridModel::setRowProgress(int row, int firstCol, std::span<const quint8> counts, int whole,
                                   const QString &mark)
{
    if (row < 0 || row >= rows_)
        return;
    const int first = std::max(firstCol, 0);
    // The run is clipped to the grid. With firstCol 2 and five counts in a 5-column grid, first is
    // 2 and last is 4. A negative firstCol skips the leading counts.
    const int last =
        int(std::min<qsizetype>(qsizetype(firstCol) + qsizetype(counts.size()), cols_)) - 1;
    bool changed = false;
    for (int col = first; col <= last; ++col) {
        Slot &cell = slot(row, col);
        const quint32 value = counts[std::size_t(col - firstCol)];
        if (cell.progress != value) {
            cell.progress = value;
            changed = true;
        }
        // Only cells exactly at whole get the mark; cells below it keep their text.
        if (whole <= 0 || int(value) != whole || mark.isEmpty())
            continue;
        if (cell.text && texts_.at(cell.text - 1).text == mark)
            continue;
        const quint32 number = intern(mark);
        if (cell.text)
            release(cell.text);
        cell.text = number;
        changed = true;
    }
    if (changed) {
        // Touching the run's two ends is enough to stretch the dirty rectangle over all of it.
        touch(row, first);
        touch(row, last);
    }
}

void CellGridModel::setProgressOf(int whole, const QString &toolTipFormat)
{
    progressOf_ = std::clamp(whole, 0, 255);
    progressToolTip_ = toolTipFormat;
    // The whole changes the bar and tooltip of every data item, so the full model range is
    // announced directly, not through touch.
    if (rows_ > 1 && cols_ > 1)
        emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
}

QRgb CellGridModel::backColor(int row, int col) const
{
    // A cell outside the grid reads as white.
    return contains(row, col) ? slot(row, col).colorXorWhite ^ kWhite : kWhite;
}

void CellGridModel::setBackColor(int row, int col, QRgb color)
{
    if (!contains(row, col))
        return;
    QRgb &cell = slot(row, col).colorXorWhite;
    if ((cell ^ kWhite) == color)
        return;
    cell = color ^ kWhite;
    touch(row, col);
}

Qt::Alignment CellGridModel::alignment(int col) const
{
    return col >= 0 && col < cols_ ? alignments_.at(col) : Qt::Alignment();
}

void CellGridModel::setAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols_ || alignments_.at(col) == alignment)
        return;
    alignments_[col] = alignment;
    touchColumn(col);
}

int CellGridModel::rowCount(const QModelIndex &parent) const
{
    // The heading row is not a model row; an empty grid gives 0.
    return parent.isValid() ? 0 : std::max(rows_ - 1, 0);
}

int CellGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(cols_ - 1, 0);
}

QVariant CellGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    if (!contains(row, col))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::BackgroundRole:
        return QBrush(QColor::fromRgb(backColor(row, col)));
    case Qt::ForegroundRole:
        // The cells' colours are the program's, not the palette's: their
        // text must not take a dark palette's white.
        return QBrush(textOn(QColor::fromRgb(backColor(row, col))));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignments_.at(col) ? alignments_.at(col)
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    case kPartDoneRole: {
        const int done = progress(row, col);
        // An empty or whole cell gives no value, so it shows no bar. A progressOf_ of 0 also lands
        // here, which avoids dividing by it. With whole 4 and done 2 the share is 0.5.
        if (done <= 0 || done >= progressOf_)
            return QVariant();
        return double(done) / progressOf_;
    }
    case Qt::ToolTipRole:
        if (progressOf_ == 0 || progressToolTip_.isEmpty())
            return QVariant();
        // A format such as "%1 of %2", with count 3 and whole 8, reads "3 of 8".
        return progressToolTip_.arg(progress(row, col)).arg(progressOf_);
    default:
        return QVariant();
    }
}

QVariant CellGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal section s is grid cell (0, s + 1); vertical section s is grid cell (s + 1, 0).
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    if (!contains(row, col))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::TextAlignmentRole:
        // Headings keep the header's own centring until their column is
        // given an alignment.
        if (!alignments_.at(col))
            return QVariant();
        return QVariant::fromValue(alignments_.at(col));
    default:
        return QVariant();
    }
}

// A session writes tens of thousands of headings in a row; one change notice
// per cell costs more than the writing itself, so the notices are gathered
// into one rectangle and sent when control is back in the event loop, which is
// also the earliest the views could repaint. Readers of the model see each
// write at once; only the views' repainting is deferred.
void CellGridModel::touch(int row, int col)
{
    // A negative dirtyBottom_ means no rectangle is pending.
    if (dirtyBottom_ < 0) {
        dirtyTop_ = dirtyBottom_ = row;
        dirtyLeft_ = dirtyRight_ = col;
    } else {
        dirtyTop_ = std::min(dirtyTop_, row);
        dirtyBottom_ = std::max(dirtyBottom_, row);
        dirtyLeft_ = std::min(dirtyLeft_, col);
        dirtyRight_ = std::max(dirtyRight_, col);
    }
    if (!flushQueued_) {
        flushQueued_ = true;
        // flushQueued_ keeps at most one queued call pending, however many cells are touched
        // before it runs.
        QMetaObject::invokeMethod(this, &CellGridModel::flushChanges, Qt::QueuedConnection);
    }
}

void CellGridModel::touchColumn(int col)
{
    // Touching the first and last row spans the whole column.
    if (rows_ == 0)
        return;
    touch(0, col);
    touch(rows_ - 1, col);
}

void CellGridModel::flushChanges()
{
    // setGridSize calls this directly. A queued call that arrives later then finds nothing dirty
    // and returns.
    flushQueued_ = false;
    if (dirtyBottom_ < 0)
        return;
    const int top = dirtyTop_;
    const int left = dirtyLeft_;
    // The rectangle is clipped to the grid as it is now.
    const int bottom = std::min(dirtyBottom_, rows_ - 1);
    const int right = std::min(dirtyRight_, cols_ - 1);
    dirtyBottom_ = dirtyRight_ = -1;

    // A rectangle over rows 0 to 3 and columns 0 to 2 sends horizontal sections 0 to 1, vertical
    // sections 0 to 2, and data items (0,0) to (2,1).
    if (top == 0 && right >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(left, 1) - 1, right - 1);
    if (left == 0 && bottom >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(top, 1) - 1, bottom - 1);
    if (bottom >= 1 && right >= 1)
        emit dataChanged(index(std::max(top, 1) - 1, std::max(left, 1) - 1),
                         index(bottom - 1, right - 1));
}
