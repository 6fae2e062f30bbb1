// The skills of slot 1 that its cards teach. The whirl dash (card 105): from the crouch
// (525 B steep, 526 C flat) a spinning rise inside the whirl 816 that strikes again every 4
// frames, shielded from strikes while winding up at level 3 and above; in the air (527, 528)
// the same spin on the spot. The orb ring (card 109, in the air: 532 B, 533 C faster): a ring
// of orbs 817 about the hand, four, six from level 2 or eight at level 4.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot1_cards_local {

using namespace cradda;

constexpr std::int8_t kWhirlIndex = 5;
constexpr std::int8_t kRingIndex = 9;
constexpr int kWhirlSound = 31;
constexpr int kRingSound = 32;
constexpr int kShieldedFromLevel = 3;
constexpr float kRiseSpeed = 12.5f;

int Level(const Cradda& t, std::int8_t index) {
    return t.effectiveSkillLevels[index];
}
bool OnTheGround(const Cradda& t) {
    return t.action == 525 || t.action == 526;
}

void EnterGroundWhirl(Cradda& t) {
    t.holdFlag() = 0;
    t.skillSlot = kWhirlIndex;
    t.StopMotion();
    t.hitsLeft = 10;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    if (Level(t, kWhirlIndex) >= kShieldedFromLevel) t.strikeInvulTimer = 2;
}

void EnterAirWhirl(Cradda& t) {
    t.gravity = 0.0f;
    t.holdFlag() = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.skillSlot = kWhirlIndex;
    t.hitsLeft = 10;
    t.vy *= 0.2f;
}

float RiseAngle(const Cradda& t) {
    return t.action == 525 ? -70.0f : -30.0f;
}

// The spin's last tick: 29 (525, 527), 39 (526), 44 (528).
std::int32_t SpinTicks(const Cradda& t) {
    switch (t.action) {
        case 526:
            return 39;
        case 528:
            return 44;
        default:
            return 29;
    }
}

void UpdateWhirl(Cradda& t) {
    if (FloorOrFallInto(t, 0, 3)) return;
    t.skillSlot = kWhirlIndex;
    const bool ground = OnTheGround(t);
    if (ground && t.part == 0 && Level(t, kWhirlIndex) >= kShieldedFromLevel) {
        t.strikeInvulTimer = 2;
    }
    if (t.part == 1) {
        if (t.partTicks % 8 == 0) t.PlayCharacterSound(kWhirlSound);
        if (ground) {
            t.actionParam() = std::max(2.0f, t.actionParam() * (t.action == 525 ? 0.92f : 0.95f));
            t.SetVelocityPolar(RiseAngle(t), t.actionParam());
        }
        ReArmEvery(t, t.actionCounter(), 4);
        if (t.partTicks > SpinTicks(t)) {
            t.NextPart();
            t.gravity = 0.5f;
            return;
        }
    }
    if (StepStandsOrFalls(t, 3)) return;
    if (FrameStarted(t, 0, 1)) {
        PaySkill(t);
        if (ground) {
            t.actionParam() = kRiseSpeed;
            t.SetVelocityPolar(RiseAngle(t), kRiseSpeed);
        }
    }
    if (PartStarted(t, 1)) {
        if (ground) t.strikeInvulTimer = 0;
        fighter_kit::Spawn(t, kObjectWhirl, HandX(t), HandY(t), kLayerBack, {0.0f, 0.0f, 0.0f});
    }
}

void EnterRing(Cradda& t) {
    t.gravity = 0.0f;
    t.holdFlag() = 0;
    t.vy *= 0.2f;
    t.vx *= 0.2f;
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.skillSlot = kRingIndex;
}

// The orbs in their order; the ones from level 2 and level 4 only at those levels.
struct RingOrb {
    float angle;
    int fromLevel;
};
constexpr RingOrb kRingOrbs[] = {{-30.0f, 0}, {-45.0f, 2}, {-150.0f, 0}, {-165.0f, 2},
                                 {60.0f, 0},  {45.0f, 4},  {120.0f, 0},  {135.0f, 4}};

void Ring(Cradda& t) {
    t.PlayCharacterSound(kRingSound);
    const float speed = t.action == 532 ? 15.0f : 30.0f;
    const int level = Level(t, kRingIndex);
    for (const RingOrb& orb : kRingOrbs) {
        if (level < orb.fromLevel) continue;
        const float x = HandX(t) + t.facing * 100.0f * CosDeg(-orb.angle);
        const float y = HandY(t) + 100.0f * SinDeg(-orb.angle);
        SpawnFacing(t, kObjectRingOrb, x, y, t.facing, kLayerFront, {orb.angle, speed, 0.0f, 0.0f});
    }
    t.hitResult = 1;
    PaySkill(t);
}

void UpdateRing(Cradda& t) {
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else if (FallInto(t, 3)) {
        t.airActionCount = 0;
        return;
    }
    t.skillSlot = kRingIndex;
    if (StepStandsOrFalls(t, 3)) return;
    if (PartStarted(t, 1)) Ring(t);
    if (FrameStarted(t, 2, 2)) t.gravity = 0.5f;
}

constexpr Cradda::Entry kCraddaSkillsSlot1Cards[] = {
    {525, 526, EnterGroundWhirl, UpdateWhirl},
    {527, 528, EnterAirWhirl, UpdateWhirl},
    {532, 533, EnterRing, UpdateRing},
};

}  // namespace cradda_skills_slot1_cards_local
using namespace cradda_skills_slot1_cards_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot1CardActions() {
    return kCraddaSkillsSlot1Cards;
}

}  // namespace cradda
