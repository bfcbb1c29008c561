/*
 * Tests the CellGrid widget and its model: texts and colours addressed in grid coordinates where
 * row 0 and column 0 are the headings, resizing, change notices to views, clicks and keys that
 * report a cell, sizes in twips turned into pixels, alignments, the single marked cell, texts
 * shared between cells, and progress bars drawn in cells. Grid cell (r, c) with both above 0 is
 * model index (r - 1, c - 1); row 0 becomes horizontal header data, column 0 vertical header data,
 * and (0, 0) is drawn on the view's corner button. The helpers read the model directly and work
 * out header positions, so a check does not disturb the state it inspects.
 */
#include "ui/grid/cellgrid.h"
#include "ui/grid/cellgridmodel.h"
#include "ui/kit/widgetlook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

// One cell's text and background, as compared between snapshots; the defaulted equality lets whole
// tables be compared at once.
struct Cell
{
    QString text;
    QRgb color;
    bool operator==(const Cell &) const = default;
};

// Every cell as the model holds it, read without going through the current
// cell so that reading cannot disturb what is being checked.
QList<QList<Cell>> cellsOf(const CellGrid &grid)
{
    // gridRows and gridCols count the heading row and column too, as the resize test's snapshots
    // show, unlike the model's rowCount and columnCount.
    const auto *model = qobject_cast<const CellGridModel *>(grid.model());
    QList<QList<Cell>> cells;
    for (int r = 0; r < model->gridRows(); ++r) {
        QList<Cell> row;
        for (int c = 0; c < model->gridCols(); ++c)
            row.append({model->text(r, c), model->backColor(r, c)});
        cells.append(row);
    }
    return cells;
}

// Every cell, headings included, gets a text naming its own position and a colour derived from it,
// so any cell moved or overwritten shows up in a comparison; cell (2, 3), for example, gets "2,3"
// and colour (20, 30, 200).
void fill(CellGrid &grid)
{
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            grid.setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
            grid.setCellBackColor(r, c, QColor(10 * r, 10 * c, 200));
        }
    }
}

// sectionViewportPosition already allows for scrolling, so the point is in the header viewport's
// own coordinates, at the middle of the header's other dimension.
QPoint headerCentre(const QHeaderView *header, int section)
{
    const int middle = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    return header->orientation() == Qt::Horizontal ? QPoint(middle, header->height() / 2)
                                                   : QPoint(header->width() / 2, middle);
}

// A point one pixel inside a section's far edge, where a resize grip would be.
QPoint headerEdge(const QHeaderView *header, int section)
{
    // For a section starting at 50 with size 40, the point lies at 88, one pixel before its last
    // pixel at 89.
    const int edge = header->sectionViewportPosition(section) + header->sectionSize(section) - 2;
    return header->orientation() == Qt::Horizontal ? QPoint(edge, header->height() / 2)
                                                   : QPoint(header->width() / 2, edge);
}

// The pixels a heading text needs in a header section, as the style draws it.
int neededWidth(const QHeaderView *header, const QString &text)
{
    // The style's header margin is applied on both sides of the text, hence twice.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

} // namespace

class TestCellGrid : public QObject
{
    Q_OBJECT

private slots:
    void cellsOutsideTheGridAreNeverWritten();
    void writesTouchOnlyTheirCell_data();
    void writesTouchOnlyTheirCell();
    void resizingKeepsCellsInside_data();
    void resizingKeepsCellsInside();
    void headingsAreShownAsHeaders();
    void viewsAreToldOfWrites();
    void clickReportsTheCell_data();
    void clickReportsTheCell();
    void sizesInTwipsReachTheView_data();
    void sizesInTwipsReachTheView();
    void equalWidthForAllColumnsOfTheWidestSession();
    void widthsOfPartOfTheColumns();
    void gridSizeInTwips();
    void alignments_data();
    void alignments();
    void ensureVisibleScrollsToTheCell();
    void sectionsCannotBeResizedByDragging_data();
    void sectionsCannotBeResizedByDragging();
    void headingsAreNeverNarrowerThanTheirText_data();
    void headingsAreNeverNarrowerThanTheirText();
    void keyboardCursorClicksItsCell_data();
    void keyboardCursorClicksItsCell();
    void markedCellIsTheOnlySelectedOne();
    void sharedTextsFollowEveryWrite_data();
    void sharedTextsFollowEveryWrite();
    void partlyDoneCellsShowABarAndTellTheirCount_data();
    void partlyDoneCellsShowABarAndTellTheirCount();
    void rowProgressIsCellByCellProgress();
};

// Positions from -1 to one past the last row and column are probed, so the cells just outside each
// edge are both read and written.
void TestCellGrid::cellsOutsideTheGridAreNeverWritten()
{
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(5);
    fill(grid);
    const auto before = cellsOf(grid);

    // Reading a cell changes nothing; writing one outside the grid neither.
    for (int r = -1; r <= grid.rows(); ++r) {
        for (int c = -1; c <= grid.cols(); ++c) {
            const bool inside = r >= 0 && r < grid.rows() && c >= 0 && c < grid.cols();
            // Outside the grid a read yields an empty text; cellBackColor is called only to show
            // that reading alters nothing.
            QCOMPARE(grid.text(r, c), inside ? before[r][c].text : QString());
            grid.cellBackColor(r, c);
            if (!inside) {
                grid.setText(r, c, QStringLiteral("outside"));
                grid.setCellBackColor(r, c, QColor(255, 255, 0));
                // Progress written outside the grid must read back as 0, as if it had never been
                // stored.
                grid.setCellProgress(r, c, 3);
                QCOMPARE(grid.cellProgress(r, c), 0);
            }
        }
    }
    QCOMPARE(cellsOf(grid), before);
}

// The rows cover an ordinary data cell, the first data cell and each of the three kinds of heading
// cell, so a write to a heading cannot spill into data cells or the other way round.
void TestCellGrid::writesTouchOnlyTheirCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("data cell") << 2 << 3;
    QTest::newRow("first data cell") << 1 << 1;
    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("column heading") << 0 << 4;
    QTest::newRow("row heading") << 3 << 0;
}

void TestCellGrid::writesTouchOnlyTheirCell()
{
    QFETCH(int, row);
    QFETCH(int, col);
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(5);

    // Fresh data cells are white.
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 5; ++c)
            QCOMPARE(cellsOf(grid)[r][c].color, qRgb(255, 255, 255));

    // The snapshot after filling is the expected table; each write below changes only its own
    // entry in it.
    fill(grid);
    auto expected = cellsOf(grid);

    grid.setText(row, col, QStringLiteral("X"));
    expected[row][col].text = QStringLiteral("X");
    QCOMPARE(cellsOf(grid), expected);
    QCOMPARE(grid.text(row, col), QStringLiteral("X"));

    // Setting the colour must leave the text just written unchanged.
    grid.setCellBackColor(row, col, QColor(255, 255, 0));
    expected[row][col].color = qRgb(255, 255, 0);
    QCOMPARE(cellsOf(grid), expected);
    QCOMPARE(grid.cellBackColor(row, col), QColor(255, 255, 0));
    QCOMPARE(grid.text(row, col), QStringLiteral("X"));
}

// Each QSize here carries the rows in width and the columns in height.
void TestCellGrid::resizingKeepsCellsInside_data()
{
    // Sizes set one after the other on a 4 x 5 grid whose cells are all written.
    QTest::addColumn<QList<QSize>>("steps");
    QTest::newRow("grow") << QList<QSize>{{7, 9}};
    QTest::newRow("shrink") << QList<QSize>{{2, 3}};
    QTest::newRow("fewer rows, more columns") << QList<QSize>{{2, 8}};
    QTest::newRow("more rows, fewer columns") << QList<QSize>{{6, 2}};
    QTest::newRow("shrink then grow back") << QList<QSize>{{2, 3}, {4, 5}};
    QTest::newRow("columns away and back") << QList<QSize>{{4, 1}, {6, 6}};
    QTest::newRow("rows away and back") << QList<QSize>{{1, 5}, {5, 5}};
}

void TestCellGrid::resizingKeepsCellsInside()
{
    QFETCH(QList<QSize>, steps);
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(5);
    fill(grid);
    const auto original = cellsOf(grid);

    // A cell survives only if it lay inside every size on the way, so the kept area is the
    // smallest rows and columns seen; for 2 x 3 then 4 x 5, only the top-left 2 x 3 cells keep
    // their texts.
    int keptRows = 4, keptCols = 5;
    for (const QSize &step : steps) {
        grid.setRows(step.width());
        grid.setCols(step.height());
        keptRows = std::min(keptRows, step.width());
        keptCols = std::min(keptCols, step.height());
    }
    const QSize last = steps.last();
    QCOMPARE(grid.rows(), last.width());
    QCOMPARE(grid.cols(), last.height());
    // The model's counts leave out the heading row and column, so a 4 x 5 grid shows 3 x 4 data
    // cells, and they go no lower than zero.
    QCOMPARE(grid.model()->rowCount(), std::max(last.width() - 1, 0));
    QCOMPARE(grid.model()->columnCount(), std::max(last.height() - 1, 0));

    const auto cells = cellsOf(grid);
    for (int r = 0; r < last.width(); ++r) {
        for (int c = 0; c < last.height(); ++c) {
            const Cell blank{QString(), qRgb(255, 255, 255)};
            // A cell that was dropped and has come back, or a new one, must be blank: empty text
            // on white.
            const Cell &want = r < keptRows && c < keptCols ? original[r][c] : blank;
            QVERIFY2(
                cells[r][c] == want,
                qPrintable(
                    QStringLiteral("cell %1,%2 holds '%3'").arg(r).arg(c).arg(cells[r][c].text)));
        }
    }
}

void TestCellGrid::headingsAreShownAsHeaders()
{
    CellGrid grid;
    grid.setRows(3);
    grid.setCols(4);
    grid.resize(400, 200);
    // The corner button is taken before any heading is written, so its blank look can be grabbed
    // for comparison.
    QAbstractButton *corner = grid.findChild<QAbstractButton *>();
    QVERIFY(corner);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QImage blankCorner = corner->grab().toImage();

    fill(grid);
    const QAbstractItemModel *model = grid.model();
    // A row 0 text becomes the horizontal header data one section lower: section 1 shows what was
    // written at (0, 2), "0,2"; column 0 texts map to the vertical header the same way.
    for (int c = 1; c < 4; ++c)
        QCOMPARE(model->headerData(c - 1, Qt::Horizontal).toString(),
                 QStringLiteral("0,%1").arg(c));
    for (int r = 1; r < 3; ++r)
        QCOMPARE(model->headerData(r - 1, Qt::Vertical).toString(), QStringLiteral("%1,0").arg(r));
    // Model index (1, 2) is grid cell (2, 3), so it shows "2,3" and fill's colour 10 * 2, 10 * 3,
    // 200.
    QCOMPARE(model->data(model->index(1, 2)).toString(), QStringLiteral("2,3"));
    QCOMPARE(model->data(model->index(1, 2), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(20, 30, 200));

    // The corner heading is drawn on the view's corner button.
    grid.setText(0, 0, QStringLiteral("Subj. N."));
    // The corner text is not in the model, so it is checked through grabbed pixels; clearing it
    // must bring back the blank image exactly.
    QVERIFY(corner->grab().toImage() != blankCorner);
    grid.setText(0, 0, QString());
    QCOMPARE(corner->grab().toImage(), blankCorner);
}

void TestCellGrid::viewsAreToldOfWrites()
{
    CellGrid grid;
    // 32768 columns give more than thirty thousand heading writes in a row before events are
    // processed.
    grid.setRows(21);
    grid.setCols(32768);
    const QAbstractItemModel *model = grid.model();
    QSignalSpy data(model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);

    for (int c = 1; c < 32768; ++c)
        grid.setText(0, c, QString::number(c));
    grid.setText(5, 0, QStringLiteral("Car 5"));
    grid.setCellBackColor(3, 400, QColor(255, 255, 0));
    // The notices are only counted after this call, once any pending ones have been delivered.
    QCoreApplication::processEvents();

    // Tens of thousands of writes in a row reach the views as one notice
    // for each header and one for the data cells, covering every write.
    QCOMPARE(headers.count(), 2);
    // The horizontal notice must span sections 0 to 32766, every column heading written, and the
    // vertical one must cover section 4, the heading of row 5.
    for (const QList<QVariant> &notice : headers) {
        const bool horizontal = notice.at(0).value<Qt::Orientation>() == Qt::Horizontal;
        const int first = notice.at(1).toInt(), last = notice.at(2).toInt();
        if (horizontal)
            QVERIFY(first == 0 && last == 32766);
        else
            QVERIFY(first <= 4 && last >= 4);
    }
    // The single data notice must include model cell (2, 399), which is grid cell (3, 400)
    // coloured above.
    QCOMPARE(data.count(), 1);
    const QModelIndex topLeft = data.at(0).at(0).toModelIndex();
    const QModelIndex bottomRight = data.at(0).at(1).toModelIndex();
    QVERIFY(topLeft.row() <= 2 && bottomRight.row() >= 2);
    QVERIFY(topLeft.column() <= 399 && bottomRight.column() >= 399);
}

// Clicks at a heading's edge check that the grid still reports the heading there instead of taking
// the press as a resize grip.
void TestCellGrid::clickReportsTheCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("atEdge");
    QTest::newRow("data cell") << 2 << 3 << false;
    QTest::newRow("first data cell") << 1 << 1 << false;
    QTest::newRow("column heading") << 0 << 2 << false;
    QTest::newRow("row heading") << 3 << 0 << false;
    QTest::newRow("corner") << 0 << 0 << false;
    // Where a resizable header would take the press as a grip.
    QTest::newRow("column heading at its edge") << 0 << 2 << true;
    QTest::newRow("row heading at its edge") << 3 << 0 << true;
}

void TestCellGrid::clickReportsTheCell()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, atEdge);
    // A line edit holds the focus first, so the test can tell that a click moves the focus to the
    // grid.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *grid = new CellGrid(&window);
    layout->addWidget(edit);
    layout->addWidget(grid);
    grid->setRows(4);
    grid->setCols(5);
    fill(*grid);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    const auto before = cellsOf(*grid);

    QWidget *target = nullptr;
    QPoint at;
    // Data cells are clicked on the viewport at their visual rectangle's centre, headings on their
    // header's viewport, and the corner on its button.
    if (row > 0 && col > 0) {
        target = grid->viewport();
        at = grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    } else if (row == 0 && col > 0) {
        target = grid->horizontalHeader()->viewport();
        at = atEdge ? headerEdge(grid->horizontalHeader(), col - 1)
                    : headerCentre(grid->horizontalHeader(), col - 1);
    } else if (col == 0 && row > 0) {
        target = grid->verticalHeader()->viewport();
        at = atEdge ? headerEdge(grid->verticalHeader(), row - 1)
                    : headerCentre(grid->verticalHeader(), row - 1);
    } else {
        target = grid->findChild<QAbstractButton *>();
        QVERIFY(target);
        at = target->rect().center();
    }

    QSignalSpy spy(grid, &CellGrid::clicked);
    bool gridHadFocus = false;
    // Focus is read inside the handler, so it must already be on the grid when clicked is emitted,
    // not only afterwards.
    connect(grid, &CellGrid::clicked, grid, [&] { gridHadFocus = grid->hasFocus(); });
    QTest::mouseClick(target, Qt::LeftButton, {}, at);

    QCOMPARE(spy.count(), 1);
    // The signal reports grid coordinates, headings included, not model indexes; the click must
    // also leave nothing selected.
    QCOMPARE(spy.at(0).at(0).toInt(), row);
    QCOMPARE(spy.at(0).at(1).toInt(), col);
    QVERIFY(gridHadFocus);
    QVERIFY(!grid->selectionModel()->hasSelection());
    // A click reports; it writes nothing.
    QCOMPARE(cellsOf(*grid), before);
}

// Pixels are twips over 15 rounded to the nearest: 692 gives 46.1, shown as 46; 1000 gives 66.7,
// shown as 67; 7 gives 0.47, shown as 0.
void TestCellGrid::sizesInTwipsReachTheView_data()
{
    // At the 96 DPI of the test platform a pixel is 15 twips.
    QTest::addColumn<bool>("isColumn");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("data column") << true << 2 << 692 << 46;
    QTest::newRow("last data column") << true << 4 << 2010 << 134;
    QTest::newRow("heading column") << true << 0 << 1000 << 67;
    QTest::newRow("narrow column") << true << 1 << 7 << 0;
    QTest::newRow("data row") << false << 2 << 345 << 23;
    QTest::newRow("heading row") << false << 0 << 330 << 22;
}

void TestCellGrid::sizesInTwipsReachTheView()
{
    QFETCH(bool, isColumn);
    QFETCH(int, index);
    QFETCH(int, twips);
    QFETCH(int, pixels);
    CellGrid grid;
    // The expected pixels hold only at 96 dots per inch, so that is checked first.
    QCOMPARE(grid.logicalDpiY(), 96);
    grid.setRows(4);
    grid.setCols(5);
    grid.resize(600, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // Widths of columns 0 to 4, then heights of rows 0 to 3, as drawn.
    const auto shownSizes = [&grid] {
        QList<int> sizes{grid.verticalHeader()->width()};
        for (int c = 0; c < 4; ++c)
            sizes.append(grid.columnWidth(c));
        sizes.append(grid.horizontalHeader()->height());
        for (int r = 0; r < 3; ++r)
            sizes.append(grid.QTableView::rowHeight(r));
        return sizes;
    };
    QList<int> expected = shownSizes();
    // Only the one size set below may change, every other drawn size must stay; row entries follow
    // the five column entries, hence the offset of 5.
    expected[isColumn ? index : 5 + index] = pixels;

    if (isColumn) {
        grid.setColWidth(index, twips);
        QCOMPARE(grid.colWidth(index), twips);
    } else {
        grid.setRowHeight(index, twips);
        QCOMPARE(grid.rowHeight(index), twips);
    }
    QCoreApplication::processEvents();
    QCOMPARE(shownSizes(), expected);
}

void TestCellGrid::equalWidthForAllColumnsOfTheWidestSession()
{
    CellGrid grid;
    grid.setRows(21);
    grid.setCols(32768);
    // Column 7 is first given another width, so the range call below must override an earlier
    // single setting.
    grid.setColWidth(7, 300);
    grid.setColWidths(1, 32767, 692);
    grid.setRowHeights(1, 20, 345);

    for (int c = 1; c < 32768; ++c) {
        // colWidth counts grid columns and columnWidth model columns, hence c - 1 for the same
        // column; every one must be 692 twips and 46 px.
        if (grid.colWidth(c) != 692 || grid.columnWidth(c - 1) != 46)
            QFAIL(qPrintable(QStringLiteral("column %1 is %2 twips, %3 px")
                                 .arg(c)
                                 .arg(grid.colWidth(c))
                                 .arg(grid.columnWidth(c - 1))));
    }
    for (int r = 1; r < 21; ++r) {
        QCOMPARE(grid.rowHeight(r), 345);
        QCOMPARE(grid.QTableView::rowHeight(r - 1), 23);
    }

    // Columns added later take the common width as well.
    grid.setCols(32770);
    // Column 32769 is new and must still get 692 twips, drawn as 46 px.
    QCOMPARE(grid.colWidth(32769), 692);
    QCOMPARE(grid.columnWidth(32768), 46);
}

void TestCellGrid::widthsOfPartOfTheColumns()
{
    CellGrid grid;
    grid.setRows(2);
    grid.setCols(8);
    // Ranges include both ends: 0 to 7 are set to 600, then 3 to 5 are overridden with 900.
    grid.setColWidths(0, 7, 600);
    grid.setColWidths(3, 5, 900);

    const QList<int> twips{600, 600, 600, 900, 900, 900, 600, 600};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(grid.colWidth(c), twips[c]);
    for (int c = 1; c < 8; ++c)
        QCOMPARE(grid.columnWidth(c - 1), twips[c] / 15);
    // Column 0 is drawn by the vertical header, and its 600 twips become a maximum width of 40 px.
    QCOMPARE(grid.verticalHeader()->maximumWidth(), 40);
}

void TestCellGrid::gridSizeInTwips()
{
    CellGrid grid;
    grid.resize(537, 81);
    // 537 px times 15 is 8055 twips, and 81 px times 15 is 1215.
    QCOMPARE(grid.widthTwips(), 8055);
    QCOMPARE(grid.heightTwips(), 1215);
}

void TestCellGrid::alignments_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left, bottom") << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("centred, top") << int(Qt::AlignHCenter | Qt::AlignTop);
}

void TestCellGrid::alignments()
{
    QFETCH(int, alignment);
    const Qt::Alignment given(alignment);
    CellGrid grid;
    grid.setRows(3);
    grid.setCols(4);
    const QAbstractItemModel *model = grid.model();
    // Model cell (0, 0) is grid column 1; its alignment is kept to check that setting column 2
    // leaves it alone.
    const QVariant otherBefore = model->data(model->index(0, 0), Qt::TextAlignmentRole);
    // Until a column is given one, its cells sit left and vertically centred
    // and its heading is left to the header.
    QCOMPARE(model->data(model->index(0, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).isValid());

    // Grid column 2 is model column 1, so both its data cells and its heading take the new
    // alignment.
    grid.setColAlignment(2, given);
    QCOMPARE(grid.colAlignment(2), given);
    for (int r = 0; r < 2; ++r)
        QCOMPARE(model->data(model->index(r, 1), Qt::TextAlignmentRole).toInt(), alignment);
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), alignment);
    QCOMPARE(model->data(model->index(0, 0), Qt::TextAlignmentRole), otherBefore);

    // Grid column 0 holds the row headings, so its alignment reaches the vertical header data.
    grid.setColAlignment(0, given);
    QCOMPARE(grid.colAlignment(0), given);
    QCOMPARE(model->headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt(), alignment);
}

void TestCellGrid::ensureVisibleScrollsToTheCell()
{
    CellGrid grid;
    grid.setRows(21);
    grid.setCols(500);
    grid.resize(300, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Model (17, 449) is grid cell (18, 450), the coordinates ensureVisible is given.
    const QModelIndex far = grid.model()->index(17, 449);
    QVERIFY(!grid.viewport()->rect().contains(grid.visualRect(far)));

    grid.ensureVisible(18, 450);
    QVERIFY(grid.viewport()->rect().contains(grid.visualRect(far)));
}

void TestCellGrid::sectionsCannotBeResizedByDragging_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("column heading") << true;
    QTest::newRow("row heading") << false;
}

void TestCellGrid::sectionsCannotBeResizedByDragging()
{
    QFETCH(bool, horizontal);
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(5);
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView *header = horizontal ? grid.horizontalHeader() : grid.verticalHeader();
    const int before = header->sectionSize(1);
    QSignalSpy spy(&grid, &CellGrid::clicked);

    // A press at a section's edge, a drag of 40 or 30 pixels and a release would resize a section
    // in a resizable header; here the size must stay as it was.
    const QPoint from = headerEdge(header, 1);
    const QPoint to = from + (horizontal ? QPoint(40, 0) : QPoint(0, 30));
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, header->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, to);

    QCOMPARE(header->sectionSize(1), before);
    // Pressed on one heading and released on another: not a click.
    QCOMPARE(spy.count(), 0);
}

void TestCellGrid::headingsAreNeverNarrowerThanTheirText_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("colTwips");
    QTest::addColumn<int>("rowTwips");
    QTest::addColumn<int>("expectedColPx");
    QTest::addColumn<int>("expectedRowPx");
    // -1: as wide (high) as the headings need, more than the twips give.
    QTest::newRow("twips wide enough stand") << 11 << 692 << 373 << 46 << 25;
    // 117 twips make about 8 px and 98 about 7 px, too little for the heading texts, so only the
    // lower bounds below are checked.
    QTest::newRow("narrow columns, low rows") << 61 << 117 << 98 << -1 << -1;
    QTest::newRow("a pixel or less") << 32768 << 7 << 98 << -1 << -1;
}

void TestCellGrid::headingsAreNeverNarrowerThanTheirText()
{
    QFETCH(int, cols);
    QFETCH(int, colTwips);
    QFETCH(int, rowTwips);
    QFETCH(int, expectedColPx);
    QFETCH(int, expectedRowPx);
    CellGrid grid;
    grid.setFont(pointFont(grid.font(), 9.6, true)); // the questionnaire's
    grid.setRows(21);
    grid.setCols(cols);
    grid.resize(537, 81);
    grid.setColWidth(0, 1000);
    grid.setColWidths(1, cols - 1, colTwips);
    grid.setRowHeights(0, 20, rowTwips);
    grid.setText(0, 0, QStringLiteral("Subj. N."));
    for (int c = 1; c < cols; ++c)
        grid.setText(0, c, QString::number(c));
    for (int r = 1; r < 21; ++r)
        grid.setText(r, 0, QStringLiteral("Car %1").arg(r));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCoreApplication::processEvents();

    // The program's twips are kept as given, whatever is drawn.
    QCOMPARE(grid.colWidth(cols - 1), colTwips);
    QCOMPARE(grid.rowHeight(20), rowTwips);

    const QHeaderView *top = grid.horizontalHeader();
    const QHeaderView *side = grid.verticalHeader();
    const int lineHeight = top->fontMetrics().height();
    // The first, middle and last column headings are sampled, each at least as wide as its
    // number's text with the header margins.
    for (int c : {1, cols / 2, cols - 1})
        QVERIFY2(
            top->sectionSize(c - 1) >= neededWidth(top, QString::number(c)),
            qPrintable(QStringLiteral("column %1 is %2 px").arg(c).arg(top->sectionSize(c - 1))));
    QVERIFY(side->width() >= neededWidth(side, QStringLiteral("Subj. N.")));
    QVERIFY(side->width() >= neededWidth(side, QStringLiteral("Car 20")));
    QVERIFY(top->height() >= lineHeight);
    for (int r = 0; r < 20; ++r)
        QVERIFY(side->sectionSize(r) >= lineHeight);
    if (expectedColPx > 0)
        QCOMPARE(top->sectionSize(cols - 2), expectedColPx);
    if (expectedRowPx > 0)
        QCOMPARE(side->sectionSize(19), expectedRowPx);

    // Scrolled to the far corner, the headings stay where they are and the
    // last cell can be hit.
    grid.ensureVisible(20, cols - 1);
    const QRect last = grid.visualRect(grid.model()->index(19, cols - 2));
    QVERIFY(grid.viewport()->rect().contains(last));
    QCOMPARE(top->geometry().top(), grid.frameWidth());
    QCOMPARE(side->geometry().left(), grid.frameWidth());
    QSignalSpy spy(&grid, &CellGrid::clicked);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, last.center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 20);
    QCOMPARE(spy.at(0).at(1).toInt(), cols - 1);
}

void TestCellGrid::keyboardCursorClicksItsCell_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestCellGrid::keyboardCursorClicksItsCell()
{
    QFETCH(int, key);
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(6);
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    // markCurrent takes grid coordinates, so (2, 3) is model (1, 2); Right and Down move the
    // cursor to grid (3, 4), which the key then reports.
    grid.markCurrent(2, 3);
    QSignalSpy spy(&grid, &CellGrid::clicked);

    // The cursor starts at the marked cell; moving it reports nothing.
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(&grid, Qt::Key(key));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(spy.at(0).at(1).toInt(), 4);
}

void TestCellGrid::markedCellIsTheOnlySelectedOne()
{
    CellGrid grid;
    grid.setRows(4);
    grid.setCols(6);
    // Marking a second cell moves the selection instead of adding to it: only (3, 5), model (2,
    // 4), stays selected and current.
    grid.markCurrent(1, 1);
    grid.markCurrent(3, 5);
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first(), grid.model()->index(2, 4));
    QCOMPARE(grid.currentIndex(), grid.model()->index(2, 4));
    // Headings and cells outside the grid are not cells to mark.
    grid.markCurrent(0, 2);
    grid.markCurrent(4, 1);
    QCOMPARE(grid.selectionModel()->selectedIndexes(), selected);
}

void TestCellGrid::sharedTextsFollowEveryWrite_data()
{
    // A run of writes drawn from a few texts (so that many cells share one),
    // with clears and rewrites among them, and resizes that drop cells.
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("texts");
    QTest::addColumn<bool>("resizes");
    QTest::newRow("one text, cleared and rewritten") << 1 << 1 << false;
    QTest::newRow("three texts") << 2 << 3 << false;
    QTest::newRow("many texts") << 3 << 40 << false;
    QTest::newRow("three texts, grid shrinks and grows") << 4 << 3 << true;
    QTest::newRow("many texts, grid shrinks and grows") << 5 << 40 << true;
}

void TestCellGrid::sharedTextsFollowEveryWrite()
{
    QFETCH(int, seed);
    QFETCH(int, texts);
    QFETCH(bool, resizes);
    CellGrid grid;
    grid.setRows(9);
    grid.setCols(12);
    QHash<QPoint, QString> want;
    QRandomGenerator random{quint32(seed)};
    // 3000 random writes, an empty text clearing the cell; when resizes is set, every 500th step
    // shrinks to a random size and grows back, and cells outside the smaller size leave the
    // expectations.
    for (int step = 0; step < 3000; ++step) {
        if (resizes && step % 500 == 499) {
            const int rows = random.bounded(2, 10), cols = random.bounded(2, 13);
            grid.setRows(rows);
            grid.setCols(cols);
            for (auto it = want.begin(); it != want.end();)
                it = it.key().x() >= rows || it.key().y() >= cols ? want.erase(it) : ++it;
            grid.setRows(9);
            grid.setCols(12);
            continue;
        }
        const QPoint at(random.bounded(9), random.bounded(12));
        const int pick = random.bounded(texts + 1); // texts means a clear
        const QString text = pick == texts ? QString() : QStringLiteral("t%1").arg(pick);
        grid.setText(at.x(), at.y(), text);
        if (text.isEmpty())
            want.remove(at);
        else
            want.insert(at, text);
    }
    const auto cells = cellsOf(grid);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 12; ++c)
            QCOMPARE(cells[r][c].text, want.value(QPoint(r, c)));
    // storedTexts must equal the number of distinct texts the cells still hold, so a text no cell
    // uses any more must not stay counted.
    const QSet<QString> distinct(want.cbegin(), want.cend());
    QCOMPARE(grid.storedTexts(), qsizetype(distinct.size()));
}

void TestCellGrid::partlyDoneCellsShowABarAndTellTheirCount_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("bar");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one of six") << 1 << true;
    QTest::newRow("three of six") << 3 << true;
    QTest::newRow("five of six") << 5 << true;
    QTest::newRow("all six") << 6 << false;
}

void TestCellGrid::partlyDoneCellsShowABarAndTellTheirCount()
{
    QFETCH(int, done);
    QFETCH(bool, bar);
    CellGrid grid;
    grid.setRows(3);
    grid.setCols(4);
    // Rows and columns are made large enough for a bar to show up in a grab.
    grid.setRowHeights(1, 2, 600);
    grid.setColWidths(1, 3, 1200);
    grid.resize(400, 200);
    // Progress is out of 6, and the tooltip's placeholders take the count, then the total.
    grid.setProgressOf(6, QStringLiteral("%1 of %2 answers given"));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCellProgress(2, 3, done);
    QCOMPARE(grid.cellProgress(2, 3), done);
    QCoreApplication::processEvents();

    const QAbstractItemModel *model = grid.model();
    QCOMPARE(model->data(model->index(1, 2), Qt::ToolTipRole).toString(),
             QStringLiteral("%1 of 6 answers given").arg(done));
    // A cell never given progress reports 0 of 6.
    QCOMPARE(model->data(model->index(0, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("0 of 6 answers given"));
    // The cell's own look next to an untouched cell of the same column.
    const QImage shot = grid.viewport()->grab().toImage();
    const QImage cell = shot.copy(grid.visualRect(model->index(1, 2)));
    const QImage untouched = shot.copy(grid.visualRect(model->index(0, 2)));
    // A bar shows only for partly done cells: at 0 or 6 of 6 the cell looks like the untouched
    // cell above it in the same column.
    QCOMPARE(cell != untouched, bar);
    // The text and colour stay the program's.
    QCOMPARE(grid.text(2, 3), QString());
    QCOMPARE(grid.cellBackColor(2, 3), QColor(Qt::white));
}

QTEST_MAIN(TestCellGrid)
// A row written at once ends as the same row written cell by cell: counts,
// marks on the whole cells, other texts kept where the cell is not whole,
// and the texts stored.
void TestCellGrid::rowProgressIsCellByCellProgress()
{
    // Counts for grid columns 2 to 8 of row 1, out of 6; a 6 marks the cell as whole.
    const quint8 counts[] = {6, 6, 6, 3, 0, 6, 2};
    CellGrid byCell, byRow;
    for (CellGrid *grid : {&byCell, &byRow}) {
        grid->setRows(3);
        grid->setCols(10);
        grid->setProgressOf(6, QStringLiteral("%1 of %2"));
        const struct
        {
            int row, col;
            const char *text;
        } before[] = {{1, 2, "X"}, {1, 3, "old"}, {1, 4, "old"}, {2, 1, "X"}, {1, 9, "X"}};
        for (const auto &cell : before) {
            grid->setText(cell.row, cell.col, QString::fromLatin1(cell.text));
        }
    }
    for (int i = 0; i < int(std::size(counts)); ++i) {
        // Cell by cell, each count is written and X is put on each cell that reached 6; other
        // cells keep their earlier text.
        byCell.setCellProgress(1, 2 + i, counts[i]);
        if (counts[i] == 6)
            byCell.setText(1, 2 + i, QStringLiteral("X"));
    }
    // The row write gets the same row, starting column, counts, total and mark, and must end
    // identical in texts, counts and the number of stored texts.
    byRow.setRowProgress(1, 2, counts, 6, QStringLiteral("X"));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(byRow.text(r, c), byCell.text(r, c));
            QCOMPARE(byRow.cellProgress(r, c), byCell.cellProgress(r, c));
        }
    }
    QCOMPARE(byRow.storedTexts(), byCell.storedTexts());
}

#include "tst_cellgrid.moc"
