#pragma once

#include <cstdint>

class CDesignBase;
class CDesignGage;
class CDesignNumber;
class CDesignObjectBase;
class Character;
class IEffectManager;

// The story opponent's part of the story HUD: its hit-point bar with the red part, and the
// timer of the spell card it performs, which fades in once the card has run for a second
// and fades out when the card ends.
class StoryGaugeSet {
  public:
    static constexpr std::int32_t kHpGauge = 11;
    static constexpr std::int32_t kRedGauge = 16;
    static constexpr std::int32_t kTimerNumber = 110;
    static constexpr std::int32_t kSecondTimerNumber = 111;
    static constexpr std::int32_t kTimerPicture = 120;
    static constexpr std::int32_t kSecondTimerPicture = 121;
    static constexpr std::uint8_t kAlphaStep = 15;

    // Fetches the opponent's objects of the upper layout and shows the two bars.
    void BindDesigns(CDesignBase& upper, CDesignBase& lower, IEffectManager* hudEffects);
    // A new opponent: its values bound, the timer hidden.
    void BindCharacter(Character* opponent);
    // The bars' and the timers' value sources again, the bars' range the opponent's maximum
    // health now (it changes with every spell card).
    void RebindValues();
    void Update();

    std::int32_t shownHp = 0;
    std::int32_t shownRedHp = 0;
    float spellTime = 0.0f;
    std::uint8_t timerAlpha = 0;
    IEffectManager* effects = nullptr;
    Character* fighter = nullptr;
    CDesignGage* hpBar = nullptr;
    CDesignGage* redBar = nullptr;
    CDesignNumber* timerNumbers[2] = {};
    CDesignObjectBase* timerPictures[2] = {};

  private:
    void ShowTimer(bool visible);
};
