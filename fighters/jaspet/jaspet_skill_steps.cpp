/*
 * Thin helpers over the shared fighter functions, called from the skills' updates. They keep no
 * state of their own and do not guard against repeats, so the caller must pick the single tick on
 * which to pay or spawn.
 */
#include "fighters/jaspet/jaspet_skill_steps.h"

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace jaspet {

namespace {

constexpr std::int32_t kEffectRelease = 127;

}  // namespace

int SkillLevelOf(const Jaspet& t) {
    // The card is looked up from the current action, so this is meaningful only while a skill
    // runs.
    return fighter_kit::SkillLevel(t, fighter_kit::SkillCardIndex(t.action));
}

void PaySkill(Jaspet& t) {
    fighter_kit::SpendSkillSpirit(t);
    fighter_kit::GainSkillCardGauge(t);
}

void ReleaseFlash(Jaspet& t) {
    fighter_kit::Effect(t, kEffectRelease, t.x, t.y, t.facing, kLayerBack);
}

WorldPoint SpawnPoint(const Jaspet& t) {
    return FramePointPosition(t, kEffectPoint);
}

void DebrisRing(Jaspet& t, int n, float step, float base) {
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(RandomInt(25)) + step * static_cast<float>(i);
        const float s = static_cast<float>(RandomInt(40)) * 0.1f + base;
        // Heading 90 gives a sine of -1 and lies in front, 270 lies behind, so the ring encircles
        // the fighter.
        const std::int8_t layer = SinDeg(-a) < 0.0f ? kLayerFront : kLayerBack;
        fighter_kit::Spawn(t, kObjectDust, t.x, t.y, layer, {a, s, 2.0f});
    }
}

}  // namespace jaspet
