#include "ui/kit/writeoutput.h"

#include "ui/kit/outputfile.h"

#include <utility>

bool writeOutputFile(const std::string &target, std::vector<std::string> suffixes,
                     const std::function<bool(QIODevice &)> &write, const QString &notDrawn,
                     QString *error)
{
    OutputFile file(target, std::move(suffixes));
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A failed write shows at the commit, which then leaves nothing behind;
    // a drawing that failed by itself must not be put in place either.
    if (!write(file)) {
        *error = file.errorString().isEmpty() ? notDrawn : file.errorString();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
