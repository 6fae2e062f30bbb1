#pragma once

#include <cstdint>

// What the fighters and the weather rules ask of the battle HUD. The HUD of the match layer
// (CInfoManagerBase) implements it; the current one is reached through GetBattleHud, null
// while no HUD exists (the calls are then skipped).
class IBattleHud {
  public:
    virtual ~IBattleHud() = default;
    // Shows HUD effect `effect` for a side at layout element `element` (orbs: 0 to 4
    // present, 5 to 9 broken).
    virtual void ShowPlayerEffect(std::int32_t effect, std::int32_t side, std::int32_t element) = 0;
    // The card-name banner of a side shows a card for `frames`; 0 hides it.
    virtual void ShowCardBanner(std::int32_t side, std::uint16_t card, std::int32_t frames) = 0;
    // An information effect at a screen position, facing right on layer 1 (weather banners).
    virtual void ShowEffectAt(std::int32_t effect, float x, float y) = 0;
    // The HUD is moved off screen at all (the slide-out runs).
    virtual bool IsSlidOut() const = 0;
};

// HUD effect ids that fighters show on their spirit orbs.
constexpr std::int32_t kHudEffectOrbBroken = 1;
constexpr std::int32_t kHudEffectOrbRestored = 2;

// The current battle's HUD (BattleGlobals::hud); null without one.
IBattleHud* GetBattleHud();
