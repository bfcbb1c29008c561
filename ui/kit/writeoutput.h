#pragma once

// The one way a file the program hands over (a report, a printed page) is
// written: through an OutputFile, whole or not at all, with the reason for
// any failure in words the operator is shown.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QIODevice;

// Opens an OutputFile on target (the name as the system spells it,
// QFile::encodeName) for one of the suffixes, lets write put the contents
// on it and puts the whole file in place. write returns false when its
// drawing failed by itself. On failure nothing is left at the target and
// error holds the reason: the system's for a refused name or a failed
// write, else notDrawn.
bool writeOutputFile(const std::string &target, std::vector<std::string> suffixes,
                     const std::function<bool(QIODevice &)> &write, const QString &notDrawn,
                     QString *error);
