#include "responsefile/outputtarget.h"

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
    if (dot == std::string::npos || dot == 0)
        return {};
    std::string suffix = name.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return suffix;
}

std::string Kinds(const std::vector<std::string> &suffixes)
{
    std::string kinds;
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        if (i > 0)
            kinds += i + 1 == suffixes.size() ? " or " : ", ";
        kinds += "." + suffixes[i];
    }
    return kinds;
}

} // namespace

std::string CheckOutputTarget(const std::string &fileName, const std::vector<std::string> &suffixes)
{
    const SaveTarget target = CheckSaveTarget(fileName);
    if (!target.ok())
        return target.reason;
    const std::string suffix = LowerSuffix(target.resolved);
    if (std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end())
        return {};
    int error = 0;
    if (FollowLinks(fileName, error) != fileName)
        return fileName + " leads to " + target.resolved + ", which is not a " + Kinds(suffixes) +
               " file; it has been left alone";
    return fileName + " is not a " + Kinds(suffixes) + " file";
}

} // namespace kelvra
