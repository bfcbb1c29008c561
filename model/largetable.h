#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace kelvra {

// An allocator for the tables that grow with a session (its answers, about
// 9 MB at 20 cars x 32767 subjects). Each first touch of a 4 kB page is a
// fault into the kernel, and on a virtual machine one costs microseconds: the
// faults of one large table took 30 ms where writing it took under one.
// Tables of 2 MB and more are therefore aligned to 2 MB and offered to the
// kernel as huge pages, which it gives where it can (transparent huge pages
// set to "madvise" or "always"); elsewhere nothing changes.
template <typename T> class LargeTableAllocator
{
public:
    using value_type = T;

    LargeTableAllocator() = default;
    template <typename U> explicit LargeTableAllocator(const LargeTableAllocator<U> &) noexcept {}

    T *allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHugePage)
            return static_cast<T *>(::operator new(bytes));
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void *memory = std::aligned_alloc(kHugePage, rounded);
        if (memory == nullptr)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(memory, rounded, MADV_HUGEPAGE); // advice only: failing changes nothing
#endif
        return static_cast<T *>(memory);
    }

    void deallocate(T *memory, std::size_t n) noexcept
    {
        if (n * sizeof(T) < kHugePage)
            ::operator delete(memory);
        else
            std::free(memory);
    }

    friend bool operator==(const LargeTableAllocator &, const LargeTableAllocator &)
    {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
};

// The answers of a session: see Session::AnswerIndex for the layout.
using AnswerTable = std::vector<std::int16_t, LargeTableAllocator<std::int16_t>>;

} // namespace kelvra
