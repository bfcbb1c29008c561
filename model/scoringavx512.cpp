#include "model/scoringpaths.h"
#include "model/session.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The scoring with sixteen cars in the lanes of one AVX-512 vector. Every
// lane performs exactly the single float operations of ComputeScoresPortable
// for its car, in the same order and grouping: masked additions leave a sum
// as it was where an answer does not count, as the portable selection does.
// Products and sums are separate instructions (the core is compiled without
// contraction, and only plain multiplications, additions, subtractions and
// divisions are used), so no step is ever fused into one rounding.
//
// What makes it fast is building the values: a subject's answers for up to
// sixteen cars (7 slots each, side by side) are loaded as four vectors of
// words, each criterion's answers of all the cars picked out with word
// permutes, and their values looked up in a table held in registers, where
// the portable path looks up every answer on its own. Cars never mix, so
// each group of sixteen takes a block of subjects with its running sums in
// registers, and the groups take each block in turn while its answers are
// in the cache.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// GCC 12 takes the deliberately undefined inputs inside some intrinsics
// for uninitialised variables.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#define KELVRA_AVX512_PATH 1
#define KELVRA_AVX512 __attribute__((target("avx512f,avx512bw")))
#else
#define KELVRA_AVX512_PATH 0
#endif

namespace kelvra {

#if KELVRA_AVX512_PATH

namespace {

constexpr int kCriteria = 6;
constexpr int kSlots = kCriteria + 1; // a car's answers: slot 0 unused, then the criteria
constexpr int kGroup = 16;            // cars in a vector
constexpr int kWords = 32;            // answers in a vector
constexpr int kLoads = 4;             // vectors holding sixteen cars' answers (112 words)
// The last car whose criteria all lie in the first two of them.
constexpr int kLastLowCar = (2 * kWords - 1) / kSlots - 1;
// Value table entries per criterion: answers 0 (does not count) and 1 to 5,
// then 6 for every answer above 5, which has value 0.
constexpr int kTableStride = 8;
constexpr int kClampedMax = 6;
// Subjects whose answers (280 bytes each at 20 cars) stay in the cache
// while each group of cars takes them.
constexpr int kBlock = 256;
// How many subjects ahead the answers are asked for, and in what steps.
constexpr int kAhead = 12;
constexpr int kCacheLine = 64;

// The running sums of a group of cars, lane by lane.
struct GroupSums
{
    float total[kGroup];
    float totalWeight[kGroup];
    float score[kSlots][kGroup];
    float scoreWeight[kSlots][kGroup];
};

// Whether the session has the shape the vectors handle. The value tables
// hold answers 0 to 5 of each criterion and one 0 for every answer above 5,
// so rows 6 to 20 of scaleValue must hold 0 (they always do).
bool SessionFits(const Session &session)
{
    if (session.nCriteria() != kCriteria || session.nCars() < 1 ||
        session.nCars() > Session::kMaxCars || session.nSubjects() < 1)
        return false;
    if (session.nCars() > 1 && session.cellAnswers(1, 2) - session.cellAnswers(1, 1) != kSlots)
        return false;
    for (int k = 1; k <= kCriteria; ++k) {
        // The portable path tells answers that count by a value of 0 or
        // above; so does this one, by the answer itself.
        for (int a = 1; a <= 5; ++a)
            if (!(session.scaleValue(a, k) >= 0.0f))
                return false;
        for (int a = 6; a < Session::kFixedSlots; ++a) {
            std::uint32_t bits = 0;
            std::memcpy(
                &bits,
                &session.scaleValues()[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)],
                sizeof bits);
            if (bits != 0)
                return false;
        }
    }
    return true;
}

// Subjects firstSubject to lastSubject added to the sums of cars
// firstCar + 1 to firstCar + cars (at most sixteen), and their consistency
// weights for those cars.
KELVRA_AVX512 void ScoreGroup(const Session &session, int firstCar, int cars, int firstSubject,
                              int lastSubject, GroupSums &sums, float *consistency)
{
    // Word j of a criteria pair's vector is car j % 16 on criterion
    // 2p + 1 + j / 16; cars up to kLastLowCar come from the first two
    // loaded vectors, the others from the last two.
    alignas(64) std::int16_t low[3][kWords];
    alignas(64) std::int16_t high[3][kWords];
    alignas(64) std::int16_t offset[3][kWords];
    for (int p = 0; p < 3; ++p)
        for (int j = 0; j < kWords; ++j) {
            const int k = 2 * p + 1 + j / kGroup;
            const int c = j % kGroup;
            const int word = kSlots * c + k;
            low[p][j] = static_cast<std::int16_t>(c <= kLastLowCar ? word : 0);
            high[p][j] = static_cast<std::int16_t>(c > kLastLowCar ? word - 2 * kWords : 0);
            // Criteria 1 to 4 share one 32-entry table, 5 and 6 another.
            offset[p][j] = static_cast<std::int16_t>(kTableStride * ((k - 1) % 4));
        }
    constexpr __mmask32 kHighCars = 0xFE00FE00u;
    static_assert(kLastLowCar == 8, "cars 9 to 15 are the words kHighCars picks");

    alignas(64) float table[2][2 * kGroup] = {};
    for (int k = 1; k <= kCriteria; ++k)
        for (int a = 1; a <= 5; ++a)
            table[(k - 1) / 4][kTableStride * ((k - 1) % 4) + a] = session.scaleValue(a, k);

    const int words = cars * kSlots;
    __mmask32 load[kLoads];
    for (int i = 0; i < kLoads; ++i) {
        const int n = std::clamp(words - i * kWords, 0, kWords);
        load[i] = n == kWords ? ~__mmask32{0} : static_cast<__mmask32>((1u << n) - 1u);
    }
    const auto lanes = static_cast<__mmask16>((1u << cars) - 1u);

    const __m512i low0 = _mm512_load_si512(low[0]);
    const __m512i low1 = _mm512_load_si512(low[1]);
    const __m512i low2 = _mm512_load_si512(low[2]);
    const __m512i high0 = _mm512_load_si512(high[0]);
    const __m512i high1 = _mm512_load_si512(high[1]);
    const __m512i high2 = _mm512_load_si512(high[2]);
    const __m512i offset0 = _mm512_load_si512(offset[0]);
    const __m512i offset1 = _mm512_load_si512(offset[1]);
    const __m512i offset2 = _mm512_load_si512(offset[2]);
    const __m512 tableA0 = _mm512_load_ps(table[0]);
    const __m512 tableA1 = _mm512_load_ps(table[0] + kGroup);
    const __m512 tableB = _mm512_load_ps(table[1]);
    const __m512i noAnswer = _mm512_setzero_si512();
    const __m512i clampedMax = _mm512_set1_epi16(kClampedMax);
    const __m512 zero = _mm512_setzero_ps();
    const __m512 five = _mm512_set1_ps(5.0f);
    __m512 cw[kSlots];
#pragma GCC unroll 8
    for (int k = 1; k <= kCriteria; ++k)
        cw[k] = _mm512_set1_ps(session.criterionWeight(k));

    __m512 total = _mm512_loadu_ps(sums.total);
    __m512 totalWeight = _mm512_loadu_ps(sums.totalWeight);
    __m512 score[kSlots];
    __m512 scoreWeight[kSlots];
#pragma GCC unroll 8
    for (int k = 1; k <= kCriteria; ++k) {
        score[k] = _mm512_loadu_ps(sums.score[k]);
        scoreWeight[k] = _mm512_loadu_ps(sums.scoreWeight[k]);
    }

    const int nCars = session.nCars();
    const int nSubjects = session.nSubjects();
    // The first group asks for the answers of a subject further on ahead
    // of need: a vector of cars waits for memory far longer than it
    // computes. The other groups find them in the cache.
    const int prefetchBytes = firstCar == 0 ? nCars * kSlots * int{sizeof(std::int16_t)} : 0;
    for (int s = firstSubject; s <= lastSubject; ++s) {
        const char *ahead =
            reinterpret_cast<const char *>(session.cellAnswers(std::min(s + kAhead, nSubjects), 1));
        for (int byte = 0; byte < prefetchBytes; byte += kCacheLine)
            _mm_prefetch(ahead + byte, _MM_HINT_T0);
        if (prefetchBytes > 0) // the row need not start on a line
            _mm_prefetch(ahead + prefetchBytes - 1, _MM_HINT_T0);
        const std::int16_t *row = session.cellAnswers(s, firstCar + 1);
        const __m512i r0 = _mm512_maskz_loadu_epi16(load[0], row);
        const __m512i r1 = _mm512_maskz_loadu_epi16(load[1], row + kWords);
        const __m512i r2 = _mm512_maskz_loadu_epi16(load[2], row + 2 * kWords);
        const __m512i r3 = _mm512_maskz_loadu_epi16(load[3], row + 3 * kWords);

        // Per criterion: which answers count, and their values.
        __m512 v[kSlots];
        __mmask16 counts[kSlots];
        const __m512i pairLow[3] = {low0, low1, low2};
        const __m512i pairHigh[3] = {high0, high1, high2};
        const __m512i pairOffset[3] = {offset0, offset1, offset2};
#pragma GCC unroll 8
        for (int p = 0; p < 3; ++p) {
            const __m512i answers =
                _mm512_mask_blend_epi16(kHighCars, _mm512_permutex2var_epi16(r0, pairLow[p], r1),
                                        _mm512_permutex2var_epi16(r2, pairHigh[p], r3));
            const __mmask32 counted = _mm512_cmpgt_epi16_mask(answers, noAnswer);
            counts[2 * p + 1] = static_cast<__mmask16>(counted);
            counts[2 * p + 2] = static_cast<__mmask16>(counted >> kGroup);
            const __m512i clamped =
                _mm512_min_epi16(_mm512_max_epi16(answers, noAnswer), clampedMax);
            // Answers that do not count read 0: the last criterion's value
            // is 0 when it is unanswered, and other criteria mask them out.
            const __m512i index = _mm512_add_epi16(clamped, pairOffset[p]);
            const __m512i first = _mm512_cvtepu16_epi32(_mm512_castsi512_si256(index));
            const __m512i second = _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(index, 1));
            if (p < 2) {
                v[2 * p + 1] = _mm512_permutex2var_ps(tableA0, first, tableA1);
                v[2 * p + 2] = _mm512_permutex2var_ps(tableA0, second, tableA1);
            } else {
                v[2 * p + 1] = _mm512_permutexvar_ps(first, tableB);
                v[2 * p + 2] = _mm512_permutexvar_ps(second, tableB);
            }
        }

        // The consistency weight: criteria 1 to 5 against the last.
        __m512 weighted[kSlots];
        __m512 weightedSum = zero;
        __m512 weightSum = zero;
#pragma GCC unroll 8
        for (int k = 1; k <= kCriteria; ++k)
            weighted[k] = _mm512_mul_ps(v[k], cw[k]);
#pragma GCC unroll 8
        for (int k = 1; k < kCriteria; ++k) {
            weightedSum = _mm512_mask_add_ps(weightedSum, counts[k], weightedSum, weighted[k]);
            weightSum = _mm512_mask_add_ps(weightSum, counts[k], weightSum, cw[k]);
        }
        const __mmask16 anyCounted = _mm512_cmp_ps_mask(weightSum, zero, _CMP_GT_OQ);
        const __m512 mean = _mm512_maskz_div_ps(anyCounted, weightedSum, weightSum);
        const __m512 difference = _mm512_sub_ps(mean, v[kCriteria]);
        const __m512 distance = _mm512_abs_ps(difference);
        const __m512 w = _mm512_maskz_sub_ps(anyCounted, five, distance);
        _mm512_mask_storeu_ps(consistency + static_cast<std::size_t>(s - 1) * nCars + firstCar,
                              lanes, w);

#pragma GCC unroll 8
        for (int k = 1; k <= kCriteria; ++k) {
            const __m512 totalTerm = _mm512_mul_ps(weighted[k], w);
            total = _mm512_mask_add_ps(total, counts[k], total, totalTerm);
            const __m512 weightTerm = _mm512_mul_ps(w, cw[k]);
            totalWeight = _mm512_mask_add_ps(totalWeight, counts[k], totalWeight, weightTerm);
            const __m512 scoreTerm = _mm512_mul_ps(v[k], w);
            score[k] = _mm512_mask_add_ps(score[k], counts[k], score[k], scoreTerm);
            scoreWeight[k] = _mm512_mask_add_ps(scoreWeight[k], counts[k], scoreWeight[k], w);
        }
    }

    _mm512_storeu_ps(sums.total, total);
    _mm512_storeu_ps(sums.totalWeight, totalWeight);
    for (int k = 1; k <= kCriteria; ++k) {
        _mm512_storeu_ps(sums.score[k], score[k]);
        _mm512_storeu_ps(sums.scoreWeight[k], scoreWeight[k]);
    }
}

} // namespace

bool Avx512Available()
{
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    }();
    return available;
}

bool ComputeScoresAvx512(const Session &session, Scores &scores)
{
    if (!Avx512Available() || !SessionFits(session))
        return false;
    scores = EmptyScores(session);
    const int nCars = scores.cars;
    const int nSubjects = scores.subjects;
    GroupSums groups[(Session::kMaxCars + kGroup - 1) / kGroup] = {};
    // The groups take a block of subjects in turn, so that the answers
    // come from memory once and from the cache for the other groups.
    for (int firstSubject = 1; firstSubject <= nSubjects; firstSubject += kBlock) {
        const int lastSubject = std::min(nSubjects, firstSubject + kBlock - 1);
        for (int firstCar = 0; firstCar < nCars; firstCar += kGroup)
            ScoreGroup(session, firstCar, std::min(kGroup, nCars - firstCar), firstSubject,
                       lastSubject, groups[firstCar / kGroup], scores.consistency.data());
    }
    for (int firstCar = 0; firstCar < nCars; firstCar += kGroup) {
        const int cars = std::min(kGroup, nCars - firstCar);
        const GroupSums &sums = groups[firstCar / kGroup];
        for (int i = 0; i < cars; ++i) {
            float score[kSlots] = {};
            float scoreWeight[kSlots] = {};
            for (int k = 1; k <= kCriteria; ++k) {
                score[k] = sums.score[k][i];
                scoreWeight[k] = sums.scoreWeight[k][i];
            }
            StoreCarMeans(scores, firstCar + i + 1, sums.total[i], sums.totalWeight[i], score,
                          scoreWeight);
        }
    }
    return true;
}

#else

bool Avx512Available()
{
    return false;
}

bool ComputeScoresAvx512(const Session & /*session*/, Scores & /*scores*/)
{
    return false;
}

#endif

} // namespace kelvra
