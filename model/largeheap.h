#pragma once

#include <cstddef>

namespace kelvra {

// The heap that a large session's tables come from, on huge pages.
//
// A session of 20 cars x 32767 subjects builds tens of megabytes of small
// and middling blocks (its details, the grid's cells and headings, the
// views' sections), and on a virtual machine every first touch of a 4 kB
// page is a fault that costs microseconds: thousands of them took half the
// time from "OK - Begin!" to the questionnaire drawn. Grown once by `bytes`
// and offered to the kernel as huge pages (which it gives where transparent
// huge pages are "madvise" or "always"), the C library's main heap serves
// them with a fault per 2 MB instead. Blocks up to 32 MB then come from that
// heap too, and what is freed stays there for the next session rather than
// going back to the system and faulting in again.
//
// Only the first call does anything; later ones return at once. Where the
// C library is not glibc, or the heap cannot grow in place, nothing changes
// but the speed.
void PrepareLargeHeap(std::size_t bytes);

} // namespace kelvra
