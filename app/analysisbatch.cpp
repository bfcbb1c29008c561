/*
 * Three command-line forms share one run: it loads the response file, reports a load failure to
 * err with exit status 1, computes the scores, then prints one form. The listeners' form streams
 * its rows through WriteListenerRows, whose callback drives ForEachListener with the flag
 * threshold. The other two forms call Analyse with listeners turned off, and only the scores form
 * limits it to the cars.
 */
#include "app/analysisbatch.h"

#include "analysis/analysis.h"
#include "analysis/analysistable.h"
#include "app/batch.h"
#include "model/scoring.h"
#include "model/session.h"

#include <algorithm>
#include <functional>

namespace kelvra {

namespace {

enum class Form { Scores, Comparisons, Listeners };

int Run(Form form, const std::string &fileName, TableFormat format, std::ostream &out,
        std::ostream &err)
{
    Session session;
    std::string error, notice;
    if (!LoadForOutput(fileName, session, error, notice)) {
        err << "kelvra: " << error << '\n';
        return 1;
    }
    // A notice about odd answers does not stop the run; it goes to err while the results go to
    // out.
    if (!notice.empty())
        err << "kelvra: " << fileName << ": " << notice << '\n';
    const Scores scores = ComputeScores(session);
    // Each form computes what it prints: the score table the cars' figures
    // alone, the comparisons no listeners' table, the listeners' table no
    // interval nor comparison at all, one listener at a time as it is written.
    if (form == Form::Listeners) {
        const double threshold = AnalysisOptions::kFlagThreshold;
        // The clamp at 0 keeps a negative car count from wrapping to a huge size_t.
        WriteListenerRows(out, static_cast<std::size_t>(std::max<int>(session.nCars(), 0)),
                          threshold, format,
                          [&](const std::function<void(const ListenerAnalysis &)> &take) {
                              ForEachListener(session, scores, threshold, take);
                          });
    } else {
        AnalysisOptions options;
        options.carsOnly = form == Form::Scores;
        options.withListeners = false;
        const Analysis analysis = Analyse(session, scores, options);
        if (form == Form::Scores)
            WriteScoreTableWithIntervals(out, MakeScoreTable(session, scores), analysis, format);
        else
            WriteComparisons(out, analysis, format);
    }
    // Flushing first makes buffered write failures show in the stream's state before it is tested.
    out.flush();
    if (out)
        return 0;
    err << "kelvra: the output could not be written\n";
    return 1;
}

} // namespace

int RunScoresWithIntervals(const std::string &fileName, TableFormat format, std::ostream &out,
                           std::ostream &err)
{
    return Run(Form::Scores, fileName, format, out, err);
}

int RunComparisons(const std::string &fileName, TableFormat format, std::ostream &out,
                   std::ostream &err)
{
    return Run(Form::Comparisons, fileName, format, out, err);
}

int RunListeners(const std::string &fileName, TableFormat format, std::ostream &out,
                 std::ostream &err)
{
    return Run(Form::Listeners, fileName, format, out, err);
}

} // namespace kelvra
