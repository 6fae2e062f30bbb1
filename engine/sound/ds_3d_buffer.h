#pragma once

#include "engine/sound/ds_buffer.h"

// A sound buffer with positional settings. The mixer does not place sounds in space, so
// the settings are kept but not applied.
class CDS3DBuffer : public CDSBuffer {
  public:
    static constexpr float kMinDistance = 3.0f;

    ~CDS3DBuffer() override;

    bool Create(const platform::PcmFormat& format, uint32_t size) override;
    void Release() override;

    bool HasPositionalSettings() const { return has_positional_settings_; }
    float GetMinDistance() const { return min_distance_; }

  private:
    bool has_positional_settings_ = false;
    float min_distance_ = 0.0f;
};
