#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvra {

// A 64-bit hash of a file's bytes that tells a file rewritten in place from
// the one it was, fed in pieces of any size (the same bytes give the same
// value however they are cut). Four independent lanes take turns over 8-byte
// words, so a large file is hashed at about as fast as memory gives it: reading a
// response file and hashing it cost little more than reading it. Not for
// security: it only has to notice an ordinary change.
//
// Kept rather than XXH3 from libxxhash: bench/bench_hash.cpp measures both
// over the largest response file (128 MB) and they run at the same speed,
// near memory speed (about 3 GB/s each on the shared build machine, within
// its noise), so the library would buy nothing; and its values differ, so
// every origin record written by an earlier run would stop matching, which
// the recovery offer reads as "the file was written since".
class ContentHash
{
public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

private:
    void Block(const unsigned char *block);

    std::array<std::uint64_t, 4> lanes_ = {0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL,
                                           0x165667b19e3779f9ULL, 0x27d4eb2f165667c5ULL};
    std::array<unsigned char, 32> pending_ = {}; // the start of a block cut between pieces
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

} // namespace kelvra
