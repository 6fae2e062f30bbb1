#pragma once

#include <cstddef>

// The word a fighter's descriptor writes for a field it has nothing for ("no guard spark").
struct StatedNone {};
inline constexpr StatedNone kStatedNone{};

// A descriptor field that a check reads and passes over when it is empty: the module writes
// it out, either what it has or `kStatedNone`. Neither a forgotten field nor a bare null
// builds, so a module cannot skip a check by leaving a line out.
template <typename Pointer>
class StatedOrNone {
  public:
    StatedOrNone() = delete;
    StatedOrNone(std::nullptr_t) = delete;
    constexpr StatedOrNone(Pointer value) : value_(value) {}
    constexpr StatedOrNone(StatedNone) {}

    // Null for "none".
    constexpr operator Pointer() const { return value_; }
    constexpr Pointer operator->() const { return value_; }

  private:
    Pointer value_ = nullptr;
};
