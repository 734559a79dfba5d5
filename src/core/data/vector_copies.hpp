#pragma once
// TOLVANE_AVX2_COPIES before a function has the compiler build it twice on x86-64, for
// processors with AVX2 and for the baseline, the copy being picked when the program is
// loaded. Under ThreadSanitizer the one baseline copy is built: the picking runs before the
// sanitizer's runtime has started, and the picker it instruments ends the program there.

#if defined(__SANITIZE_THREAD__)
#define TOLVANE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TOLVANE_THREAD_SANITIZER 1
#endif
#endif

#if defined(__x86_64__) && !defined(TOLVANE_THREAD_SANITIZER)
#define TOLVANE_AVX2_COPIES __attribute__((target_clones("avx2", "default")))
#else
#define TOLVANE_AVX2_COPIES
#endif
