#pragma once

namespace kelvra {

struct FileOps
{
};

} // namespace kelvra
