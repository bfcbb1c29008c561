#pragma once

#include "model/phrase.h"

#include <string>
#include <vector>

namespace kelvra {

// What stands in the way of writing a file the program hands over (a
// report, a printed page) under a name: everything CheckSaveTarget refuses
// (a folder, a pipe, a device, a missing folder, a read-only file, also at
// the end of symbolic links), and a file of another kind. The file the name
// leads to, after its links, must itself end in one of the suffixes (given
// without their dot, in lower case; compared in any case): a link named
// report.pdf that leads to a response file, or to a name yet to be made
// with another suffix, is refused, while one that leads to another .pdf is
// followed, as a response file's save follows it. Empty when nothing does.
Phrase CheckOutputTarget(const std::string &fileName, const std::vector<std::string> &suffixes);

} // namespace kelvra
