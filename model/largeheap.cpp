#include "model/largeheap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kelvra {

void PrepareLargeHeap(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    // A block's header in glibc's heap: its chunk starts this far before it.
    constexpr std::size_t kChunkHeader = 2 * sizeof(std::size_t);
    // glibc's largest threshold for blocks of their own mapping: below it,
    // a block comes from the heap prepared here.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Freed room at the heap's top stays: trimmed, it would fault in again.
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);

    // One growth of the heap by the whole amount: a block larger than all
    // the free room the heap has, taken from a top padded to the amount and
    // freed at once. Only the block's two headers are written, both below
    // the room that is then advised: a page written before the advice would
    // keep its 2 MB to small pages.
    const struct mallinfo2 heap = ::mallinfo2();
    const std::size_t request = heap.fordblks + 64;
    ::mallopt(M_TOP_PAD, static_cast<int>(bytes));
    auto *const before = static_cast<char *>(::sbrk(0));
    void *volatile block = std::malloc(request);
    auto *const top = static_cast<char *>(block) - kChunkHeader;
    std::free(block);
    auto *const end = static_cast<char *>(::sbrk(0));
    ::mallopt(M_TOP_PAD, 128 * 1024); // the default again for any later growth
    if (block == nullptr || reinterpret_cast<std::intptr_t>(before) == -1 || end <= before)
        return; // the heap could not grow in place: only the speed is lost
    const std::uintptr_t written =
        reinterpret_cast<std::uintptr_t>(top) + request + 4 * kChunkHeader;
    char *const first = top + ((written + kHugePage - 1) / kHugePage * kHugePage -
                               reinterpret_cast<std::uintptr_t>(top));
    if (end - first < static_cast<std::ptrdiff_t>(kHugePage))
        return;
    ::madvise(first, static_cast<std::size_t>(end - first),
              MADV_HUGEPAGE); // advice only: failing changes nothing
    // Later blocks start at the advised room: what lies below it is taken
    // by a block that stays and is never touched. It is larger than any
    // free room elsewhere, so it comes from the top.
    [[maybe_unused]] static void *const below =
        std::malloc(static_cast<std::size_t>(first - top) - kChunkHeader);
#else
    (void)bytes;
#endif
}

} // namespace kelvra
