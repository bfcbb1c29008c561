#pragma once

#include <ostream>

namespace kelvra {

class Session;

// Every answer of the session in long form, RFC 4180 CSV in UTF-8 with CR LF
// line ends: a header row, then one row per subject, car and criterion, in
// that order of nesting, with the subject's number, name, surname, job and
// age, the car's number and name (without its filling blanks), the
// criterion's number and name, and the answer as stored (0 for unanswered).
// The rows are written in blocks as they are made, so the output never
// needs more memory than one block, however large the session.
void ExportAnswers(std::ostream &out, const Session &session);

} // namespace kelvra
