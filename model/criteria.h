#pragma once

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
    {"Spatial Sound", "Flat Sound", false, 0.2f},
    {"Insufficient Level", "Sensible Level", true, 0.1f},
    {"Clean Treble", "Sibilant Treble", false, 0.1f},
    {"Clear Voice", "Unclear Voice", false, 0.15f},
    {"Weak or overshoot bass", "Clean and powerful bass", true, 0.25f},
    {"Pleasant sound system", "Unpleasant sound system", false, 0.2f},
}};

} // namespace kelvra
