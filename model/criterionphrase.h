#pragma once

#include "model/phrase.h"

#include <string>

namespace kelvra {

// A criterion's name as the windows show it: for one of the six fixed
// criteria ("Spatial Sound - Flat Sound") its two poles, each translated
// under "Criteria" as the questionnaire shows them; any other name as it
// stands. The files and tables a script reads keep the English name.
Phrase CriterionPhrase(const std::string &name);

// "Total score", the last row of the scores, to be translated likewise.
Phrase TotalScorePhrase();

} // namespace kelvra
