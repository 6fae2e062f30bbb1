/*
 * Plays one sound and spawns five effects at the fighter's position; it keeps no state, so each
 * call shows the whole set again.
 */
#include "fighters/common/card_shown.h"

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"

namespace card_shown {

namespace {

constexpr int kSoundCardShown = 55;
constexpr std::int32_t kEffectCardGlow = 140;
constexpr std::int32_t kEffectCardBack = 141;
constexpr std::int32_t kEffectCardFloor = 142;
constexpr int kCardGlows = 3;
constexpr float kChestHeight = 100.0f;

}  // namespace

void Show(CharacterEx& t) {
    PlayCommonSound(kSoundCardShown);
    for (int i = 0; i < kCardGlows; ++i) {
        fighter_kit::Effect(t, kEffectCardGlow, t.x, t.y + kChestHeight);
    }
    // Back glow and floor glow name the back layer explicitly; only the floor one stays at the
    // fighter's own y.
    fighter_kit::Effect(t, kEffectCardBack, t.x, t.y + kChestHeight, t.facing,
                        common_action::kLayerBack);
    fighter_kit::Effect(t, kEffectCardFloor, t.x, t.y, t.facing, common_action::kLayerBack);
}

}  // namespace card_shown
