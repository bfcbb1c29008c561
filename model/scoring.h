#pragma once

namespace kelvra {

class Session;

// Consistency-weighted scores: writes criterionWeight(1..6), carScore and
// carTotal from the answers of the whole session, in exact 32-bit float
// arithmetic.
void ComputeScores(Session &session);

} // namespace kelvra
