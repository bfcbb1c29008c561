#pragma once

#include <string>

// What a session began on, when it began on a response file or on a
// recovery copy of one: the counts the file or copy held, and its name then
// (a failed save may later send the session to another file).
struct FileRead
{
    int subjects = 0;
    int cars = 0;
    bool recovered = false;
    std::string fileName;
};
