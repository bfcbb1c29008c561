#include "analysis/ranking.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

namespace kelvra {

namespace {

} // namespace

std::string LetterName(std::size_t index)
{
    if (index < 26)
        return std::string(1, static_cast<char>('a' + index));
    if (index < 52)
        return std::string(1, static_cast<char>('A' + (index - 26)));
    std::string name(1, '_');
    name += std::to_string(index + 1);
    return name;
}

namespace {

// A set of places in the ranking, one bit each (at most 20 cars).
using Places = std::uint32_t;

bool Has(Places set, std::size_t place)
{
    return ((set >> place) & 1U) != 0;
}

// Insert-absorb: start from one letter for every car with data; for each
// pair found different, a letter holding both splits in two, one without
// each car, and a letter inside another is absorbed by it. What remains
// are the largest sets of cars no two of which differ.
std::vector<Places> InsertAbsorb(Places all,
                                 const std::vector<std::pair<std::size_t, std::size_t>> &apart)
{
    std::vector<Places> letters{all};
    for (const auto &[x, y] : apart) {
        std::vector<Places> next;
        for (const Places letter : letters) {
            if (Has(letter, x) && Has(letter, y)) {
                next.push_back(letter & ~(Places{1} << x));
                next.push_back(letter & ~(Places{1} << y));
            } else {
                next.push_back(letter);
            }
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        letters.clear();
        for (const Places letter : next) {
            const bool inside = std::any_of(next.begin(), next.end(), [&](Places other) {
                return other != letter && (letter & other) == letter;
            });
            if (!inside && letter != 0)
                letters.push_back(letter);
        }
    }
    return letters;
}

// The fewest of those letters this finds that still give every two cars
// not found different a letter in common (and every car one): the letter
// covering most pairs not yet covered first, greedily.
std::vector<Places> FewestLetters(const std::vector<Places> &letters, std::size_t places,
                                  const std::vector<std::vector<bool>> &together)
{
    std::vector<std::vector<bool>> covered(places, std::vector<bool>(places, false));
    Places carsCovered = 0;
    auto gain = [&](Places letter) {
        std::size_t pairs = 0;
        for (std::size_t x = 0; x < places; ++x)
            for (std::size_t y = x + 1; y < places; ++y)
                pairs +=
                    Has(letter, x) && Has(letter, y) && together[x][y] && !covered[x][y] ? 1 : 0;
        // A car with no letter yet counts as a pair to cover.
        for (std::size_t x = 0; x < places; ++x)
            pairs += Has(letter, x) && !Has(carsCovered, x) ? 1 : 0;
        return pairs;
    };
    std::vector<Places> chosen;
    std::vector<bool> used(letters.size(), false);
    for (;;) {
        std::size_t best = letters.size();
        std::size_t bestGain = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (used[i])
                continue;
            const std::size_t g = gain(letters[i]);
            if (g > bestGain) {
                bestGain = g;
                best = i;
            }
        }
        if (best == letters.size())
            break;
        used[best] = true;
        chosen.push_back(letters[best]);
        carsCovered |= letters[best];
        for (std::size_t x = 0; x < places; ++x)
            for (std::size_t y = x + 1; y < places; ++y)
                if (Has(letters[best], x) && Has(letters[best], y))
                    covered[x][y] = true;
    }
    return chosen;
}

} // namespace

std::vector<double> HolmAdjusted(const std::vector<double> &p)
{
    const std::size_t m = p.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return p[x] < p[y]; });
    std::vector<double> adjusted(m, 1.0);
    double running = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double scaled = std::min(1.0, static_cast<double>(m - i) * p[order[i]]);
        running = std::max(running, scaled);
        adjusted[order[i]] = running;
    }
    return adjusted;
}

void RankAndGroup(Analysis &analysis)
{
    const auto cars = static_cast<int>(analysis.cars.size());
    analysis.ranking.resize(static_cast<std::size_t>(cars));
    std::iota(analysis.ranking.begin(), analysis.ranking.end(), 1);
    auto totalOf = [&](int car) {
        return analysis.cars[static_cast<std::size_t>(car - 1)].total.value;
    };
    std::stable_sort(analysis.ranking.begin(), analysis.ranking.end(),
                     [&](int x, int y) { return totalOf(x) > totalOf(y); });
    for (int place = 0; place < cars; ++place) {
        const int car = analysis.ranking[static_cast<std::size_t>(place)];
        int rank = place + 1;
        if (place > 0 &&
            totalOf(analysis.ranking[static_cast<std::size_t>(place - 1)]) == totalOf(car))
            rank = analysis
                       .cars[static_cast<std::size_t>(
                           analysis.ranking[static_cast<std::size_t>(place - 1)] - 1)]
                       .rank;
        analysis.cars[static_cast<std::size_t>(car - 1)].rank = rank;
    }

    // Places in the ranking, so that letters follow it; the cars without
    // data take no letter.
    const auto n = static_cast<std::size_t>(cars);
    auto placeOf = [&](int car) {
        return static_cast<std::size_t>(
            std::find(analysis.ranking.begin(), analysis.ranking.end(), car) -
            analysis.ranking.begin());
    };
    Places all = 0;
    for (std::size_t place = 0; place < n; ++place)
        if (!analysis.cars[static_cast<std::size_t>(analysis.ranking[place] - 1)].noData)
            all |= Places{1} << place;
    std::vector<std::vector<bool>> together(n, std::vector<bool>(n, true));
    std::vector<std::pair<std::size_t, std::size_t>> apart;
    for (const Comparison &pair : analysis.comparisons) {
        if (!pair.compared || pair.decision == Decision::NoClearDifference)
            continue;
        const std::size_t x = placeOf(pair.a);
        const std::size_t y = placeOf(pair.b);
        together[x][y] = together[y][x] = false;
        apart.emplace_back(std::min(x, y), std::max(x, y));
    }
    for (std::size_t x = 0; x < n; ++x)
        for (std::size_t y = 0; y < n; ++y)
            together[x][y] = together[x][y] && Has(all, x) && Has(all, y);
    std::sort(apart.begin(), apart.end());
    std::vector<Places> letters;
    if (all != 0)
        letters = FewestLetters(InsertAbsorb(all, apart), n, together);
    // Lettered in the order of their best car, then their next.
    auto ordered = [](Places x, Places y) {
        const Places differ = x ^ y;
        const Places lowest = differ & (~differ + 1);
        return (x & lowest) != 0;
    };
    std::sort(letters.begin(), letters.end(), ordered);
    for (CarAnalysis &car : analysis.cars)
        car.group.clear();
    for (std::size_t place = 0; place < n; ++place) {
        const int car = analysis.ranking[place];
        std::string &group = analysis.cars[static_cast<std::size_t>(car - 1)].group;
        for (std::size_t letter = 0; letter < letters.size(); ++letter)
            if (Has(letters[letter], place))
                group += LetterName(letter);
    }
}

} // namespace kelvra
