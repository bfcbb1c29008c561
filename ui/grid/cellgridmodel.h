#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QRgb>
#include <QString>

#include <cstdlib>
#include <memory>
#include <span>

// The cells of a CellGrid: a text, a background colour and a small count per
// cell in one flat row-major array, and an alignment per column. Grid
// row 0 and column 0 are the headings; the model's items are the data cells
// (grid row r, column c is item r - 1, c - 1) and the headings are its header
// data.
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
    // How far a data cell has come, 0 to progressOf(): drawn as a bar along
    // its foot and told by its tooltip (toolTipFormat, with %1 the count and
    // %2 the whole), for the cells that are neither empty nor whole.
    int progress(int row, int col) const;
    void setProgress(int row, int col, int count);
    // The progress of a run of cells in one row, counts[i] for column
    // firstCol + i, and `mark` as the text of those whose count is `whole`:
    // as setProgress, and setText on the whole ones, would leave them one by
    // one, with one change notice for the run.
    void setRowProgress(int row, int firstCol, std::span<const quint8> counts, int whole,
                        const QString &mark);
    int progressOf() const { return progressOf_; }
    void setProgressOf(int whole, const QString &toolTipFormat);
    // The number of distinct texts stored: equal texts share one entry.
    qsizetype storedTexts() const { return texts_.size() - freeTexts_.size(); }
    // A column's alignment; none (the default) shows its cells left and
    // vertically centred and leaves its heading to the header.
    Qt::Alignment alignment(int col) const;
    void setAlignment(int col, Qt::Alignment alignment);
    // The share of a partly done cell (above 0, below 1) for the delegate;
    // nothing for an empty or whole one.
    static constexpr int kPartDoneRole = Qt::UserRole;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The widest session has 688,128 cells, so a cell is 8 bytes that are
    // all zero until it is written: the number of its text in texts_ (0 for
    // none), its progress, and its colour XOR white. The array comes zeroed
    // from calloc, which leaves untouched pages unmapped; filling 16 MB of
    // QStrings instead took 40 ms of page faults. Texts are shared: every
    // "X" of a complete session is one entry with a count of its cells.
    struct Slot
    {
        quint32 text : 24;
        quint32 progress : 8;
        QRgb colorXorWhite;
    };
    struct Text
    {
        QString text;
        quint32 cells = 0; // how many cells show it; 0 for a free entry
    };
    struct FreeDeleter
    {
        void operator()(void *memory) const { std::free(memory); }
    };

    bool contains(int row, int col) const;
    Slot &slot(int row, int col) { return slots_[qsizetype(row) * cols_ + col]; }
    const Slot &slot(int row, int col) const { return slots_[qsizetype(row) * cols_ + col]; }
    void relayout(int rows, int cols);
    quint32 intern(const QString &text);
    void release(quint32 number);
    void touch(int row, int col);
    void touchColumn(int col);
    void flushChanges();

    int rows_ = 0;
    int cols_ = 0;
    std::unique_ptr<Slot[], FreeDeleter> slots_;
    QList<Text> texts_;             // texts_[n - 1] is the text numbered n
    QHash<QString, quint32> index_; // the number of each stored text
    QList<quint32> freeTexts_;      // numbers no cell uses, for reuse
    quint32 lastText_ = 0;          // the last text written, to skip the hash for runs of it
    QList<Qt::Alignment> alignments_;
    int progressOf_ = 0;
    QString progressToolTip_;

    // Pending change notices, sent once the caller is back in the event loop.
    int dirtyTop_ = 0, dirtyLeft_ = 0, dirtyBottom_ = -1, dirtyRight_ = -1;
    bool flushQueued_ = false;
};
