#include "model/scoring.h"

#include "model/session.h"

namespace kelvra {

void ComputeScores(Session &) {}

} // namespace kelvra
