/*
 * Swaps named images in a text document for custom objects that a registered function paints. add
 * collects the figures, and install registers this object as the handler for kType and rewrites
 * each matching image character. The layout then calls intrinsicSize to size each object and
 * drawObject to paint it, both using the figure index stored in the object's character format. add
 * must come before install, since install only matches names already added.
 */
#include "ui/report/reportfigureobject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace {

// Character format property carrying the figure's index into figures_; intrinsicSize and
// drawObject read it back.
constexpr int kFigureProperty = QTextFormat::UserProperty + 1;

} // namespace

void ReportFigureObject::add(const QString &name, QSizeF size, Painter paint)
{
    figures_.push_back({name, size, std::move(paint)});
}

void ReportFigureObject::install(QTextDocument &document)
{
    document.documentLayout()->registerHandler(kType, this);
    // Where each figure's image stands, found first and replaced from the
    // end, so that no replacement moves a place still to be visited.
    std::vector<std::pair<int, int>> places; // position, figure
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            // A figure is matched by its image name, which is the HTML image's source.
            for (std::size_t f = 0; f < figures_.size(); ++f)
                if (figures_[f].name == name)
                    places.emplace_back(fragment.position(), int(f));
        }
    std::sort(places.begin(), places.end(), std::greater<>());
    for (const auto &[position, figure] : places) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        // Selects exactly the one image character, so insertText replaces it rather than inserting
        // beside it.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setObjectType(kType);
        format.setProperty(kFigureProperty, figure);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
}

QSizeF ReportFigureObject::intrinsicSize(QTextDocument * /*document*/, int /*positionInDocument*/,
                                         const QTextFormat &format)
{
    const int figure = format.intProperty(kFigureProperty);
    // An index outside figures_ gets an empty size, so the object takes no room in the layout.
    return figure >= 0 && std::size_t(figure) < figures_.size() ? figures_[std::size_t(figure)].size
                                                                : QSizeF();
}

void ReportFigureObject::drawObject(QPainter *painter, const QRectF &rect,
                                    QTextDocument * /*document*/, int /*positionInDocument*/,
                                    const QTextFormat &format)
{
    const int figure = format.intProperty(kFigureProperty);
    // An index outside figures_ paints nothing, in line with its empty size.
    if (figure >= 0 && std::size_t(figure) < figures_.size())
        figures_[std::size_t(figure)].paint(*painter, rect);
}
