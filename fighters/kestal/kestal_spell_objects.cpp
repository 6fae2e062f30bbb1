// The objects of the spell cards but the execution: the dash cut's mark 850, the bursts
// 851 and 854 that stay with the fighter, the replays' rings 852 and 855, the flurry's
// streaks 853, the trail's cuts 856, the blast 857 and the thrusts' blades 862.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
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

// 850: the dash cut's mark.
void EnterCutMark(Object& o) {
    SetScale(o, 2.0f);
    o.rotationZ = o.Param(0);
    StartInPart(o);
}
void UpdateCutMark(Object& o) {
    if (EndedByResult(o)) return;
    StepEnds(o, {1});
}

// 851 and 854: the burst stays with the fighter and waits out its hit-stop.
void EnterBurstObject(Object& o) {
    o.freezeExempt = 1;
    StartInPart(o);
}
// The order matters: a spent burst ends first, then one whose owner has left the spell, and only
// then is it placed. The place is renewed before the hit-stop test, so the burst stays with the
// fighter through hit-stop while its animation alone waits.
void RunBurstObject(Object& o, std::int16_t spell) {
    if (EndedByResult(o)) return;
    if (OwnerLeft(o, spell)) {
        Die(o);
        return;
    }
    StandAtOwnerAhead(o);
    if (o.Owner().hitStop != 0) return;
    StepEnds(o);
}
void UpdateBurstObject(Object& o) {
    RunBurstObject(o, 601);
}
void UpdateSecondBurstObject(Object& o) {
    RunBurstObject(o, 604);
}

// 852 and 855: a flash (part 0) and spinning rings (part 1); 855's part 2 is a cut line.
void EnterRing(Object& o, float growthBase) {
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 1) {
        // values[0] is the spin per tick and values[1] the growth per tick. growthBase sets the
        // size the rings reach: 852 passes 0.4 and 855 passes 0.6, so the long replay's rings open
        // wider.
        o.values[0] = Turn(5) + 10.0f;
        o.values[1] = Turn(10) * 0.01f + growthBase;
    }
}
void EnterReplayRing(Object& o) {
    EnterRing(o, 0.4f);
}
bool SpinRing(Object& o) {
    o.rotationZ += o.values[0];
    // The spin loses 2% a tick but stops falling at 0.1, so a ring never quite stands still.
    o.values[0] = std::max(0.1f, o.values[0] * 0.98f);
    ScaleUp(o, o.values[1]);
    // Growth loses a tenth each tick, so all the steps together stay under ten times the first. If
    // Turn(10) gave 5 in 852, the steps run 0.45, 0.405, 0.3645 and add up to less than 4.5.
    o.values[1] *= 0.9f;
    return FadeUnder(o, 6, 5, false);
}
void UpdateReplayRing(Object& o) {
    bool ended = false;
    if (o.part == 0) {
        ScaleUp(o, 0.4f);
        // The flash only grows for its first ticks; fading begins at tick 5 here and at tick 15 in
        // the long replay's version.
        if (o.partTicks >= 5) ended = FadeUnder(o, 26, 25, true);
    } else if (o.part == 1) {
        ended = SpinRing(o);
    }
    // The fade helpers return true once they have ended the object, which must then not be stepped
    // any further.
    if (!ended) StepEnds(o);
}

// The long replay's cut line reaches across the stage: one draw of the generator decides
// nothing more than that it is drawn (the line is always stage-wide).
constexpr float kAcrossStage = 40.0f;
void EnterLongReplayRing(Object& o) {
    EnsureParams(o, 3);
    o.freezeExempt = 1;
    EnterRing(o, 0.6f);
    // StartInPart, called inside EnterRing, has to run before this test, because the part comes
    // from the spawn's third parameter.
    if (o.part == 2) {
        o.scaleY = Turn(10) * 0.1f + 1.0f;
        // The result is dropped, but the call still advances the generator. Without it, later
        // draws from the same generator would come out differently.
        RandomU32();
        o.scaleX = kAcrossStage;
    }
}
void UpdateLongReplayRing(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.4f);
            if (o.partTicks >= 15) ended = FadeUnder(o, 21, 20, true);
            break;
        case 1:
            ended = SpinRing(o);
            break;
        case 2:
            // The velocity is set anew from the line's angle each tick, so it drifts at a steady 6
            // while it lengthens and thins.
            o.SetVelocityPolar(o.Param(0), 6.0f);
            o.scaleX += 0.05f;
            o.scaleY *= 0.99f;
            if (o.partTicks >= 10) ended = FadeUnder(o, 6, 5, false);
            if (!ended) Move(o);
            break;
        default:
            break;
    }
    if (!ended) StepEnds(o);
}

// 853: the flurry's flashes (0, 2, 3) and streaks (1).
void EnterFlurry(Object& o) {
    o.freezeExempt = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    // Of the flurry's parts only this one is given a hit here; FlurryVolley places it on the
    // opponent.
    if (o.part == 2) o.hitsLeft = 1;
    if (o.part == 3) o.scaleY = 3.0f;
}
void UpdateFlurryObject(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part == 1) {
        o.SetVelocityPolar(o.Param(0), 100.0f);
        o.scaleX += 0.2f;
        o.scaleY -= 0.1f;
        // Thinning to nothing is what ends a streak. From a scaleY of 1 that takes about ten
        // ticks, which at speed 100 is about 1000 of travel.
        if (o.scaleY <= 0.0f) {
            Die(o);
            return;
        }
        Move(o);
    } else if (o.part == 3) {
        o.scaleX += 0.1f;
        o.scaleY *= 0.98f;
        // The tick test comes first, so FadeBy is not called at all before tick 5 and the flash
        // keeps its full strength until then.
        if (o.partTicks >= 5 && FadeBy(o, 10)) return;
    }
    StepEnds(o, {1, 2, 3});
}

// 856: the trail's flash (0) and debris (1), a cut (2), a burst (4) and the delayed burst
// (5) that sets it off p1 ticks later.
void EnterTrailCut(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    switch (o.part) {
        case 1:
            o.rotationZ = Turn(360);
            SetScale(o, Turn(10) * 0.1f + 0.5f);
            // The debris takes its velocity from heading and speed once, here. RunTrailCut then
            // bends that velocity with gravity and drag, so calling HeadingMotion there as well
            // would wipe out the fall.
            HeadingMotion(o);
            o.values[0] = 3.0f - Turn(6);
            break;
        case 2:
            o.rotationZ = o.Param(0);
            o.values[0] = 0.2f;
            o.scaleX = Turn(15) * 0.1f + 0.5f;
            o.scaleY = Turn(5) * 0.1f + 0.1f;
            AttachCutMask(o);
            break;
        case 4:
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}
// True when the object ended.
bool RunTrailCut(Object& o) {
    // Returns true as soon as the object has ended, and UpdateTrailCut must then leave it alone.
    // Only the debris moves; the other parts stay where they were spawned.
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.2f);
            return o.frame >= 1 && FadeBy(o, 15);
        case 1:
            o.vy -= 0.2f;
            o.vx *= 0.98f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            ScaleUp(o, 0.001f);
            if (FadeBy(o, 5)) return true;
            Move(o);
            return false;
        case 2:
            // The cut opens in height by 0.2, 0.19, 0.1805 and so on, less than 4 in all, while
            // its length loses a tenth a tick. After five ticks the length is down to 0.59 of its
            // start, and the fade begins.
            o.scaleY += o.values[0];
            o.values[0] *= 0.95f;
            o.scaleX *= 0.9f;
            return o.partTicks >= 5 && FadeBy(o, 15);
        case 4:
            o.CheckGrazed(0);
            ScaleUp(o, 0.2f);
            return FadeBy(o, 10);
        case 5:
            // A burst still waiting when its owner has no health left goes out without striking.
            if (o.Owner().hp < 1) {
                Die(o);
                return true;
            }
            if (o.partTicks >= o.Param(1)) {
                // 606 spawns this part with 45 as its second parameter, so it goes off at tick 45.
                // It leaves the striking burst (part 4) on the spot and a flash (part 0) near it,
                // whose debris (part 1) spawns nothing more, so the chain ends there.
                SpawnHere(o, kObjectTrailCut, o.x, o.y, kLayerFront, {0, 0, 4.0f});
                const float dy = Turn(400);
                const float dx = Turn(200);
                // Subtracting the draw from 100 spreads the flash to both sides: a draw of 50 puts
                // it at x + 50, one of 150 at x - 50. Its height is only ever raised.
                SpawnHere(o, kObjectTrailCut, o.x + 100.0f - dx, o.y + dy, kLayerFront, {0, 0, 0});
                Die(o);
                return true;
            }
            return false;
        default:
            return false;
    }
}
void UpdateTrailCut(Object& o) {
    if (RunTrailCut(o)) return;
    if (StepEnds(o)) return;
    // Tested after the animation step, so the six pieces come out once, on the first tick of frame
    // 1. a and b become the heading and speed that EnterTrailCut hands to HeadingMotion.
    if (o.part == 0 && o.frame == 1 && o.frameTimer == 0) {
        for (int i = 0; i < 6; ++i) {
            const float a = Turn(360);
            const float b = Turn(50) * 0.1f + 5.0f;
            SpawnHere(o, kObjectTrailCut, o.x, o.y, kLayerFront, {a, b, 1.0f});
        }
    }
}

// 857: the blast held at the fighter's hand (parts 0 and 1), let go (2), its flashes (3)
// and sparks (4).
void EnterBlast(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == 0) o.hitsLeft = 1;
    if (o.part == 4) {
        o.rotationZ = Turn(360);
        SetScale(o, Turn(100) * 0.01f + 0.5f);
        HeadingMotion(o);
        o.values[0] = 5.0f - Turn(10);
    }
}
void RunHeldBlast(Object& o) {
    // counters[0] is 0 on the first tick, so a flash appears at once and then every 20 ticks for
    // as long as the blast is held.
    if (o.counters[0] % 20 == 0 && o.part <= 1) {
        SpawnHere(o, kObjectBlast, o.x + 110.0f * o.facing, o.y, kLayerFront, {0, 0, 3.0f});
    }
    ++o.counters[0];
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // The count goes up only while a contact stands. Four ticks pass and the fifth clears the
    // result and gives the hit back, so a lasting contact strikes again every five ticks.
    if (o.hitResult != 0 && ++o.counters[1] > 4) {
        o.counters[1] = 0;
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
    if (o.part > 1) return;
    // One spark a tick while held: a is its heading, from a draw added to -100, and b its speed. A
    // draw of 10 gives a heading of -90.
    const float a = Turn(40) - 100.0f;
    const float b = Turn(25) + 5.0f;
    const float dx = Turn(150);
    SpawnHere(o, kObjectBlast, o.x + o.facing * (dx + 25.0f), o.y + 50.0f, kLayerFront,
              {a, b, 4.0f});
    // The blast is held until the owner reaches frame 10 or leaves 607 for another reason, such as
    // being hit. Letting go is final, because part 2 returns above and never gets back to this
    // test.
    if (o.Owner().action == 607 && o.Owner().frame < 10) {
        o.FollowOwner(50, 0);
    } else {
        o.hitsLeft = 0;
        o.GotoPart(2);
    }
}
void UpdateBlastObject(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
        case 2:
            RunHeldBlast(o);
            break;
        case 3:
            ScaleUp(o, 0.2f);
            if (FadeBy(o, 15)) return;
            break;
        case 4:
            o.vy -= 0.4f;
            o.vx *= 0.99f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.98f;
            // Sparks fall under the pull of 0.4 a tick for 60 ticks before they begin to fade.
            if (o.partTicks >= 60 && FadeBy(o, 10)) return;
            Move(o);
            break;
        default:
            break;
    }
    StepEnds(o, {3});
}

// 862: the thrusts' blades (part 0 with 520 and 521, part 1 with 612) and their sparks (2).
void EnterThrust(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == 2) {
        o.values[0] = Turn(9) - 4.0f;
        o.rotationZ = Turn(360);
        SetScale(o, Turn(50) * 0.01f + 0.75f);
    }
}
void UpdateThrust(Object& o) {
    o.skillSlot = 1;
    if (EndedByResult(o)) return;
    // The blades last only as long as the action that made them, while the sparks are always kept
    // and burn out by their own fade.
    const bool kept = o.part == 0 ? OwnerIn(o, {520, 521}) : o.part == 1 ? OwnerIn(o, {612}) : true;
    if (!kept) {
        Die(o);
        return;
    }
    if (o.part == 2) {
        ScaleUp(o, 0.02f);
        o.values[0] *= 0.99f;
        o.rotationZ = o.values[0];
        o.params[1] *= 0.98f;
        o.values[1] += 0.05f;
        HeadingMotion(o);
        // HeadingMotion rebuilds the velocity from the parameters each tick, so the lift has to be
        // kept in values[1] and added afterwards. The heading's vertical share is cut to 15%,
        // which flattens the ring of sparks, and the lift gains 0.5 over ten ticks.
        o.vy = o.vy * 0.15f + o.values[1];
        if (FadeBy(o, 5)) return;
        Move(o);
    }
    StepEnds(o, {1, 2});
}

constexpr Object::Entry kSpellObjectEntries[] = {
    {kObjectDashCutMark, kObjectDashCutMark, EnterCutMark, UpdateCutMark},
    {kObjectBurst, kObjectBurst, EnterBurstObject, UpdateBurstObject},
    {kObjectReplayRing, kObjectReplayRing, EnterReplayRing, UpdateReplayRing},
    {kObjectFlurry, kObjectFlurry, EnterFlurry, UpdateFlurryObject},
    {kObjectBurstSecond, kObjectBurstSecond, EnterBurstObject, UpdateSecondBurstObject},
    {kObjectLongReplayRing, kObjectLongReplayRing, EnterLongReplayRing, UpdateLongReplayRing},
    {kObjectTrailCut, kObjectTrailCut, EnterTrailCut, UpdateTrailCut},
    {kObjectBlast, kObjectBlast, EnterBlast, UpdateBlastObject},
    {kObjectThrust, kObjectThrust, EnterThrust, UpdateThrust},
};

}  // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const KestalObject::Entry> kestal::SpellObjects() {
    return kSpellObjectEntries;
}
