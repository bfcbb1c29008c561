#include "analysis/analysis.h"

#include "model/scores.h"
#include "model/session.h"
#include "model/textfields.h"

namespace kelvra {

std::vector<ListenerAnalysis> AnalyseListeners(const Session &session, const Scores &scores,
                                               double flagThreshold)
{
    const int cars = session.nCars;
    const int criteria = session.nCriteria;
    std::vector<ListenerAnalysis> listeners(
        static_cast<std::size_t>(std::max<int>(session.nSubjects, 0)));
    for (int s = 1; s <= session.nSubjects; ++s) {
        ListenerAnalysis &listener = listeners[static_cast<std::size_t>(s - 1)];
        listener.subject = s;
        const std::string_view name =
            WithoutBlanksAround(session.subjName[static_cast<std::size_t>(s)]);
        const std::string_view surname =
            WithoutBlanksAround(session.subjSurname[static_cast<std::size_t>(s)]);
        listener.name = std::string(name);
        if (!name.empty() && !surname.empty())
            listener.name += ' ';
        listener.name += surname;
        listener.weights.resize(static_cast<std::size_t>(cars));
        double sum = 0.0;
        int weighted = 0;
        for (int c = 1; c <= cars; ++c) {
            // The scoring gives a weight only where one of the criteria it
            // compares with the overall judgement was answered.
            bool compared = false;
            bool complete = criteria > 0;
            for (int k = 1; k <= criteria; ++k) {
                const bool counts = session.answers(s, c, k) > 0;
                compared = compared || (counts && k < criteria);
                complete = complete && session.answers(s, c, k) != 0;
            }
            listener.completeCells += complete ? 1 : 0;
            if (!compared)
                continue;
            const double w = static_cast<double>(scores.consistencyWeight(s, c));
            listener.weights[static_cast<std::size_t>(c - 1)] = w;
            sum += w;
            ++weighted;
        }
        if (weighted > 0) {
            listener.meanWeight = sum / weighted;
            listener.flagged = *listener.meanWeight < flagThreshold;
        }
    }
    return listeners;
}

std::vector<bool> FlaggedListeners(const std::vector<ListenerAnalysis> &listeners)
{
    std::vector<bool> flagged(listeners.size());
    for (std::size_t i = 0; i < listeners.size(); ++i)
        flagged[i] = listeners[i].flagged;
    return flagged;
}

} // namespace kelvra
