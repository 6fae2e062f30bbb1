// The skills of slot 1: the twin lunge and hop 500/501 (from level 3 a second strike), the
// sweeping volley 505/506 of shots 811 and the rising strike 510-513 with its hand orb 812,
// from the ground and from the air.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr std::int8_t kLungeIndex = 0;
constexpr std::int8_t kVolleyIndex = 4;
constexpr std::int8_t kRisingIndex = 8;
constexpr int kOwnSoundHop = 6;
constexpr int kOwnSoundVolley = 7;
constexpr int kOwnSoundVolleyEnd = 8;
constexpr int kOwnSoundRise = 9;
constexpr int kOwnSoundRiseOrb = 10;

// 500, 501 ------------------------------------------------------------------------------
constexpr std::int16_t kLungeLanding = 2;
constexpr std::int16_t kTwinLunge = 3;
constexpr float kLungeSpeed = 48.0f;

void EnterLunge(Jaspet& t) {
    EnterSkillFrame(t, kLungeIndex, SkillMotion::kStop);
    t.hitsLeft = 1;
    t.momentumFlag = 0;
    // From level 3 the skill starts in part 3, whose frame 6 arms a second strike; otherwise it
    // stays in part 0.
    if (SkillLevelOf(t) >= 3) t.GotoPart(kTwinLunge);
}

// The fall of the hop (and of the lunges, which stay on the floor until frame 7); true
// when the frame is done.
bool LungeFalls(Jaspet& t, bool lunging) {
    if (lunging && t.frame < 7) t.FollowFloor();
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.vy = 0.0f;
        t.gravity = 0.0f;
        // Speed and gravity are cleared along with the placing, so no fall is carried into the
        // landing part.
        PutOnFloor(t);
        t.GotoPart(kLungeLanding);
        return true;
    }
    // A way out if no floor is met within 60 ticks of one part: the skill gives way to an ordinary
    // fall with its own gravity.
    if (t.partTicks > 59) {
        t.gravity = 0.5f;
        t.SetAction(kFall);
        return true;
    }
    return false;
}

// Parts 0 and 3 are the lunges, 1 the hop in the air and 2 the landing. Physics runs before the
// animation step and the frame events after it, so a speed set by an event first acts after this
// update.
void UpdateLunge(Jaspet& t) {
    t.skillSlot = kLungeIndex;
    const bool lunging = t.part == 0 || t.part == kTwinLunge;
    if (t.part == kLungeLanding) {
        t.FollowFloor();
        BrakeForward(t, 2.0f);
    } else if (LungeFalls(t, lunging)) {
        return;
    }
    // Each lunge is one tick at 48.
    if (lunging && t.frameTimer == 0 && (t.frame == 2 || t.frame == 3)) t.vx = 0.0f;
    // A finished animation passes into the airborne part 1.
    if (t.StepAnimation()) {
        t.GotoPart(1);
        return;
    }
    // Part 3 follows the landing in the animation, so arriving there by a step means the landing
    // is over and the skill ends.
    if (PartStarted(t, kTwinLunge)) {
        t.SetAction(kStand);
        return;
    }
    if (!lunging) return;
    // Set after the step and cleared near the top of the next update, which gives the single tick
    // of speed.
    if (AtFrame(t, 2) || AtFrame(t, 3)) t.vx = kLungeSpeed;
    if (AtFrame(t, 6)) {
        const WorldPoint hand = SpawnPoint(t);
        SpawnAt(t, kObjectChargeGlow, hand, {0.0f, 0.0f, 0.0f});
        if (t.part == kTwinLunge) {
            // Both fields are needed for the second strike: a fresh hit, and no result left over
            // from the first.
            t.hitsLeft = 1;
            t.hitResult = 0;
        }
    }
    if (AtFrame(t, 7)) {
        Spawn(t, kObjectChargeGlow, t.x, t.y, kLayerFront, {0.0f, 0.0f, 9.0f});
        // The hop begins: 4 upward against 0.4 of gravity peaks after ten ticks. The skill is paid
        // for only here, so a lunge broken off earlier costs nothing.
        t.vx = t.action == 500 ? 10.0f : 20.0f;
        t.vy = 4.0f;
        t.gravity = 0.4f;
        PaySkill(t);
        t.PlayCharacterSound(kOwnSoundHop);
    }
}

// 505, 506 ------------------------------------------------------------------------------
void EnterVolley(Jaspet& t) {
    EnterSkillFrame(t, kVolleyIndex, SkillMotion::kStop);
    t.actionValues[0] = 0.0f;
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    // With no hits left and a result already set, the fighter's own frames cannot strike during
    // the volley; UpdateVolley resets both for part 2.
    t.hitResult = 1;
}

// A mirrored pair of shots 811 sweeping up and down around the hand.
void VolleyPair(Jaspet& t) {
    t.PlayCharacterSound(kOwnSoundVolley);
    // Each pair advances the sine by 25 degrees: headings 0, then 19, then 34.5 either way, with
    // 45 as the limit.
    const float a = SinDeg(t.actionValues[0] * 25.0f) * 45.0f;
    const float speed = t.action == 505 ? 20.0f : 30.0f;
    const float colour = static_cast<float>(static_cast<int>(t.actionValues[0]) % 7);
    for (const float heading : {a, -a}) {
        // The shots start on a circle of radius 60 whose centre lies 40 ahead and 115 up, so
        // heading 0 starts 100 ahead.
        Spawn(t, kObjectSkillShot, t.x + t.facing * (CosDeg(-heading) * 60.0f + 40.0f),
              t.y + 115.0f + SinDeg(-heading) * 60.0f, kLayerFront, {heading, speed, colour});
    }
    t.actionValues[0] += 1.0f;
}

void UpdateVolley(Jaspet& t) {
    BeginSkillUpdate(t, true, kVolleyIndex);
    if (t.part == 2 && t.action == 506) BrakeForward(t, 0.75f);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        GainSkillCardGauge(t);
        ReleaseFlash(t);
        SpendSkillSpirit(t);
        // The interval between pairs, set before its first use below. Counted from tick 0, an
        // interval of 4 gives six pairs up to tick 20, while 3 gives eight, the last on tick 21
        // just before the part ends.
        t.actionCounter() = SkillLevelOf(t) >= 3 ? 3 : 4;
    }
    if (t.part == 1) {
        // The first test also keeps a zero interval out of the remainder.
        if (t.actionCounter() > 0 && t.partTicks % t.actionCounter() == 0) VolleyPair(t);
        if (t.partTicks >= 21) {
            t.NextPart();
            t.hitsLeft = 1;
            t.hitResult = 0;
        }
    } else if (t.part == 2) {
        if (AtFrame(t, 2)) {
            Spawn(t, kObjectSkillShot, t.x + 192.0f * t.facing, t.y + 115.0f, kLayerFront,
                  {0.0f, 0.0f, 14.0f});
            ShakeCamera(5.0f);
            t.PlayCharacterSound(kOwnSoundVolleyEnd);
        }
        // The slide of 506 lasts from frame 1 to frame 3, slowed by the 0.75 brake at the top of
        // the update.
        if (t.action == 506 && AtFrame(t, 1)) t.vx = 15.0f;
        if (t.action == 506 && AtFrame(t, 3)) t.vx = 0.0f;
    }
}

// 510-513 -------------------------------------------------------------------------------
struct RisingStrike {
    float brake;
    int releaseFrame;
    float vx, vy, gravity;
    int secondFrame;
    bool air;
};
// Rows follow the action numbers: 510 and 511 from the ground, 512 and 513 from the air. The
// second row of each pair rises steeply, with 25 upward and 10 forward.
constexpr RisingStrike kRising[] = {
    {0.75f, 6, 20.0f, 10.0f, 0.75f, 10, false},
    {0.5f, 6, 10.0f, 25.0f, 1.25f, 10, false},
    {0.5f, 1, 15.0f, 10.0f, 0.5f, 5, true},
    {0.5f, 1, 10.0f, 25.0f, 1.25f, 5, true},
};
constexpr std::int16_t kRisingLanding = 2;

const RisingStrike& RisingOf(const Jaspet& t) {
    // Valid for actions 510 to 513 only; any other number would read outside the table.
    return kRising[t.action - 510];
}

void EnterRising(Jaspet& t) {
    t.hitResult = 0;
    t.hitsLeft = 0;  // the fighter's own frames hit only after a re-arm
    t.StopMotion();
    t.holdFlag() = 1;
    t.skillSlot = kRisingIndex;
}

// The flight of the strike; true when it landed.
bool RisingFlies(Jaspet& t, const RisingStrike& r) {
    // The floor of 1 keeps the strike drifting forward; braking cannot turn it back.
    t.vx = std::max(1.0f, t.vx - r.brake);
    t.vy -= t.gravity;
    return LandIn(t, kRisingLanding);
}

void HandOrb(Jaspet& t) {
    const WorldPoint hand = SpawnPoint(t);
    SpawnAt(t, kObjectHandOrb, hand, {0.0f, 0.0f, 1.0f});
}

void UpdateRising(Jaspet& t) {
    const RisingStrike& r = RisingOf(t);
    t.skillSlot = kRisingIndex;
    if (t.part == kRisingLanding) {
        // A ground strike stays out of the flight code until frame 6, its release frame; an air
        // strike is in flight from the start.
        t.FollowFloor();
    } else if (r.air || t.part == 1 || t.frame >= 6) {
        if (RisingFlies(t, r)) return;
    }
    if (StepSkill(t, kStand)) return;
    if (r.air && FallAfterAirSkill(t, kRisingLanding)) return;
    if (t.part != 0) return;
    // On the ground the orb appears one frame before the release, in the air on the release frame
    // itself.
    if (!r.air && AtFrame(t, 5)) HandOrb(t);
    if (AtFrame(t, r.releaseFrame)) {
        t.PlayCharacterSound(kOwnSoundRise);
        PaySkill(t);
        t.vx = r.vx;
        t.vy = r.vy;
        t.gravity = r.gravity;
        if (r.air) HandOrb(t);
    }
    if (AtFrame(t, r.secondFrame)) {
        t.PlayCharacterSound(kOwnSoundRiseOrb);
        Spawn(t, kObjectHandOrb, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    // From level 3 the strike is armed on the second frame and again on the one after, for a
    // ground strike 10 and 11; below that only on the later one.
    const bool early = SkillLevelOf(t) >= 3 && AtFrame(t, r.secondFrame);
    if (early || AtFrame(t, r.secondFrame + 1)) t.hitsLeft = 1;
}

constexpr Jaspet::Entry kJaspetSkillsSlot1[] = {
    {500, 501, EnterLunge, UpdateLunge},
    {505, 506, EnterVolley, UpdateVolley},
    {510, 513, EnterRising, UpdateRising},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> SkillSlot1Actions() {
    // The actions' table is constant and outlives any caller of this function.
    return kJaspetSkillsSlot1;
}

}  // namespace jaspet
