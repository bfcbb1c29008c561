#pragma once

#include "model/scores.h"

namespace kelvra {

class Session;

// Consistency-weighted scores of every car on every criterion and in total,
// from the answers of the whole session, in exact 32-bit float arithmetic.
Scores ComputeScores(const Session &session);

} // namespace kelvra
