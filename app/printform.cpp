#include "app/printform.h"

#include "app/analysisbatch.h"
#include "app/batch.h"

#include <iostream>

namespace kelvra {

int RunPrintForm(PrintForm form, const std::string &fileName, TableFormat format)
{
    // Large blocks go straight to the descriptor; nothing else writes to
    // standard output meanwhile.
    std::ios::sync_with_stdio(false);
    switch (form) {
    case PrintForm::Scores:
        return RunScoresWithIntervals(fileName, format, std::cout, std::cerr);
    case PrintForm::Comparisons:
        return RunComparisons(fileName, format, std::cout, std::cerr);
    case PrintForm::Listeners:
        return RunListeners(fileName, format, std::cout, std::cerr);
    case PrintForm::Export:
        break;
    }
    return RunExport(fileName, std::cout, std::cerr);
}

} // namespace kelvra
