#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "engine/layout/design_base.h"

class CDesignObjectBase;
class Character;

// A bonus label that slid in when its bit was earned.
struct ComboBonusEntry {
    float xOffset = 0.0f;
    std::int32_t slideFrames = 0;
    std::uint8_t bonusIndex = 0;  // bonus bit 0 to 5
};

// The combo counters' layout "data/battle/combo.dat": hits, rate, limit and damage numbers
// and one label per bonus bit. Both counters fill it with their fighter's values in turn.
class ComboLayout : public CDesignBase {
  public:
    static constexpr int kBonusCount = 6;
    static constexpr int kMaxShownHits = 99;
    static constexpr float kLabelSpacing = 12.0f;

    using CDesignBase::Draw;
    using CDesignBase::Load;

    // Loads the file and binds the numbers to the fields below; a missing object is reported
    // once and left out.
    bool Load();
    // Fills the numbers from the fighter, stacks the entries' labels and draws at (x, y).
    void Draw(float x, float y, const Character& fighter,
              const std::deque<ComboBonusEntry>& entries);

    std::array<CDesignObjectBase*, kBonusCount> bonusLabels{};
    std::int32_t hits = 0;
    std::int32_t damage = 0;
    float rate = 0.0f;
    std::int32_t limit = 0;
};

// One side's combo counter: slides in once its fighter's combo reaches two hits, stays 180
// frames after the hit count last changed and fades over the last 30.
class ComboCounter {
  public:
    static constexpr std::int32_t kDisplayFrames = 180;
    static constexpr std::int32_t kFadeFrames = 30;
    static constexpr std::int32_t kSlideFrames = 10;
    static constexpr std::int32_t kBindSlideFrames = 90;
    static constexpr float kSlideDistance = 300.0f;
    static constexpr float kSide1X = 520.0f;

    void Bind(ComboLayout* comboLayout, const Character* comboFighter);
    // A new combo starts: the counter hides and will slide in again.
    void Reset();
    void Update();
    void Draw();
    // 255 while more than the fade remains, then down to 0 with the display time.
    std::uint32_t Alpha() const;
    // Where the layout is drawn.
    float DrawX() const;

    ComboLayout* layout = nullptr;
    const Character* fighter = nullptr;
    float xOffset = 0.0f;
    float y = 0.0f;
    std::int32_t lastHits = 0;
    std::int32_t slideFrames = 0;
    std::int32_t displayTime = 0;
    std::uint8_t lastBonusBits = 0;
    std::deque<ComboBonusEntry> entries;
};
