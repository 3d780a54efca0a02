// Whether this is the sanitizer build, where LeakSanitizer checks the
// process at its end: CREDITS_LEAK_CHECKED is defined there. GCC and Clang
// say it in different ways.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CREDITS_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CREDITS_LEAK_CHECKED 1
#endif
