// The rushing spells: 607 lunges and rushes up at an angle under a rainbow fountain 857,
// slowing into a string of hits on contact; 609 dashes in, grabs the opponent, marks it
// with 859 and throws it for direct damage.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"
#include "fighters/jaspet/jaspet_spell_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr float kRushShake = 10.0f;

// A bloom piece at the hand, in front while its heading's sine is below 0.
void BloomPiece(Jaspet& t, float a, float speed) {
    const WorldPoint hand = SpawnPoint(t);
    const std::int8_t layer = SinDeg(a) >= 0.0f ? kLayerBack : kLayerFront;
    Spawn(t, kObjectStrikeBloom, hand.x, hand.y, layer, {a, speed, 4.0f});
}

// 607 -----------------------------------------------------------------------------------
constexpr std::int16_t kRainbowRushPart = 1;
constexpr std::int16_t kRainbowFinish = 2;
constexpr std::int16_t kRainbowRecovery = 3;
constexpr std::int16_t kRainbowLanding = 5;
constexpr float kRainbowAngle = -25.0f;

void EnterRainbowRush(Jaspet& t) {
    EnterSpell(t);
    // Counter 0 is set once the rush has made contact, counter 1 counts ticks since the last
    // counted hit, and value 0 is the speed along the angle.
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionValues[0] = 0.0f;
    t.hitsLeft = 1;
}

// Out of the rush into part `part`, slowed, falling.
void LeaveRush(Jaspet& t, std::int16_t part) {
    t.GotoPart(part);
    // A rush at 30 that met nobody has vx about 27.2 and vy about 12.7, and leaves with 6.8 and
    // 6.3. Gravity is set here for the fall, as the update subtracts it from vy in the airborne
    // parts.
    t.vx *= 0.25f;
    t.vy *= 0.5f;
    t.gravity = 0.5f;
}

// The rush part; false when the frame is done.
bool Rush(Jaspet& t) {
    float& speed = t.actionValues[0];
    std::int16_t& contact = t.actionCounters[0];
    std::int16_t& quiet = t.actionCounters[1];
    // Velocity is rebuilt from speed on each rush tick, which overrides the gravity the update
    // just took from vy; a speed changed further down is not yet in this velocity.
    t.SetVelocityPolar(kRainbowAngle, speed);
    if (t.hitResult != 0 && contact == 0) {
        contact = 1;
        speed = 1.5f;
        t.hitsLeft = 16;
    }
    if (contact == 1) {
        ++quiet;
        // Ten ticks without a hit mean contact was lost, so the finish plays with no hits left.
        // The speed 40 is for Finish, which rebuilds the velocity from it.
        if (t.hitResult == 0 && quiet > 9) {
            LeaveRush(t, kRainbowFinish);
            t.hitsLeft = 0;
            speed = 40.0f;
            return false;
        }
        // A hit is counted four ticks after the last one at the earliest; clearing hitResult lets
        // the next one be seen.
        if (t.hitResult != 0 && quiet > 3) {
            t.hitResult = 0;
            ++t.actionCounters[2];
            quiet = 0;
            // The hits are spent, so one more is armed for the finish. The function still returns
            // true, and with the part now kRainbowFinish the caller runs Finish in the same
            // update.
            if (t.hitsLeft < 1) {
                t.hitsLeft = 1;
                t.NextPart();
                for (int i = 0; i < 30; ++i) BloomPiece(t, 12.0f * static_cast<float>(i), 40.0f);
                speed = 40.0f;
            }
        }
    } else if (t.partTicks >= 20) {
        LeaveRush(t, kRainbowRecovery);
        return false;
    }
    const float r = static_cast<float>(RandomInt(360));
    BloomPiece(t, r, 10.0f);
    return true;
}

// From 40 the speed drops by 1 per update: 29 updates fly at 39 down to 11, and the thirtieth
// reaches 10, halves the velocity and hands over to the fall in part 3.
void Finish(Jaspet& t) {
    BloomPiece(t, static_cast<float>(RandomInt(360)), 10.0f);
    float& speed = t.actionValues[0];
    speed -= 1.0f;
    if (speed > 10.0f) {
        t.SetVelocityPolar(kRainbowAngle, speed);
        return;
    }
    t.vx *= 0.5f;
    t.vy *= 0.5f;
    t.gravity = 0.5f;
    t.NextPart();
}

void UpdateRainbowRush(Jaspet& t) {
    if (t.part == 0 || t.part == kRainbowLanding) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, kRainbowLanding)) return;
    }
    ShowSpellBackdrop(t, kSpellBackdrop);
    // Clears the 48 that frames 5 and 6 set in the update before, so each of them moves the
    // fighter for one tick.
    if (t.part == 0 && (t.frame == 5 || t.frame == 6) && t.frameTimer == 0) t.vx = 0.0f;
    if (t.part == kRainbowRushPart && !Rush(t)) return;
    if (t.part == kRainbowFinish) Finish(t);
    if (StepEndsSpell(t)) return;
    if (t.part == 0) {
        if (AtFrame(t, 2)) DeclareAtHand(t);
        if (AtFrame(t, 5)) t.vx = 48.0f;
        if (AtFrame(t, 6)) {
            t.vx = 48.0f;
            ShakeCamera(kRushShake);
            t.PlayCharacterSound(111);
            const WorldPoint hand = SpawnPoint(t);
            Spawn(t, kObjectFountain, hand.x, hand.y, kLayerBack, {0.0f, 0.5f, 2.0f});
            Spawn(t, kObjectFountain, hand.x, hand.y, kLayerBack, {0.0f, 0.5f, 4.0f});
        }
    }
    if (PartStarted(t, kRainbowRushPart)) {
        t.PlayCharacterSound(112);
        // Rush first runs on the next update and reads this speed. hitResult is cleared so that a
        // hit by the lunge is not taken for contact of the rush.
        t.actionValues[0] = 30.0f;
        t.hitResult = 0;
        t.hitsLeft = 1;
        Spawn(t, kObjectFountain, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectFountain, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
}

// 609 -----------------------------------------------------------------------------------
constexpr std::int16_t kDashIn = 1;
constexpr std::int16_t kGrab = 2;
constexpr std::int16_t kThrow = 3;
constexpr std::int16_t kHeld = 102;
constexpr std::int16_t kThrown = 77;
constexpr std::uint16_t kHeldStun = 6000;
constexpr int kThrowTick = 180;

void EnterGrab(Jaspet& t) {
    EnterSpell(t);
    t.hitsLeft = 1;
    t.actionValues[0] = 0.0f;
    t.actionValues[1] = 0.0f;
}

bool OpponentJustAhead(const Jaspet& t) {
    if (!t.target) return false;
    // Distance is measured along facing: at x 500 facing -1, a target at 350 is 150 ahead and
    // counts, while one at 700 gives -200 and does not.
    const float ahead = (t.target->x - t.x) * t.facing;
    return ahead > 0.0f && ahead <= 200.0f;
}

void Grabbed(Jaspet& t) {
    const WorldPoint hand = SpawnPoint(t);
    SpawnAt(t, kObjectMark, hand, {0.0f, 0.5f, 3.0f});
    for (int i = 0; i < 20; ++i) {
        SpawnAt(t, kObjectMark, hand, {18.0f * static_cast<float>(i), 30.0f, 4.0f});
    }
    t.target->hitStun = kHeldStun;
    t.StopMotion();
    t.target->SetAction(kHeld);
    t.PlayCharacterSound(113);
    t.NextPart();
}

void Throw(Jaspet& t) {
    Character& foe = *t.target;
    const bool storm = t.weather == 1;
    // Weather 1 raises the damage by a quarter: 4500 * 1.25 = 5625.
    t.DealDirectDamage(storm ? 5625 : 4500, 750, 1, true);
    foe.limit = 100;
    foe.knockbackX = 0.0f;
    foe.knockbackY = 25.0f;
    foe.hitStun = kHeldStun;
    foe.SetAction(kThrown);
    Effect(t, 4, foe.x, foe.y + 100.0f);
    t.NextPart();
    ShakeCamera(20.0f);
    t.PlayCharacterSound(115);
    Spawn(t, kObjectMark, foe.x, foe.y + 100.0f, kLayerFront, {0.0f, 0.2f, 5.0f});
    for (int i = 0; i < 25; ++i) {
        const float a = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(40)) + 12.5f;
        Spawn(t, kObjectMark, foe.x, foe.y + 100.0f, kLayerFront, {a, speed, 7.0f});
    }
}

// The throw part; false when the frame is done.
bool Throwing(Jaspet& t) {
    const Character& foe = *t.target;
    const std::int32_t tick = t.partTicks;
    if (tick == 30) {
        t.PlayCharacterSound(114);
        Spawn(t, kObjectMark, foe.x, foe.y + 100.0f, kLayerFront, {0.0f, 0.0f, 6.0f, 0.0f});
    }
    float& marks = t.actionValues[0];
    // The bound 14 keeps tick 0 out, as 0 % 15 is 0 too. Seven marks appear, at ticks 15 to 105,
    // about 51.4 degrees apart from 0 to 308.6.
    if (tick > 14 && tick % 15 == 0 && marks < 7.0f) {
        const float w = marks * 360.0f / 7.0f;
        Spawn(t, kObjectMark, foe.x, foe.y + 100.0f, kLayerFront, {w, 0.0f, 0.0f, w});
        marks += 1.0f;
    }
    if (tick == kThrowTick) {
        Throw(t);
        return false;
    }
    t.actionValues[1] += 0.5f;
    BrakeForward(t, 0.5f);
    return true;
}

void UpdateGrab(Jaspet& t) {
    t.FollowFloor();
    ShowSpellBackdrop(t, kSpellBackdrop);
    // At 17.5 per tick the full 30 ticks cover about 525 units; without a target the dash runs
    // that long.
    if (t.part == kDashIn && (t.partTicks >= 30 || OpponentJustAhead(t))) {
        t.NextPart();
        return;
    }
    if (t.part == kGrab) {
        if (t.hitResult == 1 && t.target) {
            Grabbed(t);
            // kThrow has two ways in. After a grab this return skips the PartStarted check at the
            // end, which would send the fighter to kStand; when the grab's animation runs out
            // without a hit, the step enters kThrow and that check ends the spell.
            return;
        }
        BrakeForward(t, 0.75f);
    }
    // Throwing and Throw use the target without testing it, so the test has to come first here.
    if (t.part == kThrow && t.target && !Throwing(t)) return;
    if (StepEndsSpell(t)) return;
    if (t.part == 0 && AtFrame(t, 4)) DeclareAtHand(t);
    if (PartStarted(t, kDashIn)) t.vx = 17.5f;
    if (t.part == kGrab && AtFrame(t, 3)) ReleaseFlash(t);
    if (PartStarted(t, kThrow)) t.SetAction(kStand);  // the grab missed
}

constexpr Jaspet::Entry kJaspetRushSpells[] = {
    {607, 607, EnterRainbowRush, UpdateRainbowRush},
    {609, 609, EnterGrab, UpdateGrab},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> RushSpellActions() {
    return kJaspetRushSpells;
}

}  // namespace jaspet
