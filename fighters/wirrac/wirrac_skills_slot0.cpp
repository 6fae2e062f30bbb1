// Wirrac's skills of slot 0 built so far: the ground wave 500 / 501 (card 100), a pair of
// waves 810 sent forward and back along the floor, and its air form 502 / 503, which sends
// them along the floor under the fighter.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_skills_slot0_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kWaveSkillIndex = 0;
constexpr std::int32_t kEffectWaveSplash = 127;

void EnterWave(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kWaveSkillIndex;
    Arm(t);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.gravity = 0.55f;
    t.actionCounter() = 0;
}
void EnterAirWave(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kWaveSkillIndex;
    Arm(t);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    HeldAura(t);
}

// The pair of waves at (x, y), one each way, 15 fast (30 for the C form).
void SendWaves(Wirrac& t, float y) {
    const float speed = t.action == 501 || t.action == 503 ? 30.0f : 15.0f;
    const float params[] = {0.0f, speed, 0.0f};
    for (const std::int8_t facing : {t.facing, static_cast<std::int8_t>(-t.facing)}) {
        t.CreateObject(kObjectWave, t.x, y, facing, kLayerFront, params, 3);
        Effect(t, kEffectWaveSplash, t.x, y, facing, kLayerBack);
    }
    FireSkill(t);
    ShakeCamera(10.0f);
}

void UpdateWave(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kWaveSkillIndex;
    ReleaseClearsHold(t, kWirracButtonB);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 10)) SendWaves(t, t.y);
}

// Lands into part 1; landing before 0:10 sends nothing.
void UpdateAirWave(Wirrac& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.skillSlot = kWaveSkillIndex;
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.NextPart();
            return;
        }
    }
    if (StepEnds(t, kStand, kFall)) return;
    if (FrameStarted(t, 0, 10)) SendWaves(t, FloorHeightAt(t.x));
    if (FrameStarted(t, 0, 14)) t.gravity = 0.5f;
}

constexpr Wirrac::Entry kWirracSkillsSlot0[] = {
    {500, 501, EnterWave, UpdateWave},
    {502, 503, EnterAirWave, UpdateAirWave},
};

}  // namespace wirrac_skills_slot0_local
using namespace wirrac_skills_slot0_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> SkillSlot0Actions() {
    return kWirracSkillsSlot0;
}

}  // namespace wirrac
