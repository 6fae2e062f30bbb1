// Morvath's skills of slot 0, variant 0 (500-503): an explosive 810 thrown ahead (500 slow,
// 501 fast) or down from the air while the fighter hops back (502 steep, 503 shallow). From
// level 3 of skill 500 the explosive is the kind that scatters shots at level 4.
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot0_local {

using namespace morvath;

constexpr std::int8_t kExplosiveIndex = 0;
constexpr int kSoundThrown = 3;
constexpr std::int32_t kEffectThrowMark = 128;
constexpr std::int16_t kAirLandingPart = 2;

// The explosive's kind: plain (part 0), or from level 3 the scattering one (part 6).
float ExplosivePart(const Morvath& t) {
    return LevelOf(t, kExplosiveIndex) >= 3 ? 6.0f : 0.0f;
}

void EnterExplosiveThrow(Morvath& t) {
    t.holdFlag() = 1;
    t.skillSlot = kExplosiveIndex;
    t.StopMotion();
    t.momentumFlag = 0;
    t.hitResult = 1;
}

void UpdateGroundThrow(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kExplosiveIndex;
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) {
        const float speed = t.action == 500 ? 15.0f : 25.0f;
        Shoot(t, kObjectExplosive, 60.0f, 114.0f, 0.0f, speed, ExplosivePart(t));
        fighter_kit::Effect(t, kEffectThrowMark, t.x + 200.0f * t.facing, t.y, t.facing,
                            kLayerBack);
        Release(t);
        t.PlayCharacterSound(kSoundThrown);
    }
}

void UpdateAirThrow(Morvath& t) {
    if (FallOrLandIn(t, kAirLandingPart)) return;
    t.skillSlot = kExplosiveIndex;
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1) || PartStarted(t, kAirLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        const float angle = t.action == 502 ? 45.0f : 25.0f;
        Shoot(t, kObjectExplosive, 40.0f, 45.0f, angle, 15.0f, ExplosivePart(t));
        Release(t);
        t.PlayCharacterSound(kSoundThrown);
        t.vx = -6.0f;
        t.vy = 8.0f;
        t.gravity = 0.45f;
    }
}

constexpr Morvath::Entry kSkillsSlot0Entries[] = {
    {500, 501, EnterExplosiveThrow, UpdateGroundThrow},
    {502, 503, EnterExplosiveThrow, UpdateAirThrow},
};

}  // namespace morvath_skills_slot0_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot0Actions() {
    return morvath_skills_slot0_local::kSkillsSlot0Entries;
}

}  // namespace morvath
