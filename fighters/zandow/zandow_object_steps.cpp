/*
 * Moves, steers, fades and bursts objects one frame at a time for the programs that share these
 * steps. Their state sits in the object's own params, values and counters, and a slot changes
 * meaning from step to step: Wobble keeps its base point in values[0] and values[1], while
 * HomingSoul uses values[1] as a vertical drift. False usually means that the object ended, but
 * FadeAway and StepEndingAtParts1And2 return true for that. A caller should leave the object alone
 * once its end is reported.
 */
#include "fighters/zandow/zandow_object_steps.h"

#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"

namespace zandow {

using namespace object_kit;

namespace {
constexpr std::int32_t kResultEnds = 5;
}  // namespace

void BurstOfEight(ZandowObject& o, std::int16_t id, BurstSpeed speed, std::int16_t part) {
    for (int i = 0; i < 8; ++i) {
        // Each spark draws its heading inside its own 45 degree sector, the third between 90 and
        // 129, so the ring is uneven but no two sparks share a heading.
        const float heading = static_cast<float>(RandomInt(40) + 45 * i);
        const float p1 = speed == BurstSpeed::kSlow
                             ? static_cast<float>(RandomInt(50)) * 0.01f + 5.0f
                             : static_cast<float>(RandomInt(150)) * 0.01f + 15.0f;
        SpawnHere(o, id, heading, p1, static_cast<float>(part));
    }
}

void SpawnHere(ZandowObject& o, std::int16_t id, float p0, float p1, float p2) {
    Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

bool SparkDrift(ZandowObject& o) {
    if (o.partTicks >= o.counters[0] && FadeOut(o, 10)) return false;
    ScaleBy(o, 0.995f);
    o.values[0] += 0.25f;
    o.params[0] = std::max(0.2f, o.params[0] - 0.2f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // The lift is kept in values[0] and added after the polar velocity, which is set anew each
    // frame; a lift kept only in vy would be lost.
    o.vy += o.values[0];
    Move(o);
    return true;
}

float RandomTurn() {
    return static_cast<float>(RandomInt(360));
}

bool FlashOut(ZandowObject& o) {
    ScaleUp(o, o.values[0]);
    o.values[0] *= 0.85f;
    return !FadeAway(o, 5, 6);
}

void Sparkle(ZandowObject& o, std::int16_t id, std::int16_t part, bool spreadY) {
    const float x = o.x + static_cast<float>(RandomInt(100)) - 50.0f;
    const float y = spreadY ? o.y + 25.0f - static_cast<float>(RandomInt(50)) : o.y;
    const float p0 = static_cast<float>(RandomInt(360));
    const float p1 = static_cast<float>(RandomInt(20)) * 0.1f;
    Spawn(o, id, x, y, o.facing, kLayerFront, p0, p1, static_cast<float>(part));
}

// The order of the tests decides how a shot ends: the owner's hit comes first, then the follow-up
// copies, and only then does the shot move. A graze or clash limit ends it without sparks; contact
// or recall gives the burst and the afterglow.
bool SnakeFlight(ZandowObject& o, const SnakeRules& rules) {
    const bool checksOwner = rules.ownerHitA != 0 || rules.ownerHitB != 0;
    if (checksOwner && o.CheckOwnerHit(0, rules.ownerHitA, rules.ownerHitB)) {
        if (rules.burstOnOwnerHit) BurstOfEight(o, o.action, BurstSpeed::kSlow, rules.burstPart);
        Die(o);
        return false;
    }
    if (o.SpawnFollowUps()) {
        Die(o);
        return false;
    }
    Wobble(o);
    if (o.CheckGrazed(rules.grazes) || (rules.clashes > 0 && o.CheckBulletClash(rules.clashes))) {
        Die(o);
        return false;
    }
    const Zandow& owner = o.Owner();
    // Recall counts only on the opening frame of the owner's action, so a shot fired later in that
    // same action is not called back by it.
    const bool recalled =
        rules.recalls && rules.recalls(owner.action) && owner.part == 0 && owner.frame == 0;
    if (o.hitResult == 0 && !recalled) return true;
    BurstOfEight(o, o.action, BurstSpeed::kSlow, rules.burstPart);
    SpawnHere(o, kObjectAfterglow, o.vx, o.vy, rules.afterglowPart);
    Die(o);
    return false;
}

// Speed changes by 0.2 a frame, so turning from 6 to -6 takes 60 frames and the object swings past
// the target before coming back. vx is measured along the facing, hence the facing in the test;
// with no target the last velocity stays.
void HoverSteer(ZandowObject& o) {
    constexpr float kStep = 0.2f;
    constexpr float kMost = 6.0f;
    SetScale(o, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(o.partTicks)));
    if (o.target) {
        const bool past = (o.x - o.target->x) * o.facing > 0.0f;
        o.vx = std::clamp(o.vx + (past ? -kStep : kStep), -kMost, kMost);
        const bool below = o.y < o.target->y + 100.0f;
        o.vy = std::clamp(o.vy + (below ? kStep : -kStep), -kMost, kMost);
    }
    Move(o);
}

namespace {
bool OwnerBeingHit(const Character& owner) {
    return owner.action >= 50 && owner.action <= 149;
}
constexpr int kOwnSoundHeal = 22;
constexpr float kSoulReach = 10000.0f;  // 100 px, squared
}  // namespace

// counters[0] is 0 in flight and 1 once fading, and it never goes back, so a fading soul can
// neither steer nor heal. During parts 0 and 1 of the owner's down C it aims afresh and speeds up
// by 0.25 to at most 10; otherwise it keeps its last heading, slows and drifts.
bool HomingSoul(ZandowObject& o, const SoulRules& rules) {
    Zandow& owner = o.Owner();
    const bool hit = OwnerBeingHit(owner);
    if (o.counters[0] == 0 && !hit) {
        const float dx = owner.x - o.x;
        const float dy = owner.y + 100.0f - o.y;
        if (owner.action == kDownC && owner.part < 2) {
            o.params[1] = std::min(10.0f, o.params[1] + 0.25f);
            o.params[0] = -Atan2Deg(dy, dx * o.facing);
            o.values[1] = 0.0f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
        } else {
            o.params[1] = std::max(rules.slowest, o.params[1] * rules.slowdown);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.values[1] = std::min(rules.sinkMost, o.values[1] + 0.01f);
            o.vy += o.values[1];
        }
        if (dx * dx + dy * dy <= kSoulReach) {
            owner.PlayCharacterSound(kOwnSoundHeal);
            for (int i = 0; i < 6; ++i) {
                const float p0 = static_cast<float>(RandomInt(360));
                const float p1 = static_cast<float>(RandomInt(8) + 4);
                SpawnHere(o, o.action, p0, p1, 3.0f);
            }
            // An owner at 0 hp is not revived, and the heal stops at maxHp: 9900 plus 200 with a
            // maximum of 10000 gives 10000.
            if (owner.hp >= 1) {
                owner.hp = static_cast<decltype(owner.hp)>(
                    std::min<std::int32_t>(owner.maxHp, owner.hp + rules.heal));
            }
            Die(o);
            return false;
        }
    }
    if (o.counters[0] == 0 && (hit || o.partTicks >= rules.lifetime)) {
        o.vx = o.vy = 0.0f;
        o.counters[0] = 1;
    }
    if (o.counters[0] != 0) {
        ScaleBy(o, 0.98f);
        if (FadeOut(o, 10)) return false;
    }
    return true;
}

void StartWobble(ZandowObject& o) {
    o.values[0] = o.x;
    o.values[1] = o.y;
}

// The base point runs along the straight path and the position is rebuilt from it, so a change
// made to x or y elsewhere is overwritten. The sideways offset is a sine whose reach grows with
// time: about 19.5 at tick 30, back on the path at tick 45, then wider on the other side.
void Wobble(ZandowObject& o) {
    const float t = static_cast<float>(o.partTicks);
    SetScale(o, 1.0f + 0.2f * SinDeg(3.0f * t));
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.values[0] += o.facing * o.vx;
    o.values[1] += o.vy;
    o.values[2] = SinDeg(4.0f * t) * 0.75f * t;
    const float side = (-o.params[0] - 90.0f) * o.facing;
    o.x = o.values[0] + CosDeg(side) * o.values[2];
    o.y = o.values[1] + SinDeg(side) * o.values[2];
}

bool OutsideWideField(const ZandowObject& o) {
    return o.x < -400.0f || o.x > 1680.0f || o.y < -400.0f || o.y > 1360.0f;
}

bool StepEndingAtParts1And2(ZandowObject& o) {
    if (StepOrDie(o)) return true;
    if (!PartJustBegun(o, 1) && !PartJustBegun(o, 2)) return false;
    Die(o);
    return true;
}

bool Linger(ZandowObject& o, std::int32_t armedTicks) {
    if (o.partTicks < armedTicks) {
        o.CheckGrazed(0);
        return true;
    }
    // Cleared on every frame after the armed window, so a hit re-armed earlier cannot carry over
    // into the fade.
    o.hitsLeft = 0;
    ScaleBy(o, 0.95f);
    return !FadeOut(o, 10);
}

// From 1, values[0] drops to 0.75, 0.5625 and so on, passing 0.01 on the 17th frame. Setting it to
// exactly 0 then marks the pool as open, so the layers spawn once and later frames only fade.
bool OpenPool(ZandowObject& o, float base) {
    if (o.values[0] == 0.0f) return !FadeOut(o, 10);
    o.scaleX = (1.0f - o.values[0]) * base;
    o.values[0] *= 0.75f;
    if (o.values[0] <= 0.01f) {
        o.values[0] = 0.0f;
        SpawnHere(o, o.action, o.params[0], 0.0f, 2.0f);
        SpawnHere(o, o.action, o.params[0], 0.0f, 3.0f);
    }
    return true;
}

void ScrollWater(ZandowObject& o, float base) {
    const bool lower = o.part == 2;
    // With base 1 and scaleX 0.9 the lower layer advances by 3 and the upper by 11.
    o.values[0] += (lower ? 2.0f : 8.0f) + (base - o.scaleX) * (lower ? 10.0f : 30.0f);
    o.SetTextureOrigin(0.0f, o.values[0]);
}

bool FadeAway(ZandowObject& o, std::int32_t step, std::int32_t last) {
    // The test comes before the subtraction: from alpha 255 with step 5 and last 6, 50 calls bring
    // it to 5 and the 51st releases the object. Keep last at least as large as step, or alpha
    // could go below 0.
    if (Alpha(o) < last) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

bool EndedByResult(const ZandowObject& o) {
    return o.hitResult == kResultEnds;
}

}  // namespace zandow
