#pragma once

#include <cstdint>

#include "effects/effect_object_base.h"

// A banner or flash of the battle HUD (round calls, knock-out and game banners, orb flashes,
// weather banners, the now-playing music banner). Drawn in screen space; it follows the HUD
// when the HUD slides out. Its set-up and per-frame program are chosen by its id.
class InfoEffectObject : public EffectObjectBase {
  public:
    void EnterAction() override;
    void UpdateAction() override;
    // The base placement, then the move that follows the HUD's slide-out.
    void ApplyTransform() override;

    // Creates another information effect on the HUD (nothing without one).
    static InfoEffectObject* SpawnInfoEffect(std::int32_t id, float atX, float atY,
                                             std::int8_t atFacing, std::int8_t atLayer);

    std::uint32_t Alpha() const { return color >> 24; }
    void SetAlpha(std::uint32_t alpha) { color = (color & 0x00FFFFFFu) | ((alpha & 0xFF) << 24); }
    void SetScale(float scale) { scaleX = scaleY = scale; }
    void Die() { alive = 0; }

    // 1 follows the HUD's lower part down, -1 its upper part up, 0 stays.
    float slideDirection = 0.0f;
    // Weather banners: 0 while shown, 1 once leaving; the description counts frames in it.
    float state = 0.0f;
};

// Tells the battle manager that the fight may begin (its ready flag).
void SetBattleReady(std::int32_t flag);

// Information-effect ids the battle managers and the HUD create.
constexpr std::int32_t kInfoRoundCallFirst = 10;  // + round number
constexpr std::int32_t kInfoFightStart = 15;
constexpr std::int32_t kInfoRoundOver = 16;
constexpr std::int32_t kInfoMatchOver = 17;
constexpr std::int32_t kInfoFrontCardHighlight = 32;
constexpr std::int32_t kInfoCardHighlight = 33;
