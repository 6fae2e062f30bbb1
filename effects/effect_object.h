#pragma once

#include <cstdint>
#include <vector>

#include "effects/effect_object_base.h"

// A common battle effect: its set-up and per-frame program are chosen by its id (`action`).
class EffectObject : public EffectObjectBase {
  public:
    void UpdateAction() override;
    void EnterAction() override;

    float effectParamA = 0.0f;  // size factor, fade step or fade stage, by id
    float effectParamB = 0.0f;  // phase angle or spin, by id

  private:
    // Bytes of `color`.
    std::uint8_t Alpha() const { return static_cast<std::uint8_t>(color >> 24); }
    void SetAlpha(std::uint32_t alpha);
    // Lowers the bytes of `color` named by `channelMask` by `step` each (bytes wrap).
    void LowerChannels(std::uint32_t step, std::uint32_t channelMask);
    // Dies when alpha is at most (or, with `below`, under) `threshold`, otherwise lowers
    // alpha and the channels of `channelMask` by `step`. Returns whether the effect died.
    bool Fade(std::uint32_t step, std::uint32_t threshold, bool below,
              std::uint32_t channelMask = 0);
    void Die() { alive = 0; }
    // Ends the update with one animation step; dies when the sequence has ended.
    void PlayOnce();
    void Grow(float amount);
    void GrowUniformly(float amount);
    void ScaleUniformly(float scale);
    void Spawn(int count, std::int32_t effectId, std::int8_t spawnLayer = 1);
    // `count` times the pair (102, 103).
    void SpawnStreakPairs(int count);
    bool FirstTick() const { return partTicks == 0; }
    void Bounce();
    void FeedWeather(std::int16_t step);

    void UpdateHitBurst();
    void UpdateFlash();
    void UpdateAura();
    void UpdateOrb();
};

// Bits of `color` for the fades that also darken some channels.
constexpr std::uint32_t kAlphaChannel = 0xFF000000;
constexpr std::uint32_t kRedChannel = 0x00FF0000;
constexpr std::uint32_t kGreenChannel = 0x0000FF00;
constexpr std::uint32_t kBlueChannel = 0x000000FF;

// One draw from the shared generator made by an effect program: 'U' for a raw word taken
// modulo n, 'R' for RandomInt(n).
struct EffectDraw {
    char kind;
    std::uint32_t n;
    bool operator==(const EffectDraw&) const = default;
};
// While set, every draw of the effect programs and the shared fighter-object programs is
// appended to the log (tests check the order).
void SetEffectDrawLog(std::vector<EffectDraw>* log);
