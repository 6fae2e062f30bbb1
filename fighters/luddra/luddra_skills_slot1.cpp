// Slot 1 (the 623 motion), variant 0: the diving body press, a leap from the ground (520 B,
// 521 C) or a hover in the air (522 B, 523 C), then a dive that bursts the ground into
// rocks, a rebound backwards and a landing.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kBodyPressSkill = 1;
constexpr int kDiveSound = 11;
constexpr int kImpactSound = 12;
constexpr float kImpactShake = 6.0f;
// The level of the body press from which its rise can hit.
constexpr int kRisingHitLevel = 2;

// The parts of the ground and air forms.
struct PressParts {
    std::int16_t dive;
    std::int16_t rebound;  // and the part after it
    std::int16_t last;
    bool grounded;  // the ground form: leaps as part 1 starts, re-armed as it dives
};
constexpr PressParts kGroundPress = {3, 4, 6, true};
constexpr PressParts kAirPress = {2, 3, 5, false};

const PressParts& PartsOf(const Luddra& t) {
    return t.action <= 521 ? kGroundPress : kAirPress;
}

void EnterGroundPress(Luddra& t) {
    EnterSkillFrame(t, kBodyPressSkill, SkillMotion::kStop);
    t.hitsLeft = SkillLevel(t, kBodyPressSkill) >= kRisingHitLevel ? 1 : 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
void EnterAirPress(Luddra& t) {
    EnterGroundPress(t);
    t.hitsLeft = 1;
}

// The dive meets the floor: rocks burst from it and the fighter rebounds.
void Impact(Luddra& t, const PressParts& parts) {
    t.PlayCharacterSound(kImpactSound);
    ShakeCamera(kImpactShake);
    t.GotoPart(parts.rebound);
    PutOnFloor(t);
    t.vx = -12.5f;
    t.vy = 5.5f;
    t.gravity = 0.35f;
    SpawnFrom(t, kObjectRockBurst, 40.0f, 0.0f, kLayerFront, {0.0f, 0.0f, kRockImpactPart});
    SpawnFrom(t, kObjectRockBurst, 40.0f, 0.0f, kLayerBack, {0.0f, 0.0f, kRockFlashPart});
    RockRing(t, kRockFragmentPart);
}

// True when the frame stops (a landing).
bool FallOrLand(Luddra& t, const PressParts& parts) {
    t.vy -= t.gravity;
    const bool rebounding = t.part == parts.rebound || t.part == parts.rebound + 1;
    if (rebounding) t.vx = std::min(t.vx + 0.5f, -5.0f);
    const bool grounded =
        parts.grounded ? (t.part == 0 || t.part == parts.last) : t.part == parts.last;
    if (grounded) t.FollowFloor();
    if (!t.IsLanding()) return false;
    if (t.part == parts.dive) {
        Impact(t, parts);
        return true;
    }
    if (rebounding) {
        t.GotoPart(parts.last);
        PutOnFloor(t);
        t.StopMotion();
        return true;
    }
    return false;
}

void UpdateBodyPress(Luddra& t) {
    const PressParts& parts = PartsOf(t);
    t.skillSlot = kBodyPressSkill;
    if (FallOrLand(t, parts)) return;
    if (StepSkill(t, kStand)) return;
    if (parts.grounded && PartStarted(t, 1)) {
        const bool withC = t.action == 521;
        t.vx = withC ? 9.0f : 3.0f;
        t.vy = withC ? 17.5f : 12.5f;
        t.gravity = 0.25f;
    }
    if (PartStarted(t, parts.dive)) {
        t.vx = 18.0f;
        t.vy = -18.0f;
        t.PlayCharacterSound(kDiveSound);
        PaySkill(t);
        if (parts.grounded) Arm(t);
    }
}

constexpr Luddra::Entry kSkillsSlot1Entries[] = {
    {520, 521, EnterGroundPress, UpdateBodyPress},
    {522, 523, EnterAirPress, UpdateBodyPress},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> SkillSlot1Actions() {
    return kSkillsSlot1Entries;
}

}  // namespace luddra
