/*
 * Keeps smoothed copies of the opponent's health, red health and spell time and lets the layout's
 * bars and numbers read those copies. Binding the designs comes first, then the character, because
 * the value sources are attached to design objects already fetched. The update then moves the
 * copies towards the fighter's real values and drives the timer's fade through one shared alpha
 * value.
 */
#include "battle/story/story_gauge_set.h"

#include <algorithm>
#include <memory>

#include "battle/character/character.h"
#include "engine/layout/design_base.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"

namespace {

constexpr std::int32_t kBarRefillFrames = 120;
constexpr float kFramesPerSecond = 60.0f;
constexpr std::int32_t kTimerFadeDelay = 60;

std::uint32_t WhiteWithAlpha(std::uint8_t alpha) {
    // Alpha goes in the top byte above full white: 15 gives 0x0FFFFFFF.
    return static_cast<std::uint32_t>(alpha) << 24 | 0x00FFFFFFu;
}

}  // namespace

void StoryGaugeSet::BindDesigns(CDesignBase& upper, CDesignBase& lower,
                                IEffectManager* hudEffects) {
    (void)lower;  // the opponent has nothing in the lower layout
    effects = hudEffects;
    upper.GetObject(&hpBar, kHpGauge);
    upper.GetObject(&redBar, kRedGauge);
    upper.GetObject(&timerNumbers[0], kTimerNumber);
    upper.GetObject(&timerNumbers[1], kSecondTimerNumber);
    upper.GetObject(&timerPictures[0], kTimerPicture);
    upper.GetObject(&timerPictures[1], kSecondTimerPicture);
    if (hpBar) hpBar->visible = 1;
    if (redBar) redBar->visible = 1;
}

void StoryGaugeSet::RebindValues() {
    if (!fighter) return;
    // Copies start at the real values, so a new range does not begin with a refill. The sources
    // below take the addresses of these members, so this object must stay in place while the
    // layout uses them.
    shownHp = fighter->hp;
    shownRedHp = fighter->redHp;
    const float range = static_cast<float>(fighter->maxHp);
    if (hpBar)
        hpBar->gage.value_source =
            std::make_unique<TGageValue<std::int32_t>>(&shownHp, 0.0f, range);
    if (redBar) {
        redBar->gage.value_source =
            std::make_unique<TGageValue<std::int32_t>>(&shownRedHp, 0.0f, range);
    }
    for (CDesignNumber* number : timerNumbers) {
        if (number) number->number.value_source = std::make_unique<TNumberValue<float>>(&spellTime);
    }
}

void StoryGaugeSet::BindCharacter(Character* opponent) {
    fighter = opponent;
    RebindValues();
    spellTime = 0.0f;
    // Must precede ShowTimer, which puts this alpha into the colours.
    timerAlpha = 0;
    ShowTimer(false);
}

void StoryGaugeSet::ShowTimer(bool visible) {
    if (timerNumbers[0]) {
        timerNumbers[0]->SetColor(WhiteWithAlpha(timerAlpha));
        timerNumbers[0]->visible = visible ? 1 : 0;
    }
    if (timerPictures[0]) {
        timerPictures[0]->SetColor(WhiteWithAlpha(timerAlpha));
        timerPictures[0]->visible = visible ? 1 : 0;
    }
}

void StoryGaugeSet::Update() {
    if (!fighter) return;
    // The bar refills over 120 frames and the red part drains over 120 after a combo.
    const std::int32_t step = fighter->maxHp / kBarRefillFrames;
    const std::int32_t hp = fighter->hp;
    const std::int32_t redHp = fighter->redHp;
    // Losses show at once and gains climb by the step; the red bar below does the opposite. With
    // 12000 maximum health the step is 100, so a bar at 0 is full after 120 frames, and min and
    // max stop either from overshooting.
    shownHp = shownHp < hp ? std::min(shownHp + step, hp) : hp;
    shownRedHp = shownRedHp > redHp ? std::max(shownRedHp - step, redHp) : redHp;

    // A negative timer means no card is being timed. From the 61st elapsed frame alpha gains 15 a
    // frame and reaches 255 in 17 steps; the exact test against 255 relies on alpha staying a
    // multiple of 15.
    if (fighter->spellTimer >= 0) {
        spellTime = static_cast<float>(fighter->spellTimer) / kFramesPerSecond;
        if (fighter->spellTimerPreset - fighter->spellTimer > kTimerFadeDelay &&
            timerAlpha != 255) {
            timerAlpha = static_cast<std::uint8_t>(timerAlpha + kAlphaStep);
        }
        ShowTimer(true);
        return;
    }
    if (timerAlpha == 0) return;
    // The last time stays on display while alpha falls by 15 a frame; at 0 the objects are hidden
    // and later frames return above.
    timerAlpha = static_cast<std::uint8_t>(timerAlpha - kAlphaStep);
    ShowTimer(timerAlpha != 0);
}
