#pragma once

#include <cstdint>

class Character;

// The battle HUD's contract as the fighters use it. The HUD of the battle installs itself;
// without one, nothing is shown.
class CInfoManagerBase {
  public:
    virtual ~CInfoManagerBase() = default;
    // The battle manager's calls: the fighters of the match, one frame, drawing, and the
    // combo counter of a side starting again.
    virtual void BindCharacters(Character* fighter1, Character* fighter2) {
        (void)fighter1;
        (void)fighter2;
    }
    virtual void Update() {}
    virtual void Draw() {}
    virtual void ResetComboCounter(std::uint8_t side) { (void)side; }
    // Shows HUD effect `effect` for a side at layout element `element` (orbs: 0 to 4
    // present, 5 to 9 broken).
    virtual void ShowPlayerEffect(std::int32_t effect, std::int32_t side, std::int32_t element) = 0;
    // The card-name banner of a side shows a card for `frames`; 0 hides it.
    virtual void ShowCardBanner(std::int32_t side, std::uint16_t card, std::int32_t frames) {
        (void)side;
        (void)card;
        (void)frames;
    }
    // Creates an information effect (a weather banner) at a screen position.
    virtual void CreateEffect(std::int32_t effect, float x, float y, std::int8_t facing,
                              std::int8_t layer) {
        (void)effect;
        (void)x;
        (void)y;
        (void)facing;
        (void)layer;
    }

    // 0 shows the HUD in place, 30 has it moved fully off screen (the battle managers move
    // it; information effects and fighter objects follow it).
    std::int32_t slideOut = 0;
};

// HUD effect ids that fighters show on their spirit orbs.
constexpr std::int32_t kHudEffectOrbBroken = 1;
constexpr std::int32_t kHudEffectOrbRestored = 2;

void SetInfoManager(CInfoManagerBase* hud);
CInfoManagerBase* GetInfoManager();
