/*
 * Turns a criterion name into a translatable phrase by matching it against each fixed criterion's
 * poles joined with " - ".
 */
#include "model/criterionphrase.h"

#include "model/criteria.h"
#include "model/scoretable.h"

namespace kelvra {

Phrase CriterionPhrase(const std::string &name)
{
    for (const Criterion &criterion : kCriteria)
        if (name == std::string(criterion.leftPole) + " - " + criterion.rightPole)
            return Phrase::Joined({Phrase("Criteria", criterion.leftPole), Phrase::Verbatim(" - "),
                                   Phrase("Criteria", criterion.rightPole)});
    // A name that matches no criterion, even one that differs only in spacing, stays untranslated.
    return Phrase::Verbatim(name);
}

Phrase TotalScorePhrase()
{
    return {"ScoreTable", kTotalScoreLabel};
}

} // namespace kelvra
