#pragma once

#include <cfenv>

// Computes the scope in the rounding mode "to nearest" and gives the caller's mode back at
// its end. The game thread rounds upward, and the threads it starts inherit that mode;
// code that must not depend on the caller's mode (libraries that assume the default,
// tables built once) runs inside one.
class ScopedRoundToNearest {
  public:
    ScopedRoundToNearest() : saved_(std::fegetround()) {
        if (saved_ != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    }
    ~ScopedRoundToNearest() {
        if (saved_ != FE_TONEAREST) std::fesetround(saved_);
    }
    ScopedRoundToNearest(const ScopedRoundToNearest&) = delete;
    ScopedRoundToNearest& operator=(const ScopedRoundToNearest&) = delete;

  private:
    int saved_;
};
