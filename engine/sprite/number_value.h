#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Where a number display reads its value, so it can follow a field of another object
// without knowing the object's type.
class INumberValue {
  public:
    virtual ~INumberValue() = default;
    virtual int32_t GetInt() = 0;
    virtual float GetFloat() = 0;
};

// Follows a field of type T (int, signed char or float).
template <typename T>
class TNumberValue : public INumberValue {
  public:
    explicit TNumberValue(const T* field) : field_(field) {}

    // A float field is truncated toward zero; values beyond the int range saturate.
    int32_t GetInt() override {
        if constexpr (std::is_floating_point_v<T>) {
            double value = static_cast<double>(*field_);
            if (std::isnan(value)) return 0;
            if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
            if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(value);
        } else {
            return static_cast<int32_t>(*field_);
        }
    }
    float GetFloat() override { return static_cast<float>(*field_); }

  private:
    const T* field_;
};
