// The skills of slot 0: a wave 810 sent along the floor (500, 501), a rising strike 811
// under or behind the fighter with a ring of chips (505, 506; in the air 507, 508), and a
// wave 812 entering from the edge of the view (510 ahead, 511 from behind).
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/battle_camera.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundWave = 10;
constexpr int kOwnSoundStrike = 16;
constexpr float kEdgeMargin = 100.0f;

// The common set-up of the slot's ground skills.
void EnterGroundSkill(Zandow& t, std::int8_t cardIndex) {
    t.skillSlot = cardIndex;
    t.StopMotion();
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.hitResult = 1;
}

void PaySkill(Zandow& t, int sound) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.PlayCharacterSound(sound);
}

void EnterWave(Zandow& t) {
    EnterGroundSkill(t, 0);
}
void UpdateWave(Zandow& t) {
    if (t.FollowFloor() || EndsOrPlayedOut(t)) return;
    const bool c = t.action == 501;
    if (!FrameStarted(t, 0, c ? 10 : 9)) return;
    Spawn(t, kObjectWave, t.x + 200.0f * t.facing, t.y, kLayerFront,
          {0.0f, c ? 20.0f : 10.0f, 0.0f});
    PaySkill(t, kOwnSoundWave);
}

// Where the rising strike of each form stands and which part it starts in.
struct StrikeForm {
    std::int16_t frame;
    float behind, below;
    float part;
    bool ring;
};
constexpr StrikeForm kStrikeForms[] = {
    {7, 0.0f, 0.0f, 0.0f, true},
    {10, 175.0f, 75.0f, 2.0f, true},
    {5, 105.0f, 20.0f, 0.0f, false},
    {5, 75.0f, 0.0f, 1.0f, false},
};
const StrikeForm& StrikeFormOf(const Zandow& t) {
    return kStrikeForms[t.action - 505];
}

void FireStrike(Zandow& t, const StrikeForm& form) {
    const float x = t.x - form.behind * t.facing;
    const float y = t.y - form.below;
    Spawn(t, kObjectStrike, x, y, kLayerFront, {0.0f, 0.0f, form.part});
    if (SkillLevel(t, 4) == kTopSkillLevel) {
        Spawn(t, kObjectStrike, x, y, kLayerFront, {0.0f, 0.0f, form.part + 3.0f});
    }
    if (form.ring) ThrowRing(t, t.x + 120.0f * t.facing, t.y, 6, 30, 10.0f);
    PaySkill(t, kOwnSoundStrike);
}

void EnterSkillStrike(Zandow& t) {
    EnterGroundSkill(t, 4);
    t.holdFlag() = 1;
}
void UpdateStrike(Zandow& t) {
    if (t.FollowFloor() || EndsOrPlayedOut(t)) return;
    const StrikeForm& form = StrikeFormOf(t);
    if (FrameStarted(t, 0, form.frame)) FireStrike(t, form);
}

void EnterAirStrike(Zandow& t) {
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.skillSlot = 4;
    t.hitResult = 1;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.holdFlag() = 1;
    t.gravity = 0.0f;
}
void UpdateAirStrike(Zandow& t) {
    if (!AirShotGoesOn(t, SkillButton(t.action), false)) return;
    const StrikeForm& form = StrikeFormOf(t);
    if (FrameStarted(t, 0, form.frame)) FireStrike(t, form);
    if (FrameStarted(t, 0, t.action == 507 ? 12 : 11)) t.gravity = 0.25f;
}

void EnterEdgeWave(Zandow& t) {
    EnterGroundSkill(t, 8);
}
// 510 sends the wave in from the edge ahead of the fighter, 511 from the edge behind; it
// runs toward the fighter.
void FireEdgeWave(Zandow& t) {
    const BattleCamera& camera = GetBattleCamera();
    const bool ahead = t.action == 510;
    const bool fromRight = (t.facing > 0) == ahead;
    const float x = fromRight ? camera.viewRight + kEdgeMargin : camera.viewLeft - kEdgeMargin;
    const std::int8_t facing = fromRight ? -1 : 1;
    const float part = SkillLevel(t, 8) == kTopSkillLevel ? 2.0f : 0.0f;
    const float params[] = {0.0f, 10.0f, part};
    t.CreateObject(kObjectEdgeWave, x, t.y, facing, kLayerFront, params, 3);
    PaySkill(t, kOwnSoundWave);
}
void UpdateEdgeWave(Zandow& t) {
    if (t.FollowFloor() || EndsOrPlayedOut(t)) return;
    if (FrameStarted(t, 0, 9)) FireEdgeWave(t);
}

constexpr Zandow::Entry kZandowSlot0Entries[] = {
    {500, 501, EnterWave, UpdateWave},
    {505, 506, EnterSkillStrike, UpdateStrike},
    {507, 508, EnterAirStrike, UpdateAirStrike},
    {510, 511, EnterEdgeWave, UpdateEdgeWave},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> SkillSlot0Actions() {
    return kZandowSlot0Entries;
}

}  // namespace zandow
