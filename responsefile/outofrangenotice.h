#pragma once

#include "model/phrase.h"
#include "responsefile/responsereader.h"

#include <string>

namespace kelvra {

// What the operator is told about answers outside 1 to 5 (other than 0, for
// unanswered) in a file read: how many, where the first few stand, and how
// they count. Empty when the file holds none. In English, and as a phrase to
// translate.
std::string OutOfRangeNotice(const ResponseFileContents &contents);
Phrase OutOfRangeNoticePhrase(const ResponseFileContents &contents);

} // namespace kelvra
