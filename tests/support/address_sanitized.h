#pragma once

// True in the sanitizer tree's programs (AddressSanitizer). Tests that play whole matches
// the gcc tree also plays use it to run less there, where each frame costs several times as
// much.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitized = true;
#else
inline constexpr bool kAddressSanitized = false;
#endif
#else
inline constexpr bool kAddressSanitized = false;
#endif
