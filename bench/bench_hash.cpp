// The content hash that tells a response file rewritten in place from the
// one a session began on, over the bytes of the largest response file held
// in memory and fed in the reader's 1 MiB pieces: the program's own hash
// next to XXH3 (libxxhash, 64 bits, streaming) and to one plain pass that
// sums the same bytes as 64-bit words, the least any hash could cost. Runs
// take turns and medians are reported. Then reading the file from the page
// cache with and without the hash, which is what the hash costs the
// operator when a session starts on the file.

#include "bench/largestsession.h"
#include "model/session.h"
#include "responsefile/contenthash.h"
#include "responsefile/responsereader.h"
#include "responsefile/responsewriter.h"

#include <xxhash.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace kelvra;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Feed> double Timed(const std::string &bytes, const Feed &feed)
{
    const Clock::time_point start = Clock::now();
    for (std::size_t at = 0; at < bytes.size(); at += kPiece)
        feed(std::string_view(bytes).substr(at, kPiece));
    return MillisecondsSince(start);
}

} // namespace

int main()
{
    char folderPattern[] = "/tmp/kelvra-bench-XXXXXX";
    const char *folder = ::mkdtemp(folderPattern);
    if (folder == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string path = std::string(folder) + "/responses.txt";
    Session session;
    SessionSetup setup;
    setup.fileName = path;
    setup.site = "Benchmark hall";
    setup.date = "01-01-2000";
    FillLargestSession(session);
    if (!SaveResponses(session, setup, ".").ok) {
        std::fprintf(stderr, "SaveResponses failed\n");
        return 1;
    }
    std::ostringstream whole;
    whole << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string bytes = whole.str();

    constexpr int kRuns = 15;
    std::vector<double> own, xxh3, plain;
    std::uint64_t checksum = 0;
    for (int run = 0; run < kRuns; ++run) {
        ContentHash hash;
        own.push_back(Timed(bytes, [&](std::string_view piece) { hash.Add(piece); }));
        checksum ^= hash.Value();

        XXH3_state_t *state = XXH3_createState();
        XXH3_64bits_reset(state);
        xxh3.push_back(Timed(bytes, [&](std::string_view piece) {
            XXH3_64bits_update(state, piece.data(), piece.size());
        }));
        checksum ^= XXH3_64bits_digest(state);
        XXH3_freeState(state);

        std::uint64_t sum = 0;
        plain.push_back(Timed(bytes, [&](std::string_view piece) {
            std::size_t i = 0;
            for (; i + 8 <= piece.size(); i += 8) {
                std::uint64_t word;
                std::memcpy(&word, piece.data() + i, 8);
                sum += word;
            }
            for (; i < piece.size(); ++i)
                sum += static_cast<unsigned char>(piece[i]);
        }));
        checksum ^= sum;
    }
    const double mb = static_cast<double>(bytes.size()) / 1e6;
    std::printf("content hash over %.1f MB in memory, 1 MiB pieces (medians of %d; checksum "
                "%llx)\n",
                mb, kRuns, static_cast<unsigned long long>(checksum));
    std::printf("  ContentHash: %.2f ms (%.1f GB/s)\n", Median(own), mb / Median(own));
    std::printf("  XXH3_64bits: %.2f ms (%.1f GB/s)\n", Median(xxh3), mb / Median(xxh3));
    std::printf("  baseline, a plain sum of the words: %.2f ms (%.1f GB/s)\n", Median(plain),
                mb / Median(plain));

    // What the hash adds to reading the file (page cache), the reader's way.
    std::vector<double> plainRead, identified;
    for (int run = 0; run < 9; ++run) {
        Clock::time_point start = Clock::now();
        const bool read = ReadResponseFile(path).ok;
        plainRead.push_back(MillisecondsSince(start));
        start = Clock::now();
        const bool hashed = ReadResponseFile(path, Identify::Yes).ok;
        identified.push_back(MillisecondsSince(start));
        if (!read || !hashed) {
            std::fprintf(stderr, "ReadResponseFile failed\n");
            return 1;
        }
    }
    std::printf("ReadResponseFile: %.1f ms; with the content hash: %.1f ms (medians of 9)\n",
                Median(plainRead), Median(identified));
    ::unlink(path.c_str());
    ::rmdir(folder);
    return 0;
}
