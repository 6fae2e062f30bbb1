#pragma once

#include <cstdint>

// The draws of the effect programs (and of the shared fighter-object programs above them),
// in the two forms their tables use.
namespace effect_draws {

// A raw word modulo n, 0 to n - 1.
std::uint32_t U(std::uint32_t n);
// RandomInt(n), 0 to n - 1.
std::uint32_t R(std::uint32_t n);
// Signed forms for the formulas that subtract from a draw.
inline int SU(std::uint32_t n) {
    return static_cast<int>(U(n));
}
inline int SR(std::uint32_t n) {
    return static_cast<int>(R(n));
}

}  // namespace effect_draws
