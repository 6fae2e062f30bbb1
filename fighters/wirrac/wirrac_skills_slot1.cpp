// Wirrac's skills of slot 1 built so far: the falling stones 520 / 521 (card 101), two stones
// 815 dropped from high above on either side of the fighter, and their air form 522 / 523;
// the tethered anchors 525 (card 105), four shards 816 set circling the fighter for as long
// as the tether runs, and the follow-ups that command them while it runs, 526 / 528 shooting
// one at the opponent and 527 / 529 rolling them all forward as a ring; the planted block
// 530 / 531 (card 109), a block 817 taken in hand and thrown down into the floor.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_skills_slot1_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kStoneSkillIndex = 1;
constexpr std::int8_t kTetherSkillIndex = 5;
constexpr float kStoneHeight = 1000.0f;
constexpr int kSoundTether = 16;
constexpr std::int8_t kBlockSkillIndex = 9;
constexpr float kBlockHeld = 1.0f;

void EnterStones(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kStoneSkillIndex;
    Arm(t, 99);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
void EnterAirStones(Wirrac& t) {
    EnterStones(t);
    t.hitsLeft = 1;
    HeldAura(t);
}

// The pair of stones: 150 either side (the C form: the lighter stones 300 either side).
void DropStones(Wirrac& t) {
    const bool light = t.action == 521 || t.action == 523;
    const float apart = light ? 300.0f : 150.0f;
    const float part = light ? 8.0f : 0.0f;
    for (const float side : {-1.0f, 1.0f}) {
        Spawn(t, kObjectStone, t.x + side * apart * t.facing, kStoneHeight, kLayerFront,
              {90.0f, 30.0f, part});
    }
    FireSkill(t);
    t.PlayCharacterSound(kSoundStoneDrop);
}

void UpdateStones(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kStoneSkillIndex;
    ReleaseClearsHold(t, kWirracButtonB);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) DropStones(t);
}

// Floats (its set-up stopped it) until 0:13 lets it fall, landing into part 1.
void UpdateAirStones(Wirrac& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.skillSlot = kStoneSkillIndex;
    if (AirSkillLanded(t)) return;
    if (StepEnds(t, kStand, kFall)) return;
    if (FrameStarted(t, 0, 6)) DropStones(t);
    if (FrameStarted(t, 0, 13)) t.gravity = 0.5f;
}

void EnterTether(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kTetherSkillIndex;
    Arm(t, 0);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
// The air follow-ups keep a little of their motion and float until 0:13.
void EnterAirTether(Wirrac& t) {
    t.skillSlot = kTetherSkillIndex;
    Arm(t, 0);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.vx *= 0.15f;
    t.vy *= 0.15f;
    t.gravity = 0.0f;
    t.actionCounter() = 0;
    HeldAura(t);
}

// 150 frames of tether, 90 more a level of card 105.
std::int16_t TetherFrames(const Wirrac& t) {
    return static_cast<std::int16_t>(150 + 90 * t.effectiveSkillLevels[kTetherSkillIndex]);
}

// Four shards a quarter turn apart about the fighter.
void SetShards(Wirrac& t) {
    for (int k = 0; k < 4; ++k) {
        const float turn = 90.0f * static_cast<float>(k);
        Spawn(t, kObjectShard, t.x + t.facing * 100.0f * CosDeg(turn), t.y + 25.0f * SinDeg(turn),
              kLayerFront, {-turn, 100.0f, 0.0f});
        ++t.tetherCounter;
    }
    t.tetherTimer = TetherFrames(t);
    FireSkill(t);
    t.PlayCharacterSound(kSoundTether);
}

void UpdateTether(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kTetherSkillIndex;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) SetShards(t);
    if (t.frame >= 6) t.tetherTimer = TetherFrames(t);
}

// The follow-up's signal to the shards at 0:6: 1 (526, 528) shoots one, 2 (527, 529) rolls
// them all. The one-shard signals cost less.
void SignalShards(Wirrac& t) {
    t.hitResult = 1;
    const bool ring = t.action == 527 || t.action == 529;
    t.tetherSignal = ring ? 2 : 1;
    if (!ring) {
        t.ConsumeSpirit(200, 45);
        t.GainCardGauge(25);
    } else if (t.action == 529) {
        t.ConsumeSpirit(200, 60);
        t.GainCardGauge(50);
    } else {
        PayShot(t, 200, 120, 50);
    }
    t.PlayCharacterSound(kSoundStoneDrop);
}

void UpdateFollowUp(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kTetherSkillIndex;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) SignalShards(t);
}

void UpdateAirFollowUp(Wirrac& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.skillSlot = kTetherSkillIndex;
    if (AirSkillLanded(t)) return;
    if (StepEnds(t, kStand, kFall)) return;
    if (FrameStarted(t, 0, 6)) SignalShards(t);
    if (FrameStarted(t, 0, 13)) t.gravity = 0.5f;
}

void EnterBlock(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kBlockSkillIndex;
}

// The block in hand at 0:1 (531's a variant of its own), paid for at 0:10.
void UpdateBlock(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kBlockSkillIndex;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) {
        const float variant = t.action == 531 ? 1.0f : 0.0f;
        SpawnAt(t, kObjectBlock, FramePointPosition(t, kEffectPoint),
                {0.0f, 0.0f, kBlockHeld, variant});
    }
    if (FrameStarted(t, 0, 10)) PayShot(t, 200, 120, 50);
}

constexpr Wirrac::Entry kWirracSkillsSlot1[] = {
    {520, 521, EnterStones, UpdateStones},         {522, 523, EnterAirStones, UpdateAirStones},
    {525, 525, EnterTether, UpdateTether},         {526, 527, EnterTether, UpdateFollowUp},
    {528, 529, EnterAirTether, UpdateAirFollowUp}, {530, 531, EnterBlock, UpdateBlock},
};

}  // namespace wirrac_skills_slot1_local
using namespace wirrac_skills_slot1_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> SkillSlot1Actions() {
    return kWirracSkillsSlot1;
}

}  // namespace wirrac
