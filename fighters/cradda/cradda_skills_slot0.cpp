// Cradda's rising column (skill card 100): on the ground (500 B, 501 C) a column of water
// carries it up from its feet; in the air (502 B, 503 C) it holds the button and a column
// drops from it to the floor. The column's size grows with the card's level.
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot0_local {

using namespace cradda;

constexpr std::int8_t kSkillIndex = 0;
constexpr std::int16_t kGroundC = 501;
constexpr std::int16_t kAirB = 502;

float ColumnScale(const Cradda& t) {
    switch (t.effectiveSkillLevels[kSkillIndex]) {
        case 0:
            return 1.0f;
        case 1:
        case 2:
            return 1.25f;
        case 3:
            return 1.5f;
        default:
            return 2.0f;
    }
}

void EnterGroundColumn(Cradda& t) {
    t.holdFlag() = 0;
    t.skillSlot = kSkillIndex;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
}

void EnterAirColumn(Cradda& t) {
    t.skillSlot = kSkillIndex;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    t.vx *= 0.5f;
    t.hitResult = 1;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
}

// Rises on the column (parts 1-2), falls in part 3 and lands into part 4.
void UpdateGroundColumn(Cradda& t) {
    if (t.part == 0 || t.part == 4) {
        if (t.FollowFloor()) return;
    } else if (t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            fighter_kit::PutOnFloor(t);
            t.StopMotion();
            t.NextPart();
            return;
        }
    }
    t.skillSlot = kSkillIndex;
    if (t.part == 2) {
        if (t.action == kGroundC) {
            if (t.partTicks >= 40) {
                t.vy *= 0.25f;
                t.NextPart();
                t.gravity = 0.5f;
                return;
            }
        } else {
            if (t.partTicks > 14) t.vy = std::max(0.0f, t.vy - 1.0f);
            if (t.partTicks >= 30) {
                t.NextPart();
                t.gravity = 0.5f;
                return;
            }
        }
    }
    if (StepStandsOrFalls(t, 4)) return;
    if (PartStarted(t, 1)) {
        PaySkill(t);
        t.vy = 15.0f;
        t.vx = 0.0f;
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundColumn);
        fighter_kit::Spawn(t, kObjectColumn, t.x, t.y, kLayerFront, {0.0f, ColumnScale(t), 0.0f});
    }
}

// Held in part 1 (at least 5 frames, at most 60), the column drops in part 3; lands in 5.
void UpdateAirColumn(Cradda& t) {
    if (FloorOrFallInto(t, 0, 5)) return;
    t.skillSlot = kSkillIndex;
    ReleaseClearsHold(t, t.action == kAirB ? kButtonB : kButtonC);
    if (t.part == 1) {
        ++t.actionCounter();
        if ((t.partTicks >= 5 && !t.holdFlag()) || t.partTicks >= 60) {
            t.NextPart();
            return;
        }
    }
    if (t.part == 3 && t.partTicks >= (t.action == kAirB ? 30 : 60)) {
        t.NextPart();
        return;
    }
    if (StepStandsOrFalls(t, 5)) return;
    if (PartStarted(t, 3)) {
        PaySkill(t);
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundColumn);
        fighter_kit::Spawn(t, kObjectColumn, t.x, t.y, kLayerFront, {0.0f, ColumnScale(t), 3.0f});
    }
    if (FrameStarted(t, 4, 3)) t.gravity = 0.5f;
}

constexpr Cradda::Entry kCraddaSkillsSlot0[] = {
    {500, 501, EnterGroundColumn, UpdateGroundColumn},
    {502, 503, EnterAirColumn, UpdateAirColumn},
};

}  // namespace cradda_skills_slot0_local
using namespace cradda_skills_slot0_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot0Actions() {
    return kCraddaSkillsSlot0;
}

}  // namespace cradda
