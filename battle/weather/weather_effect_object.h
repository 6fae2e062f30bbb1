#pragma once

#include <cstdint>

#include "effects/effect_object_base.h"

// A falling, drifting, scrolling or streaking picture of the weather on the stage. Its
// set-up and per-frame program are chosen by its id; it fades in while its weather lasts
// and fades out and dies once the weather (or the stage) no longer fits it.
class WeatherEffectObject : public EffectObjectBase {
  public:
    void EnterAction() override;
    void UpdateAction() override;

    std::int32_t leaving = 0;       // 1 once it has started to fade out for good
    std::int32_t spawnWeather = 0;  // the atmosphere's weather when it was made (id 151)
    float rate = 0.0f;              // texture scroll position or rotation speed, by id

    std::uint8_t Alpha() const { return static_cast<std::uint8_t>(color >> 24); }
    void SetAlpha(int alpha);
    void Die() { alive = 0; }
    // Loses `step` of alpha; dies instead when the alpha is below the step.
    void FadeOut(int step);
    // Gains `step` of alpha up to `cap`.
    void RampIn(int step, int cap);
};
