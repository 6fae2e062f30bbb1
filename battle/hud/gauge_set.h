#pragma once

#include <array>
#include <cstdint>

#include "battle/hud/info_effect_object.h"
#include "effects/effect_manager.h"

class CDesignBase;
class CDesignGage;
class CDesignObjectBase;
class Character;

// One side's gauges on the HUD: the health bar with its red part, the round-win marks, the
// five spirit orbs with their charging, full, present, broken and recovery states, the card
// slots with the card gauge, cost marks and free slots, the highlights on the cards the next
// use would spend, and the hand's pictures. Every object is fetched from the two layouts by
// id; one a layout lacks is reported once and left out.
class GaugeSet {
  public:
    static constexpr int kSlots = 5;
    static constexpr int kWinMarks = 3;
    static constexpr std::int32_t kSpiritPerOrb = 200;
    static constexpr std::int32_t kOrbRecoveryRange = 4800;
    static constexpr std::int32_t kCardGaugeRange = 500;
    static constexpr std::int32_t kBarRefillFrames = 120;
    // The cost shown when the front card costs more than the fighter can ever hold.
    static constexpr std::int32_t kUnpayableCost = 15;

    GaugeSet() = default;
    ~GaugeSet();
    GaugeSet(const GaugeSet&) = delete;
    GaugeSet& operator=(const GaugeSet&) = delete;

    // Fetches the objects of `side` from the layouts (whose paths name them in reports).
    void BindDesigns(std::uint8_t gaugeSide, const CDesignBase& upper, const char* upperPath,
                     const CDesignBase& lower, const char* lowerPath,
                     CEffectManager<InfoEffectObject>* hudEffects);
    void BindCharacter(const Character* boundFighter);
    void Update();
    // The hand's card pictures, front card last, moved down by `dy`.
    void DrawHand(float dy) const;
    // An effect at element `element` (0-4 orb present, 5-9 orb broken, 10-14 card slots,
    // 15-19 locked slots, 20-24 cost marks, 25-29 free slots).
    void ShowEffectAt(std::int32_t effect, std::int32_t element);
    // Ends every highlight.
    void EndHighlights();

    // The live highlight of a slot, or null.
    InfoEffectObject* Highlight(int slot) const;
    std::int8_t EffectFacing() const { return side == 0 ? 1 : -1; }

    std::uint8_t side = 0;
    float cardWidth = 0.0f;
    float smallCardRatio = 0.0f;
    std::int32_t shownHp = 0;
    std::int32_t shownRedHp = 0;
    CEffectManager<InfoEffectObject>* effects = nullptr;
    const Character* fighter = nullptr;
    CDesignGage* hpBar = nullptr;
    CDesignGage* redBar = nullptr;
    std::array<CDesignGage*, kSlots> orbCharging{};
    std::array<CDesignGage*, kSlots> orbRecovery{};
    std::array<CDesignObjectBase*, kSlots> orbFull{};
    std::array<CDesignObjectBase*, kSlots> orbPresent{};
    std::array<CDesignObjectBase*, kSlots> orbBroken{};
    std::array<CDesignGage*, kSlots> cardSlots{};
    std::array<CDesignObjectBase*, kSlots> lockedSlots{};
    std::array<CDesignObjectBase*, kSlots> costMarks{};
    std::array<CDesignObjectBase*, kSlots> freeSlots{};
    // Handles of the highlight effects (0 for none): a highlight may end without the gauge
    // set, so it is looked up by handle every time.
    std::array<std::uint32_t, kSlots> highlights{};
    std::array<CDesignObjectBase*, kWinMarks> winMarks{};

  private:
    void UpdateBars();
    void UpdateOrbs();
    void UpdateCards();
    void EndHighlight(int slot);
    // The element of ShowEffectAt, or null.
    CDesignObjectBase* Element(std::int32_t element) const;
};
