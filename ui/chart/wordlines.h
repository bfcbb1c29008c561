#pragma once

#include <QStringList>

#include <functional>

// The words of a label (split at spaces) in as few lines as fit: a line
// takes the next word while fits says the longer line still fits, and a
// word that does not fit alone gets a line of its own. The caller measures,
// so the chart's whole pixels and the heat map's fractional ones each wrap
// as they always have.
QStringList wordLines(const QString &text, const std::function<bool(const QString &)> &fits);
