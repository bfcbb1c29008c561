/*
 * Splits paths at their last slash and joins a folder to a name, as strings only, without touching
 * the file system.
 */
#include "responsefile/paths.h"

namespace kelvra {

PathParts SplitPath(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {{}, path};
    // Example: "a/b.txt" gives "a/" and "b.txt"; "/x" gives "/", which FolderOf keeps whole.
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string FolderOf(const std::string &path)
{
    std::string folder = SplitPath(path).folder;
    if (folder.empty())
        return ".";
    if (folder == "/")
        return folder;
    return folder.substr(0, folder.size() - 1);
}

std::string NameOf(const std::string &path)
{
    return SplitPath(path).name;
}

std::string InFolder(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return name;
    return folder + (folder.back() == '/' ? "" : "/") + name;
}

} // namespace kelvra
