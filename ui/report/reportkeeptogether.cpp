#include "ui/report/reportkeeptogether.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace {

// A paragraph of up to this many lines goes whole with its heading; of a
// longer one, its first lines.
constexpr int kWholeParagraphLines = 6;
constexpr int kFirstLines = 2;
// The rows of a table under its heading row kept with it.
constexpr int kFirstRows = 2;

class Pages
{
public:
    explicit Pages(QTextDocument &document)
        : document_(document), layout_(*document.documentLayout()),
          height_(document.pageSize().height())
    {
    }

    int pageOfTop(qreal y) const { return int(std::floor(y / height_)); }
    // A bottom that lies on a page's end belongs to that page.
    int pageOfBottom(qreal y) const { return int(std::floor((y - 0.5) / height_)); }

    QRectF rect(const QTextBlock &block) const { return layout_.blockBoundingRect(block); }

    qreal bottomOfLines(const QTextBlock &block, int lines) const
    {
        const QTextLayout *text = block.layout();
        const QRectF whole = rect(block);
        if (!text || text->lineCount() <= lines)
            return whole.bottom();
        const QTextLine line = text->lineAt(lines - 1);
        return whole.top() + line.rect().bottom();
    }

    // The bottom of a table's first rows under its heading.
    qreal bottomOfRows(QTextTable *table, int rows) const
    {
        const int headerRows = table->format().headerRowCount();
        const int last = std::min(table->rows(), headerRows + rows) - 1;
        qreal bottom = 0;
        for (int row = 0; row <= last; ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.isValid())
                    bottom =
                        std::max(bottom, rect(document_.findBlock(cell.lastPosition())).bottom());
            }
        return bottom;
    }

    // Where the text a heading must stay with ends: the next paragraphs up
    // to the first table or figure, or their first lines, and that table's
    // first rows.
    qreal endOfKeep(const QTextBlock &heading) const
    {
        qreal end = rect(heading).bottom();
        for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
            if (QTextTable *table = QTextCursor(block).currentTable())
                return std::max(end, bottomOfRows(table, kFirstRows));
            if (block.blockFormat().headingLevel() > 0) {
                end = std::max(end, rect(block).bottom());
                continue;
            }
            const QTextLayout *text = block.layout();
            const int lines = text ? text->lineCount() : 0;
            if (lines == 0)
                continue;
            if (lines > kWholeParagraphLines)
                return std::max(end, bottomOfLines(block, kFirstLines));
            end = std::max(end, rect(block).bottom());
            // A short paragraph and a figure: the next block may be the
            // table or the text it introduces.
            const QTextBlock next = block.next();
            if (!next.isValid() || next.blockFormat().headingLevel() > 0)
                return end;
            if (!QTextCursor(next).currentTable() && next.layout() &&
                next.layout()->lineCount() > kWholeParagraphLines)
                return end;
        }
        return end;
    }

private:
    QTextDocument &document_;
    QAbstractTextDocumentLayout &layout_;
    qreal height_;
};

bool breaksBefore(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The first heading or table stranded at a page's foot, given a page break
// before it; false when there is none.
bool breakOneStranded(QTextDocument &document)
{
    // The layout runs ahead lazily; what is measured must be laid out.
    document.documentLayout()->documentSize();
    const Pages pages(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable()) {
            // Only at a table's first block, and not where a heading above
            // already keeps it.
            if (table->cellAt(0, 0).firstPosition() != block.position())
                continue;
            QTextTableFormat format = table->format();
            if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const int top = pages.pageOfTop(pages.rect(block).top());
            if (pages.pageOfBottom(pages.bottomOfRows(table, 1)) == top)
                continue;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
            return true;
        }
        if (block.blockFormat().headingLevel() < 2 || breaksBefore(block))
            continue;
        const int top = pages.pageOfTop(pages.rect(block).top());
        if (top == 0 && pages.rect(block).top() <= 0)
            continue;
        if (pages.pageOfBottom(pages.endOfKeep(block)) == top)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        return true;
    }
    return false;
}

} // namespace

void keepHeadingsWithText(QTextDocument &document)
{
    if (document.pageSize().height() <= 0)
        return;
    // Each pass moves one heading or table to the next page, and only
    // forward, so the passes end; the bound only guards against a block
    // taller than a page, which no break can keep whole.
    const int most = document.blockCount();
    for (int pass = 0; pass < most && breakOneStranded(document); ++pass) {
    }
}
