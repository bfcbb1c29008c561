/*
 * Decides whether a name may receive a file the program writes. CheckSaveTarget's objections come
 * first; then the suffix of the name the links lead to is compared with the allowed ones; when it
 * does not match, the message says whether a link was followed on the way.
 */
#include "responsefile/outputtarget.h"

#include "model/translatable.h"
#include "responsefile/paths.h"
#include "responsefile/savetarget.h"

#include <algorithm>
#include <cctype>

namespace kelvra {

namespace {

std::string LowerSuffix(const std::string &path)
{
    const std::string name = NameOf(path);
    const std::size_t dot = name.rfind('.');
    // Example: "Report.PDF" gives "pdf", while ".pdf" on its own, a name starting with its only
    // dot, and a name with no dot give an empty suffix.
    if (dot == std::string::npos || dot == 0)
        return {};
    std::string suffix = name.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return suffix;
}

// ".pdf", ".pdf or .html", ".a, .b or .c".
Phrase Kinds(const std::vector<std::string> &suffixes)
{
    std::string first;
    // Example: {"a","b","c"} makes first ".a, .b" and last ".c"; a single suffix leaves first
    // empty and is shown as it stands.
    for (std::size_t i = 0; i + 1 < suffixes.size(); ++i)
        first += (i > 0 ? ", ." : ".") + suffixes[i];
    const std::string last = suffixes.empty() ? std::string() : "." + suffixes.back();
    if (first.empty())
        return Phrase::Verbatim(last);
    return Phrase("OutputTarget", KELVRA_TRANSLATE_NOOP("OutputTarget", "%1 or %2"))
        .Arg(first)
        .Arg(last);
}

} // namespace

Phrase CheckOutputTarget(const std::string &fileName, const std::vector<std::string> &suffixes)
{
    const SaveTarget target = CheckSaveTarget(fileName);
    // A folder, a device or a read-only file is reported as such, before any question of kind.
    if (!target.ok())
        return target.reason;
    const std::string suffix = LowerSuffix(target.resolved);
    if (std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end())
        return {};
    int error = 0;
    // A result other than the name itself means links were followed, so the message names both
    // ends. The error that FollowLinks reports is not consulted.
    if (FollowLinks(fileName, error) != fileName)
        return Phrase("OutputTarget",
                      KELVRA_TRANSLATE_NOOP("OutputTarget",
                                            "%1 leads to %2, which is not a %3 file; it has been "
                                            "left alone"))
            .Arg(fileName)
            .Arg(target.resolved)
            .Arg(Kinds(suffixes));
    return Phrase("OutputTarget", KELVRA_TRANSLATE_NOOP("OutputTarget", "%1 is not a %2 file"))
        .Arg(fileName)
        .Arg(Kinds(suffixes));
}

} // namespace kelvra
