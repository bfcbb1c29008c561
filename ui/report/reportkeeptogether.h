#pragma once

class QTextDocument;

// Breaks the pages of a document laid out in pages of its page size where a
// reader expects them: a heading never ends a page, it stays with the text
// under it (a short paragraph whole, a longer one's first lines, a figure,
// a table's heading row and first rows), and a table never starts with its
// heading row alone at a page's foot. The document is measured as laid out
// and a page break put before each block that would be stranded, then laid
// out again, until nothing moves.
void keepHeadingsWithText(QTextDocument &document);
