// The skills' blades: the thrown blade 810 (spinning on, sending follow-up slashes after the
// projectiles it turned back), the rising blade 811 and the dash slash's blade 812 that stay
// with the fighter, the ground wave 815 and the long blade 817 of the lunge with its sparks.
#include <algorithm>

#include "battle/floor_table.h"
#include "engine/core/cos_table.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using object_kit::Die;
using object_kit::EnsureParams;
using object_kit::Move;
using object_kit::ScaleBy;
using object_kit::ScaleUp;
using object_kit::SetScale;
using Object = KestalObject;

constexpr int kBladeIndex = 0;

// 810 --------------------------------------------------------------------------------
// Parts 0-3 the thrown blade (larger with the level), 4 a follow-up slash, 5 its flash, 6
// a spent slash.
void EnterSkillBlade(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBladeIndex;
    StartInPart(o);
    if (o.part <= 3) {
        o.rotationY = -60.0f;
        o.rotationX = 30.0f * o.facing;
        o.hitsLeft = 1;
        const int level = OwnerLevel(o, kBladeIndex);
        // The hold time in frames: 30 at level 0, 50 at levels 1 to 3, 80 from level 4.
        // RunThrownBlade takes from it only on the holding frames, so the opening frames cost
        // nothing.
        o.counters[0] = static_cast<std::int16_t>(level == 0 ? 30 : level < 4 ? 50 : 80);
        o.vx = level == 0 ? 2.0f : level < 4 ? 3.0f : 4.0f;
        constexpr float kScales[4] = {1.0f, 1.1f, 1.2f, 1.3f};
        if (o.part > 0) SetScale(o, kScales[o.part]);
        return;
    }
    o.rotationZ = o.Param(0);
    if (o.part == 4) {
        o.hitsLeft = 1;
        // The slash brings its own flash, started in part 5 by the third value. The flash enters
        // this method too but fails the part 4 test, so the chain stops there.
        SpawnHere(o, kObjectSkillBlade, o.x, o.y, kLayerFront, {o.Param(0), 0, 5.0f});
    }
}

// Frame 0 of the throw means the fighter is throwing again. The blade already out counts that as
// its end.
bool OwnerRestartsThrow(const Object& o) {
    const Kestal& owner = o.Owner();
    return (owner.action == 500 || owner.action == 501) && owner.frame == 0;
}

// While the blade has turned back more projectiles than it has answered (up to a number
// by the level), it sends a follow-up slash (two in parts 2 and 3).
void SendFollowUps(Object& o, int slashes) {
    constexpr std::int16_t kLimits[5] = {3, 4, 6, 8, 10};
    const std::int16_t limit = kLimits[OwnerLevel(o, kBladeIndex)];
    // Counter 2 is the number of times the blade has answered. The test lets a count equal to the
    // limit through, so at level 0 it answers at counts 0, 1, 2 and 3. The level indexes the table
    // directly and must stay within 0 to 4.
    if (o.counters[2] > limit || o.counters[2] >= o.reflectCount) return;
    o.Owner().PlayCharacterSound(0);
    for (int i = 0; i < slashes; ++i) {
        const float a = Turn(30) - 15.0f;
        const float b = Turn(5) + 7.5f;
        const float dy = Turn(150);
        const float dx = Turn(100);
        SpawnHere(o, kObjectSkillBlade, o.x + dx - 50.0f, o.y + 75.0f - dy, kLayerFront,
                  {a, b, 4.0f});
    }
    // Counted once a call, not once a slash, so the pair sent by a large blade answers one
    // projectile.
    ++o.counters[2];
}

// True when the frame is over for the blade (it changed its frame or ended).
bool RunThrownBlade(Object& o) {
    o.CheckGrazed(0);
    const bool large = o.part >= 2;
    // Small blades hold on frame 5, large ones on 5 and 6. Outside these frames the blade can't be
    // spent, whatever its hits or the fighter's action.
    if (o.frame == 5 || (large && o.frame == 6)) {
        --o.counters[0];
        if (large) ReArmAfter(o, 5, o.counters[1]);
        const bool spent = o.hitsLeft == 0 || o.counters[0] < 1 || OwnerRestartsThrow(o);
        // A large blade that is spent on frame 5 jumps over its second holding frame. One that is
        // still good steps on to frame 6 after 15 ticks in the part.
        if (spent && large && o.frame == 5) {
            o.SetFrame(7);
            return true;
        }
        if (spent || (large && o.frame == 5 && o.partTicks >= 15)) {
            o.NextFrame();
            return true;
        }
    }
    // Skipped on a frame where the blade changed its frame above. An answer still owed then waits
    // for the next call.
    SendFollowUps(o, large ? 2 : 1);
    if (EndedByOwnerHit(o, 0, 0)) return true;
    o.rotationZ += 30.0f;
    return false;
}

bool RunFollowUpSlash(Object& o) {
    if (EndedByOwnerHit(o, 0, 3)) return true;
    // A slash that touched something, or reached its 60th tick, turns into the fading part 6 and
    // gives up its hits, so the fade can't strike.
    if (o.hitResult != 0 || o.partTicks > 59) {
        o.GotoPart(6);
        o.vx = o.vy = 0.0f;
        o.hitsLeft = 0;
    }
    if (EndedOutsideStage(o)) return true;
    HeadingMotion(o);
    Move(o);
    return false;
}

void UpdateSkillBlade(Object& o) {
    o.skillSlot = kBladeIndex;
    if (EndedByResult(o)) return;
    bool over = false;
    switch (o.part) {
        case 0:
        case 1:
        case 2:
        case 3:
            over = RunThrownBlade(o);
            break;
        case 4:
            over = RunFollowUpSlash(o);
            break;
        case 5:
            ScaleUp(o, 0.15f);
            over = FadeToBlue(o, 10);
            break;
        case 6:
            ScaleUp(o, -0.01f);
            over = FadeToBlue(o, 15);
            break;
        default:
            break;
    }
    if (over) return;
    // The thrown blade has no other movement, and this is along x only. Starting at 2.0 it goes
    // 1.9, then 1.805, and so on down to a creep of 0.1, which keeps it from standing still.
    o.vx = std::max(0.1f, o.vx * 0.95f);
    o.x += o.facing * o.vx;
    StepEnds(o, {1, 2, 3, 4});
}

// 811 and 812 ------------------------------------------------------------------------
void EnterHeldBlade(Object& o) {
    // The two held blades share this entry, so the skill slot has to come from the action: 1 for
    // 811, 2 for 812.
    o.skillSlot = static_cast<std::int8_t>(o.action == kObjectRisingBlade ? 1 : 2);
    StartInPart(o);
}
// 811: with the rising slashes 520 and 521.
void UpdateRisingBlade(Object& o) {
    o.skillSlot = 1;
    if (EndedByResult(o)) return;
    // Only parts 0 and 1 depend on the fighter. From part 2 on the blade is neither moved nor
    // removed with it, so its ending plays out where it was left.
    if (o.part <= 1) {
        if (!OwnerIn(o, {520, 521})) {
            Die(o);
            return;
        }
        StandAtOwnerAhead(o);
    }
    StepEnds(o, {1});
}
// 812: with the dash slash 540/541, following the fighter while its stage matches.
void UpdateDashBlade(Object& o) {
    o.skillSlot = 2;
    if (EndedByResult(o)) return;
    if (o.part <= 2) {
        if (!OwnerIn(o, {540, 541})) {
            Die(o);
            return;
        }
        const std::int16_t ownerPart = o.Owner().part;
        // Parts 0 and 1 follow the fighter's part of the same number, part 2 follows part 2 or 7.
        // On a mismatch the blade stays where it is but lives on, as long as the fighter is still
        // in 540 or 541.
        const bool matches = o.part == 2 ? ownerPart == 2 || ownerPart == 7 : ownerPart == o.part;
        if (matches) StandAtOwnerAhead(o);
    }
    StepEnds(o, {1, 2});
}

// 815 --------------------------------------------------------------------------------
// Parts 0-1 the wave and 3-4 its stronger form run along the floor; 2 and 5 their slowing
// ends.
constexpr int kWaveIndex = 4;
void EnterGroundWave(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kWaveIndex;
    StartInPart(o);
    if (o.part == 0) o.hitsLeft = 1;
    if (o.part == 3) {
        // Only the stronger form at the top level gets two hits; ReArmAfter in the running step
        // handles the time between them.
        o.hitsLeft = static_cast<std::int8_t>(OwnerLevel(o, kWaveIndex) == kTopSkillLevel ? 2 : 1);
    }
    if (o.part == 0 || o.part == 3) {
        o.pivotX = 40.0f;
        o.pivotY = 90.0f;
    }
    // The creator gives the speed in values 0 and 1, the starting part in value 2 and the running
    // time in ticks in value 3.
    o.vx = o.Param(0);
    o.vy = o.Param(1);
}
// True when the wave turned to its end (nothing else runs that frame) or was removed.
bool RunGroundWaveObject(Object& o) {
    // The size swings once in 36 ticks: 1.05 at tick 9, 1.0 at tick 18, 0.95 at tick 27.
    SetScale(o, 1.0f + 0.05f * SinDeg(static_cast<float>(o.partTicks * 10)));
    if (EndedByOwnerHit(o, 3, 5)) return true;
    const std::int16_t endPart = o.part <= 1 ? 2 : 5;
    if (o.CheckGrazed(10) || o.partTicks >= static_cast<std::int32_t>(o.Param(3)) ||
        o.hitsLeft < 1) {
        // Whatever ended the run, the slowing end carries no hits, even if the time ran out with
        // some left.
        o.hitsLeft = 0;
        o.GotoPart(endPart);
        return true;
    }
    // The ground effect comes every eighth tick, and only while the wave is low enough. It is
    // placed by the floor height under the wave, not by the wave's own y.
    if (o.partTicks % 8 == 0 && o.y <= 100.0f) {
        o.CreateEffect(129, o.x, FloorHeightAt(o.x) - 20.0f, o.facing,
                       static_cast<std::uint8_t>(kLayerBack));
    }
    if (o.hitsLeft > 0) ReArmAfter(o, 6, o.counters[0]);
    o.vx = std::max(5.0f, o.vx);
    return false;
}
void UpdateGroundWave(Object& o) {
    o.skillSlot = kWaveIndex;
    if (EndedByResult(o)) return;
    const bool running = o.part <= 1 || o.part == 3 || o.part == 4;
    if (running && RunGroundWaveObject(o)) return;
    // An end entered at speed 5 takes about 25 frames to stop; the lower bound keeps the wave from
    // sliding back.
    if (o.part == 2 || o.part == 5) o.vx = std::max(0.0f, o.vx - 0.2f);
    // Tested before the move, so the wave is removed on the frame after it crossed a limit.
    if (o.x > 1500.0f || o.x < -300.0f) {
        Die(o);
        return;
    }
    Move(o);
    StepEnds(o, {3});
}

// 817 --------------------------------------------------------------------------------
// Parts 0-3 the long blade held out by the lunge, let go as the lunge ends; part 4 sparks.
constexpr int kLongBladeIndex = 6;
void EnterLongBlade(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kLongBladeIndex;
    StartInPart(o);
    if (o.part == 0 || o.part == 2) {
        // Parts 0 and 2 are the ones a blade is created in, so scale, hit and pivot are set for
        // those alone. Part 4 makes the same object a spark with its own heading and spin.
        SetScale(o, o.Param(3));
        o.hitsLeft = 1;
        o.pivotX = 220.0f;
        o.JoinObjectList(&o.Owner());
    } else if (o.part == 4) {
        o.rotationZ = Turn(360);
        SetScale(o, Turn(10) * 0.1f + 0.5f);
        HeadingMotion(o);
        o.values[0] = 3.0f - Turn(6);
    }
}
bool RunLongBlade(Object& o) {
    // Sparks are rolled for before the owner is looked at, so a blade that was let go keeps
    // shedding them while it fades.
    if (Turn(100) < 46.0f) {
        const float a = Turn(60) - 170.0f;
        const float b = Turn(8) + 4.0f;
        SpawnHere(o, kObjectLongBlade, o.x + 170.0f * o.facing, o.y + 30.0f, kLayerFront,
                  {a, b, 4.0f});
    }
    const Kestal& owner = o.Owner();
    // Frame 0 of part 0 means the lunge has begun anew, and the old blade must go before the new
    // one appears.
    if (!OwnerIn(o, {545, 546}) || (owner.part == 0 && owner.frame == 0)) {
        Die(o);
        return true;
    }
    // Counter 0 is 0 while the blade is held and 1 once it is let go. It never goes back, so a
    // released blade can't snap to the fighter again.
    if (o.counters[0] == 0) {
        o.x = owner.x;
        o.y = owner.y;
        if (owner.frame > 6 || owner.part > 0) {
            o.counters[0] = 1;
            // The fighter's speed is taken over at the release, so the blade glides on from the
            // same motion and then loses 2% a frame.
            o.vx = owner.vx;
        }
        return false;
    }
    o.vx = std::max(o.vx, 0.0f) * 0.98f;
    o.x += o.facing * o.vx;
    if (FadeBy(o, 10)) return true;
    // The blade gets thinner and longer as it fades: after ten frames its height is about 43% of
    // what it was and its length scale has grown by 0.5.
    o.scaleY *= 0.92f;
    o.scaleX += 0.05f;
    return false;
}
void UpdateLongBlade(Object& o) {
    if (o.part <= 3) {
        if (RunLongBlade(o)) return;
    } else if (o.part == 4) {
        o.vy -= 0.2f;
        o.vx *= 0.98f;
        // The spin chosen at the start dies down by 5% a frame.
        o.rotationZ += o.values[0];
        o.values[0] *= 0.95f;
        ScaleBy(o, 0.98f);
        if (FadeBy(o, 5)) return;
        Move(o);
    }
    StepEnds(o);
}

constexpr Object::Entry kBladeObjectEntries[] = {
    {kObjectSkillBlade, kObjectSkillBlade, EnterSkillBlade, UpdateSkillBlade},
    {kObjectRisingBlade, kObjectRisingBlade, EnterHeldBlade, UpdateRisingBlade},
    {kObjectDashBlade, kObjectDashBlade, EnterHeldBlade, UpdateDashBlade},
    {kObjectGroundWave, kObjectGroundWave, EnterGroundWave, UpdateGroundWave},
    {kObjectLongBlade, kObjectLongBlade, EnterLongBlade, UpdateLongBlade},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::BladeObjects() {
    return kBladeObjectEntries;
}
