#pragma once

// The cell grid shared by the questionnaire and the results window.
//
// May call: Qt's views and ui/kit's twips and looks. Must not touch: the Session or
// any window; the windows write their texts into it.

#include <QList>
#include <QTableView>

#include <array>
#include <span>

class CellGridModel;
class QAbstractButton;
class QColor;
class QFontMetricsF;
class QHeaderView;
class QKeyEvent;

// The grid of the questionnaire and results windows: a table with a heading
// row and column that the program writes like any other cell, each cell
// addressed by its row and column (the view's own current index and selection
// are apart from it). Sizes are in twips.
class CellGrid : public QTableView
{
    Q_OBJECT

public:
    explicit CellGrid(QWidget *parent = nullptr);

    // Rows, Cols: resizing keeps the cells that stay inside.
    void setRows(int rows);
    int rows() const;
    void setCols(int cols);
    int cols() const;

    // A cell's text, background and progress; row 0 and column 0 are the
    // headings.
    void setText(int row, int col, const QString &text);
    QString text(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    QColor cellBackColor(int row, int col) const;
    // How far a cell has come, out of setProgressOf()'s whole: a cell
    // between none and whole shows a bar, and every data cell's tooltip
    // reads the format with %1 its count and %2 the whole.
    void setCellProgress(int row, int col, int count);
    int cellProgress(int row, int col) const;
    void setProgressOf(int whole, const QString &toolTipFormat);
    // A whole run of one row at once (a session begun on a file): counts[i]
    // for column firstCol + i, and `mark` as the text of the cells whose
    // count is `whole`, as setCellProgress and setText would leave them.
    void setRowProgress(int row, int firstCol, std::span<const quint8> counts, int whole,
                        const QString &mark);
    // Distinct texts held; equal texts share one entry whatever their cells.
    qsizetype storedTexts() const;

    // Column widths, alignments and row heights. Column 0 and row 0 are the
    // headings. A column without an alignment shows its cells left and
    // vertically centred, its heading as the header centres it.
    void setColWidth(int col, int twips);
    void setColWidths(int firstCol, int lastCol, int twips);
    int colWidth(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    void setRowHeight(int row, int twips);
    void setRowHeights(int firstRow, int lastRow, int twips);
    int rowHeight(int row) const;

    // Width, Height.
    int widthTwips() const;
    int heightTwips() const;
    // The height in pixels at which the grid, made `width` pixels wide,
    // shows every row without scrolling (a horizontal scroll bar included
    // when the columns need one).
    int heightForEveryRow(int width) const;

    void ensureVisible(int row, int col);
    // The cell the program shows as current: scrolled into view, the start of
    // the keyboard cursor, and the one cell that assistive technology reports
    // as selected (the view never paints a selection; the colours are the
    // program's).
    void markCurrent(int row, int col);

signals:
    // A click on a data cell or a heading (0 for the heading's row or
    // column), or Return or Space on the keyboard cursor's cell.
    void clicked(int row, int col);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void reportClick(int row, int col);
    void paintCorner();
    bool headerMouse(QHeaderView *header, QEvent *event);

    // Headings must be readable whatever size the program gives: a section
    // is never smaller than its heading text in the grid's font.
    qreal textPx(const QString &text, const QFontMetricsF &metrics);
    int colPx(int col) const;
    int rowPx(int row) const;
    void scheduleFit();
    void fitHeadings();
    void applyColWidths(int firstCol, int lastCol);
    void applyRowHeights(int firstRow, int lastRow);

    CellGridModel *cells_;
    QAbstractButton *corner_;
    QList<int> colTwips_;
    QList<int> rowTwips_;
    int defaultColTwips_;
    int defaultRowTwips_;
    int pressedRow_ = -1; // the heading under a press, until its release
    int pressedCol_ = -1;

    std::array<qreal, 256> charPx_; // advance of each Latin-1 character, -1 until measured
    int minColPx_ = 0;              // data columns: the widest heading of row 0
    int minHeadColPx_ = 0;          // column 0: the widest heading of column 0, corner included
    int minRowPx_ = 0;              // rows, once any heading has a text
    bool fitQueued_ = false;
};
