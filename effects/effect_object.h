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

    // One table entry per effect id (effect_programs.cpp): its set-up and per-frame program.
    struct Program;
    static const Program* FindProgram(std::int16_t id);

    // Set-ups, named by what they set.
    void EnterDoubleScale();
    void EnterRandomTurnWord();
    void EnterUpright();
    void EnterTinyScale();
    void EnterSpark();
    void EnterStreak();
    void EnterLimitAura();
    void EnterSpinPuff();
    void EnterTiltedGlow();
    void EnterRisingSparks();
    void EnterLimitRing();
    void EnterCardRush();
    void EnterBlastRing();
    void EnterFadeIn();
    void EnterCardBurnt();
    void EnterEmber();
    void EnterDebris();
    void EnterRandomTurn();
    void EnterSmallOrb();
    void EnterFadeInTilted();
    void EnterShot();
    void EnterFadeInLeaning();

    // Per-frame programs.
    void UpdateHitBurst();
    void UpdateSmallTilt();
    void UpdateBurstRing();
    void UpdateBurstCentre();
    void UpdateTurnOnce();
    void UpdateSparksOnce();
    void UpdateStreaksOnce();
    void UpdateGraze();
    void UpdateGuardCrush();
    // The hit flashes 54 and 64-68: a sound (negative for none), the sparks and streaks of
    // the first tick, then growing and fading.
    void UpdateHitFlash(int sound, int sparks, int streakPairs);
    void UpdateCounterHit();
    void UpdateCardBroken();
    void UpdateBrokenFlash();
    void UpdateDust();
    void UpdateAirRecovery();
    void UpdateCharge();
    void UpdateEntrance();
    void UpdateWeatherFlash();
    void UpdateCardUsed();
    void UpdateCentreFlash();
    void UpdateSparkFall();
    void UpdateStreakFly();
    void UpdateBigFlash();
    void UpdateSmallFlash();
    void UpdateGlowFlash();
    void UpdateAura();
    void UpdateFlashRing();
    void UpdateDeclare();
    void UpdateSinking();
    void UpdateSliding();
    void UpdatePuff();
    void UpdatePlayOnce();
    void UpdateRising();
    void UpdateInvulnerableGlow();
    void UpdateInvulnerableSparks();
    void UpdateBlastRing();
    void UpdateShrinkingFlash();
    void UpdateGroundFlash();
    void UpdateFadeInRise();
    void UpdateCardBurnt();
    void UpdateEmber();
    void UpdateDebris();
    void UpdateTurningFlash();
    void UpdateOrb();
    void UpdateSmallOrb();
    void UpdateStep();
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
