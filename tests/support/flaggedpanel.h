#pragma once

// A panel of listeners for the results window's tests.

#include "model/session.h"
#include "tests/support/sessionbuilder.h"

#include <algorithm>
#include <random>
#include <string>

// Listeners who agree on the cars, each hearing them a little differently;
// listener 1 answers the overall judgement against the other criteria, and
// the same for every car, so it alone is flagged.
inline kelvra::Session flaggedPanel(int cars, int subjects)
{
    kelvra::Session session;
    kelvra::SessionSetup setup;
    setup.subjects = std::to_string(subjects);
    setup.cars = std::to_string(cars);
    kelvra::SessionBuilder build(session);
    build.begin(setup);
    std::mt19937 generator(17);
    std::discrete_distribution<int> shift({1, 3, 1}); // -1, 0 or +1 on the value
    // Criteria 2 and 5 tick the box of the value, the others 6 minus it.
    auto box = [](int k, int value) { return std::int16_t(k == 2 || k == 5 ? value : 6 - value); };
    for (int c = 1; c <= cars; ++c)
        build.carName(c, "Test car " + std::to_string(c));
    for (int s = 1; s <= subjects; ++s)
        for (int c = 1; c <= cars; ++c) {
            const int quality = 2 + c % 3;
            int sum = 0;
            for (int k = 1; k <= 5; ++k) {
                const int value = std::clamp(quality + shift(generator) - 1, 1, 5);
                sum += value;
                build.answer(s, c, k, box(k, value));
            }
            build.answer(s, c, 6, box(6, (sum + 2) / 5));
        }
    for (int c = 1; c <= cars; ++c) {
        for (int k = 1; k <= 5; ++k)
            build.answer(1, c, k, (k == 2 || k == 5) ? 5 : 1);
        build.answer(1, c, 6, 5);
    }
    return session;
}
