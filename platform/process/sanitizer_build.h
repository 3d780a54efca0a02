// Which sanitizer this build runs under, if any. GCC and Clang say it in
// different ways; this is the one place that asks.
//   CREDITS_LEAK_CHECKED    AddressSanitizer, whose LeakSanitizer checks the
//                           process at its end
//   CREDITS_THREAD_CHECKED  ThreadSanitizer
// Either brings a heap of its own, which takes none of the C library's
// settings; AddressSanitizer also reserves terabytes of address space for
// its shadow memory.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CREDITS_LEAK_CHECKED 1
#endif
#if __has_feature(thread_sanitizer)
#define CREDITS_THREAD_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CREDITS_LEAK_CHECKED 1
#endif
#if defined(__SANITIZE_THREAD__)
#define CREDITS_THREAD_CHECKED 1
#endif

namespace platform {

#ifdef CREDITS_LEAK_CHECKED
inline constexpr bool kAddressSanitized = true;
#else
inline constexpr bool kAddressSanitized = false;
#endif
#ifdef CREDITS_THREAD_CHECKED
inline constexpr bool kThreadSanitized = true;
#else
inline constexpr bool kThreadSanitized = false;
#endif

}  // namespace platform
