#pragma once

#include <string>

namespace kelvra {

// A path taken apart at its last slash, as the file system reads it.
struct PathParts
{
    std::string folder; // with its closing slash, or empty for the current folder
    std::string name;
};

PathParts SplitPath(const std::string &path);

// The folder to open for a path: "." for a bare name, "/" for a name at the
// root, otherwise the folder without its closing slash.
std::string FolderOf(const std::string &path);
std::string NameOf(const std::string &path);

// name inside folder, with one slash between them.
std::string InFolder(const std::string &folder, const std::string &name);

} // namespace kelvra
