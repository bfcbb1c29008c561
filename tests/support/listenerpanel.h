#pragma once

// Panels of listeners for the results window's tests: listeners who agree
// on the cars, each hearing them a little differently, answer by answer
// through SessionBuilder, the same panel for the same shape every run.

#include "model/session.h"
#include "tests/support/sessionbuilder.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

struct PanelShape
{
    std::string carName = "Test car "; // each car's name, followed by its number
    std::uint32_t seed = 17;           // of the listeners' differences
    // The value (1 to 5) car c of cars is heard at before each listener's
    // own difference.
    int (*quality)(int c, int cars) = [](int c, int) { return 2 + c % 3; };
    // Listener 1 answers the overall judgement against the other criteria,
    // and the same for every car, so it alone is flagged.
    bool flagFirst = false;
};

inline kelvra::Session listenerPanel(int cars, int subjects, const PanelShape &shape = {})
{
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = std::to_string(subjects);
    setup.cars = std::to_string(cars);
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    std::mt19937 generator(shape.seed);
    std::discrete_distribution<int> shift({1, 3, 1}); // -1, 0 or +1 on the value
    // Criteria 2 and 5 tick the box of the value, the others 6 minus it.
    auto box = [](int k, int value) { return std::int16_t(k == 2 || k == 5 ? value : 6 - value); };
    for (int c = 1; c <= cars; ++c)
        build.carName(c, shape.carName + std::to_string(c));
    for (int s = 1; s <= subjects; ++s)
        for (int c = 1; c <= cars; ++c) {
            const int quality = shape.quality(c, cars);
            int sum = 0;
            for (int k = 1; k <= 5; ++k) {
                const int value = std::clamp(quality + shift(generator) - 1, 1, 5);
                sum += value;
                build.answer(s, c, k, box(k, value));
            }
            build.answer(s, c, 6, box(6, (sum + 2) / 5));
        }
    if (shape.flagFirst)
        for (int c = 1; c <= cars; ++c) {
            for (int k = 1; k <= 5; ++k)
                build.answer(1, c, k, (k == 2 || k == 5) ? 5 : 1);
            build.answer(1, c, 6, 5);
        }
    return session;
}

// The panel the analysis's views are tested on: listener 1 alone flagged.
inline kelvra::Session flaggedPanel(int cars, int subjects)
{
    return listenerPanel(cars, subjects, {.flagFirst = true});
}
