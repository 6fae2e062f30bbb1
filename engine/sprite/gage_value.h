#pragma once

// Where a gauge reads the fraction it shows.
class IGageValue {
  public:
    virtual ~IGageValue() = default;
    virtual float GetRatio() = 0;
};

// Follows a field of type T (int or 16-bit): (field - minimum) / range.
template <typename T>
class TGageValue : public IGageValue {
  public:
    TGageValue(const T* field, float minimum, float range)
        : field_(field), minimum_(minimum), range_(range) {}

    float GetRatio() override { return (static_cast<float>(*field_) - minimum_) / range_; }

  private:
    const T* field_;
    float minimum_;
    float range_;
};
