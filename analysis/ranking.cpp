#include "analysis/ranking.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace kelvra {

namespace {

// a, aa... : b, ..., z, then aa, ab...
std::string LetterName(std::size_t index)
{
    std::string name;
    ++index;
    while (index > 0) {
        --index;
        name.insert(name.begin(), static_cast<char>('a' + index % 26));
        index /= 26;
    }
    return name;
}

// Bron-Kerbosch with pivoting over at most 20 cars.
void MaximalCliques(const std::vector<std::vector<bool>> &together, const std::vector<int> &clique,
                    std::vector<int> candidates, std::vector<int> excluded,
                    std::vector<std::vector<int>> &cliques)
{
    if (candidates.empty() && excluded.empty()) {
        cliques.push_back(clique);
        return;
    }
    int pivot = !candidates.empty() ? candidates.front() : excluded.front();
    std::size_t best = 0;
    for (const std::vector<int> *set : {&candidates, &excluded})
        for (const int u : *set) {
            std::size_t links = 0;
            for (const int v : candidates)
                links += together[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] ? 1 : 0;
            if (links > best) {
                best = links;
                pivot = u;
            }
        }
    const std::vector<int> loop = candidates;
    for (const int v : loop) {
        if (together[static_cast<std::size_t>(pivot)][static_cast<std::size_t>(v)])
            continue;
        std::vector<int> nextCandidates, nextExcluded;
        for (const int u : candidates)
            if (together[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)])
                nextCandidates.push_back(u);
        for (const int u : excluded)
            if (together[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)])
                nextExcluded.push_back(u);
        std::vector<int> grown = clique;
        grown.push_back(v);
        MaximalCliques(together, grown, std::move(nextCandidates), std::move(nextExcluded),
                       cliques);
        candidates.erase(std::find(candidates.begin(), candidates.end(), v));
        excluded.push_back(v);
    }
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

    // Vertices are places in the ranking, so that letters follow it.
    const auto n = static_cast<std::size_t>(cars);
    std::vector<std::vector<bool>> together(n, std::vector<bool>(n, true));
    for (std::size_t i = 0; i < n; ++i)
        together[i][i] = false; // a car is no neighbour of itself
    for (const Comparison &pair : analysis.comparisons) {
        if (pair.decision == Decision::NoClearDifference)
            continue;
        const auto x = static_cast<std::size_t>(
            std::find(analysis.ranking.begin(), analysis.ranking.end(), pair.a) -
            analysis.ranking.begin());
        const auto y = static_cast<std::size_t>(
            std::find(analysis.ranking.begin(), analysis.ranking.end(), pair.b) -
            analysis.ranking.begin());
        together[x][y] = false;
        together[y][x] = false;
    }
    std::vector<int> all(n);
    std::iota(all.begin(), all.end(), 0);
    std::vector<std::vector<int>> cliques;
    if (n > 0)
        MaximalCliques(together, {}, all, {}, cliques);
    for (std::vector<int> &clique : cliques)
        std::sort(clique.begin(), clique.end());
    std::sort(cliques.begin(), cliques.end());
    for (CarAnalysis &car : analysis.cars)
        car.group.clear();
    for (std::size_t letter = 0; letter < cliques.size(); ++letter)
        for (const int place : cliques[letter]) {
            const int car = analysis.ranking[static_cast<std::size_t>(place)];
            analysis.cars[static_cast<std::size_t>(car - 1)].group += LetterName(letter);
        }
}

} // namespace kelvra
