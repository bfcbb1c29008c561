#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QRgb>
#include <QString>

#include <cstdlib>
#include <memory>

// The cells of a CellGrid: a text and a background colour per cell in one flat
// row-major array, and an alignment code per column. Grid row 0 and column 0
// are the headings; the model's items are the data cells (grid row r, column c
// is item r - 1, c - 1) and the headings are its header data.
class CellGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CellGridModel(QObject *parent = nullptr);

    int gridRows() const { return rows_; }
    int gridCols() const { return cols_; }
    void setGridSize(int rows, int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    QRgb backColor(int row, int col) const;
    void setBackColor(int row, int col, QRgb color);
    int alignmentCode(int col) const;
    void setAlignmentCode(int col, int code);

    static Qt::Alignment alignmentForCode(int code);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The widest session has 688,128 cells of which few are ever written, so
    // a cell is 8 bytes that are all zero until it is: the number of its text
    // in texts_ (0 for none) and its colour XOR white. The array comes zeroed
    // from calloc, which leaves untouched pages unmapped; filling 16 MB of
    // QStrings instead took 40 ms of page faults.
    struct Slot
    {
        quint32 text;
        QRgb colorXorWhite;
    };
    struct FreeDeleter
    {
        void operator()(void *memory) const { std::free(memory); }
    };

    bool contains(int row, int col) const;
    Slot &slot(int row, int col) { return slots_[qsizetype(row) * cols_ + col]; }
    const Slot &slot(int row, int col) const { return slots_[qsizetype(row) * cols_ + col]; }
    void relayout(int rows, int cols);
    void touch(int row, int col);
    void touchColumn(int col);
    void flushChanges();

    int rows_ = 0;
    int cols_ = 0;
    std::unique_ptr<Slot[], FreeDeleter> slots_;
    QList<QString> texts_;     // texts_[n - 1] is the text of the cell whose number is n
    QList<quint32> freeTexts_; // numbers whose text was cleared, for reuse
    QList<int> alignments_;

    // Pending change notices, sent once the caller is back in the event loop.
    int dirtyTop_ = 0, dirtyLeft_ = 0, dirtyBottom_ = -1, dirtyRight_ = -1;
    bool flushQueued_ = false;
};
