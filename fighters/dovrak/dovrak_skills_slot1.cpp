// The skills of slot 1 (214): the orb volley 520/521, the chain 525-528 (the C forms grab
// and pull the fighter along the chain; 527 and 528 are the air forms) and the lance fan
// 530/531.
#include "engine/core/cos_table.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

using namespace dovrak;
using fighter_kit::Effect;
using fighter_kit::FireSkill;

// Shared by the volley, the chain and the lance fan. The hold flag starts set, and the volley and
// the fan clear it once their button is released.
void EnterSkill(Dovrak& t) {
    t.skillSlot = fighter_kit::SkillCardIndex(t.action);
    t.holdFlag() = 1;
    t.StopMotion();
    t.hitResult = 1;
    t.momentumFlag = 0;
}

// The button comes from the action number, so the B and C forms each watch their own button.
int HeldSkillButton(const Dovrak& t) {
    return fighter_kit::SkillButton(t.action);
}

// 520 and 521 -------------------------------------------------------------------------------
constexpr int kSoundOrbs = 11;

// Level 0 gives 3 orbs, levels 1 to 3 give 4 and level 4 gives 5. Holding the button adds two, so
// a full volley at level 4 has 7.
int OrbCount(const Dovrak& t, bool held) {
    const int level = CardLevel(t, kCardOrbs);
    const int count = level == 0 ? 3 : (level == 4 ? 5 : 4);
    return held ? count + 2 : count;
}

void FireOrbs(Dovrak& t, bool held) {
    t.PlayCharacterSound(kSoundOrbs);
    FireSkill(t);
    const int n = OrbCount(t, held);
    const float speed = t.action == 520 ? 7.0f : 9.0f;
    const float x = t.x + 40.0f * t.facing;
    const float y = t.y + 102.0f;
    for (int i = 0; i < n; ++i) {
        fighter_kit::Spawn(
            t, kObjectOrb, x, y, kLayerFront,
            {static_cast<float>(i * 360 / n), speed, 0.0f, static_cast<float>(i * 5 + 60)});
    }
    // This is the angle of the last orb in the loop, for example 240 with 3 orbs. The two extra
    // objects share it and differ in their third value.
    const float last = static_cast<float>((n - 1) * 360 / n);
    fighter_kit::Spawn(t, kObjectOrb, x, y, kLayerFront, {last, speed, 2.0f});
    fighter_kit::Spawn(t, kObjectOrb, x, y, kLayerFront, {last, speed, 3.0f});
}

void UpdateOrbVolley(Dovrak& t) {
    if (!SkillGoesOn(t, true)) return;
    ReleaseClearsHold(t, HeldSkillButton(t));
    if (StepEnds(t, kStand, kStand)) return;
    // The hold is tested at frame 3, ahead of the normal shot at frame 5. If it switches, the
    // update returns and the larger volley comes from part 1 instead.
    if (FrameStarted(t, 0, 3) && HoldSwitches(t, 0.0f, 107.0f)) return;
    if (FrameStarted(t, 0, 5)) FireOrbs(t, false);
    if (FrameStarted(t, 1, 3)) FireOrbs(t, true);
}

// 525-528 -----------------------------------------------------------------------------------
constexpr int kSoundChain = 16;
constexpr std::int16_t kChainGroundB = 525;
constexpr std::int16_t kChainGroundC = 526;
constexpr std::int16_t kChainAirB = 527;
constexpr std::int16_t kChainAirC = 528;

void EnterChain(Dovrak& t) {
    EnterSkill(t);
    // HoldOrGrab takes a value of 1 here as a catch, so a leftover from an earlier action must not
    // survive into this one.
    t.actionCounter() = 0;
}

bool Grabs(const Dovrak& t) {
    return t.action == kChainGroundC || t.action == kChainAirC;
}

// The base and the first element 20 ahead and 100 up: a link, or for the C forms an aimed
// tip that carries one hit to its successors.
void ThrowChain(Dovrak& t) {
    const float x = t.x + 20.0f * t.facing;
    const float y = t.y + 100.0f;
    if (Grabs(t)) {
        const float aim = AimWithin(t, -30.0f, 30.0f);
        fighter_kit::Spawn(t, kObjectChain, x, y, kLayerFront, {aim, 0.0f, 0.0f, 0.0f});
        const float tip[] = {aim, 0.0f, 5.0f, 0.0f, 1.0f};
        t.CreateObject(kObjectChain, x, y, t.facing, kLayerFront, tip, 5);
    } else {
        fighter_kit::Spawn(t, kObjectChain, x, y, kLayerFront, {0.0f, 0.0f, 0.0f, 0.0f});
        fighter_kit::Spawn(t, kObjectChain, x, y, kLayerFront, {0.0f, 0.0f, 1.0f, 0.0f});
    }
    t.PlayCharacterSound(kSoundChain);
    PaySkill(t);
}

// The frame of the chain's part 2: the B forms hold it out while B is held (longer with
// card 105's level), the C forms pull once a tip has caught.
void HoldOrGrab(Dovrak& t) {
    if (t.part != 2) return;
    if (Grabs(t)) {
        // A catch jumps to part 4. Without one the animation simply runs on through part 3.
        if (t.actionCounter() == 1) t.GotoPart(4);
        return;
    }
    const bool held = t.heldCounts[kDovrakButtonB] != 0;
    // The limit is 10 ticks at level 0 and 10 more per level, so 50 at level 4. Letting go of B
    // ends the hold at once, and reaching the limit ends it even with B down.
    if (held && t.partTicks < (CardLevel(t, kCardChain) + 1) * 10) return;
    t.NextPart();
    if (t.action == kChainAirB) t.gravity = 0.5f;
}

// The air forms fall in their first parts and land into `landingPart`; true when landed.
bool AirChainLands(Dovrak& t, std::int16_t landingPart) {
    // True also covers the case where the skill was interrupted, so the caller must stop either
    // way. Landing is tested up to part 3, which leaves the pull of 528 alone.
    if (!SkillGoesOn(t, t.part == landingPart)) return true;
    return t.part <= 3 && fighter_kit::FallAndLand(t, landingPart);
}

void UpdateChain(Dovrak& t) {
    const bool air = t.action == kChainAirB || t.action == kChainAirC;
    // In 528 the pull takes up the parts from 4 on, so its landing is part 7. In 527 part 4 is
    // free to be the landing.
    const std::int16_t landingPart = t.action == kChainAirC ? 7 : 4;
    if (air) {
        if (AirChainLands(t, landingPart)) return;
    } else if (!SkillGoesOn(t, t.action == kChainGroundB || t.part <= 3)) {
        return;
    }
    HoldOrGrab(t);
    const std::int16_t before = t.part;
    // The ground C form ends in a fall because its last parts are the pull. The other forms end
    // standing.
    const std::int16_t end = air ? kStand : (Grabs(t) ? kFall : kStand);
    if (StepEnds(t, end)) return;
    if (t.part != before && t.frame == 0 && t.partTicks == 0) {
        // A catch changes the part before the old one is noted, so arriving here means the
        // animation walked into part 4 without a catch. On the ground the fighter just stands up.
        if (t.part == 4 && t.action == kChainGroundC) {
            t.SetAction(kStand);
            return;
        }
        // The same test for the air forms: reaching part 4 or the landing part by animation alone
        // means the floor was never touched, so the fighter falls.
        if (air && (t.part == 4 || t.part == landingPart)) {
            t.SetAction(kFall);
            return;
        }
    }
    if (PartStarted(t, 1)) ThrowChain(t);
    // Gravity comes back at frame 4 for 527 and frame 5 for 528. The ground forms are kept out by
    // the last condition.
    if (FrameStarted(t, 3, t.action == kChainAirB ? 4 : 5) && air) t.gravity = 0.5f;
}

// 530 and 531 -------------------------------------------------------------------------------
constexpr int kSoundLances = 20;
constexpr int kHeldLances = 6;
constexpr float kLanceReach = 200.0f;
constexpr float kLanceBack = 120.0f;
constexpr float kLanceSpeed = 42.0f;

void EnterLanceFan(Dovrak& t) {
    EnterSkill(t);
    t.hitsLeft = 0;
}

void FireLances(Dovrak& t, bool held) {
    FireSkill(t);
    t.PlayCharacterSound(kSoundLances);
    const float aim = AimWithin(t, -15.0f, 0.0f);
    // A tap fires one lance at level 0 and up to five at level 4. A held fan fires six whatever
    // the level.
    const int count = held ? kHeldLances : CardLevel(t, kCardLances) + 1;
    const float offset = t.action == 531 ? 20.0f : 0.0f;
    for (int i = 0; i < count; ++i) {
        // Each lance points 6 degrees higher than the one before, as negative angles go up here,
        // and 531 tilts the whole fan by 20 more.
        const float a = aim - 6.0f * static_cast<float>(i) - offset;
        // The lances start on an arc of radius 200 whose centre is 120 behind the fighter and 100
        // up. At angle 0 that is 80 ahead and 100 up; at -12 it is about 76 ahead and 142 up.
        const float x = t.x + t.facing * (kLanceReach * CosDeg(-a) - kLanceBack);
        const float y = t.y + 100.0f + kLanceReach * SinDeg(-a);
        fighter_kit::Spawn(t, kObjectLance, x, y, kLayerFront, {a, kLanceSpeed, 0.0f});
    }
}

void UpdateLanceFan(Dovrak& t) {
    if (!SkillGoesOn(t, true)) return;
    ReleaseClearsHold(t, HeldSkillButton(t));
    if (StepEnds(t, kStand, kStand)) return;
    // As in the volley, the hold is decided two frames before the tap version would fire, and a
    // switch leaves the firing to part 1.
    if (FrameStarted(t, 0, 10) && HoldSwitches(t, -140.0f, 160.0f)) return;
    if (FrameStarted(t, 0, 12)) FireLances(t, false);
    if (FrameStarted(t, 1, 3)) FireLances(t, true);
}

constexpr Dovrak::Entry kSkillsSlot1Entries[] = {
    {520, 521, EnterSkill, UpdateOrbVolley},
    {525, 528, EnterChain, UpdateChain},
    {530, 531, EnterLanceFan, UpdateLanceFan},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> SkillSlot1Actions() {
    return kSkillsSlot1Entries;
}

}  // namespace dovrak
