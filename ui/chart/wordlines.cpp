/*
 * Greedy word wrap: each line takes words, split at spaces, while the caller's fits accepts the
 * longer line.
 */
#include "ui/chart/wordlines.h"

QStringList wordLines(const QString &text, const std::function<bool(const QString &)> &fits)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // An empty line takes any word unchecked, so a word too wide alone still gets a line of
        // its own.
        if (!line.isEmpty() && !fits(longer)) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}
