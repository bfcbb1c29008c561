#pragma once

#include "model/translatable.h"

#include <array>

namespace kelvra {

// One of the six fixed criteria. On every row the value 5 lies at the pole that
// names the better quality: "upward" rows count 1..5 from the left pole,
// the others 5..1.
struct Criterion
{
    const char *leftPole;
    const char *rightPole;
    bool upward;
    float weight;
};

inline constexpr std::array<Criterion, 6> kCriteria{{
    {KELVRA_TRANSLATE_NOOP("Criteria", "Spatial Sound"),
     KELVRA_TRANSLATE_NOOP("Criteria", "Flat Sound"), false, 0.2f},
    {KELVRA_TRANSLATE_NOOP("Criteria", "Insufficient Level"),
     KELVRA_TRANSLATE_NOOP("Criteria", "Sensible Level"), true, 0.1f},
    {KELVRA_TRANSLATE_NOOP("Criteria", "Clean Treble"),
     KELVRA_TRANSLATE_NOOP("Criteria", "Sibilant Treble"), false, 0.1f},
    {KELVRA_TRANSLATE_NOOP("Criteria", "Clear Voice"),
     KELVRA_TRANSLATE_NOOP("Criteria", "Unclear Voice"), false, 0.15f},
    {KELVRA_TRANSLATE_NOOP("Criteria", "Weak or overshoot bass"),
     KELVRA_TRANSLATE_NOOP("Criteria", "Clean and powerful bass"), true, 0.25f},
    {KELVRA_TRANSLATE_NOOP("Criteria", "Pleasant sound system"),
     KELVRA_TRANSLATE_NOOP("Criteria", "Unpleasant sound system"), false, 0.2f},
}};

} // namespace kelvra
