#pragma once

// A function marked KELVRA_TARGET_CLONES is compiled twice on x86-64, once
// for processors with AVX2 and once for all others, and the loader picks the
// one the processor runs. Only for loops of plain arithmetic whose results do
// not depend on the vector width (the core is compiled without contraction,
// so no product and sum ever fuse). GCC only: clang 14 names the dispatcher
// so that calls from other files do not find it. Not under ThreadSanitizer:
// the loader runs the choosing function before the sanitizer's runtime is
// set up, and its instrumented entry crashes the program at its start.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define KELVRA_TARGET_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KELVRA_TARGET_CLONES
#endif
