#pragma once

#include <cstdint>

// Membership of a pooled object: it dies by clearing `alive`, and its manager releases it.
class CObjectBase {
  public:
    std::int32_t alive = 1;
    std::uint32_t handle = 0;
};
