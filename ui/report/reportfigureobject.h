#pragma once

#include <QObject>
#include <QSizeF>
#include <QTextFormat>
#include <QTextObjectInterface>

#include <functional>
#include <vector>

class QTextDocument;

// The report's figures inside the PDF's text document: each stands where
// the HTML has its image and is painted, as vectors, by its own function
// when the page it falls on is drawn. The document lays it out as one
// character of the figure's size, so it moves with the text around it.
class ReportFigureObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    static constexpr int kType = QTextFormat::UserObject + 1;

    // Puts every image of the document named as a figure (by its source) in
    // the figure's place; the handler must outlive the document's drawing.
    void install(QTextDocument &document);
    void add(const QString &name, QSizeF size, Painter paint);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;

private:
    struct Figure
    {
        QString name;
        QSizeF size;
        Painter paint;
    };
    std::vector<Figure> figures_;
};
