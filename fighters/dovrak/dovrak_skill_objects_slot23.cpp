// The objects of the skills of slots 2 and 3: the rising slash's effect 820, the thrown
// shot 821 with its rings and flash, the dive's effect 825, the stomp's flash, debris, lead,
// sparks, ground waves and dust 826, and the spinning disc 827.
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

// The third spawn parameter picks the part, so one object id can serve several pieces. It arrives
// as a float and is cut to a whole number.
void StartPart(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

// 820 ---------------------------------------------------------------------------------------
constexpr std::int32_t kRiseFade = 20;

// Part 0 belongs to action 540 and any other part to 541, matching the 0 or 1 the rising slash
// passes when it spawns this. The effect dies as soon as the fighter leaves that action.
void UpdateRiseEffect(Object& o) {
    const Dovrak& owner = o.Owner();
    if (owner.action != (o.part == 0 ? 540 : 541)) {
        Die(o);
        return;
    }
    // Up to the fighter's part 3 the effect sticks to it. From part 4 on it stays where it is and
    // fades over kRiseFade, and a true result from the fade means there is nothing left to step.
    if (owner.part <= 3) {
        o.FollowOwner(0, 0);
    } else if (FadeDarkeningInclusive(o, kRiseFade)) {
        return;
    }
    // It freezes with the fighter's hit-stop.
    if (owner.hitStop == 0) StepOrDie(o);
}

// 821 ---------------------------------------------------------------------------------------
constexpr std::int8_t kRingShotHits = 4;
constexpr std::int16_t kRingShotRehit = 3;
constexpr std::int32_t kRingShotClashes = 5;
constexpr std::int32_t kRingShotFade = 10;

// Parts 0, 3 and 4 are the flying shot, 1 is a ring it leaves behind and 2 is the flash at the
// throw. Just the flying parts are given hits.
void EnterRingShot(Object& o) {
    o.skillSlot = static_cast<std::int8_t>(kCardThrownShot);
    o.rotationZ = o.Param(0);
    StartPart(o);
    if (o.part == 0 || o.part == 3 || o.part == 4) o.hitsLeft = kRingShotHits;
}

// A shot leaving rings every `interval` part ticks; false when it was removed.
bool RingShot(Object& o, std::int32_t interval) {
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    if (o.CheckBulletClash(kRingShotClashes)) {
        Die(o);
        return false;
    }
    // Any clash result uses up the remaining hits, so the fade below starts in this same frame
    // even if the shot survived the clash.
    if (o.hitResult == kHitDestroyedInClash || o.hitResult == kHitSurvivedClash) o.hitsLeft = 0;
    RehitWait(o, kRingShotRehit);
    // A spent shot no longer leaves rings. It loses 3 percent of its speed a frame, so 20 becomes
    // 19.4 and then about 18.8, and it gets thinner while it fades.
    if (o.hitsLeft <= 0) {
        EnsureParams(o, 2);
        o.params[1] *= 0.97f;
        o.scaleY *= 0.92f;
        if (FadeDarkening(o, kRingShotFade)) return false;
    } else if (o.partTicks % interval == 0) {
        SpawnHere(o, kObjectRingShot, o.rotationZ, 0.0f, 1.0f);
    }
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

// The three flying parts differ in how densely they leave rings: every 10, 7 or 5 ticks. When
// RingShot returns false the object is already gone, so the update must stop before Move and
// StepOrDie.
void UpdateRingShot(Object& o) {
    if (EndedByResult(o)) return;
    switch (o.part) {
        case 0:
            if (!RingShot(o, 10)) return;
            break;
        case 3:
            if (!RingShot(o, 7)) return;
            break;
        case 4:
            if (!RingShot(o, 5)) return;
            break;
        case 1:
            ScaleUp(o, 0.15f);
            // The tick test comes first, so the fade isn't even called during a ring's first 10
            // ticks. Until then it just grows.
            if (o.partTicks >= 10 && FadeDarkening(o, kRingShotFade)) return;
            break;
        default:
            // The flash keeps its growth step in parameter 1 and shrinks it to 80 percent each
            // frame. Spawned with 0.5, it grows by 0.5, then 0.4, then 0.32, so it bursts open
            // quickly and settles.
            EnsureParams(o, 2);
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.8f;
            if (FadeDarkening(o, kRingShotFade)) return;
            break;
    }
    if (OutOfStandardBounds(o)) return;
    Move(o);
    StepOrDie(o);
}

// 825 ---------------------------------------------------------------------------------------
void EnterDiveEffect(Object& o) {
    o.skillSlot = static_cast<std::int8_t>(kCardWallDive);
    StartPart(o);
    // The pivot and the angle matter just for part 0, the piece that rides on the fighter. Other
    // parts keep what they were spawned with.
    if (o.part != 0) return;
    o.pivotX = 0.0f;
    o.pivotY = 80.0f;
    o.rotationZ = o.Param(0);
}

void UpdateDiveEffect(Object& o) {
    if (o.part == 0) {
        const Dovrak& owner = o.Owner();
        // Part 0 lives while the fighter is in part 4 of action 560 or 561. Leaving either the
        // action or that part removes it at once, without a fade.
        if ((owner.action != 560 && owner.action != 561) || owner.part != 4) {
            Die(o);
            return;
        }
        o.FollowOwner(0, 0);
    }
    StepOrDie(o);
}

// 826 ---------------------------------------------------------------------------------------
constexpr float kWaveBand = 10.0f;

// One object id covers every piece of the stomp, and the part decides which setup runs. Parts 4
// and 6 are the waves, with a single hit each; 5 and 7 are the dust those waves leave.
void EnterStompPiece(Object& o) {
    o.skillSlot = static_cast<std::int8_t>(kCardStomp);
    StartPart(o);
    switch (o.part) {
        case 0:
            SetUpFlash(o);
            break;
        case 1:
            SetUpDebris(o);
            break;
        case 3:
            SetUpSpark(o);
            break;
        case 4:
        case 6:
            o.hitsLeft = 1;
            break;
        case 5:
        case 7:
            SetUpDust(o);
            break;
        default:
            break;
    }
}

// A ground wave: it slows down along the floor leaving dust; once off the floor's band or
// out of hits it is removed, still finishing its frame.
void GroundWave(Object& o, float dustPart) {
    o.CheckGrazed(0);
    const float height = o.y - o.GetFloorHeight();
    if (height > kWaveBand || height < -kWaveBand || o.hitsLeft <= 0) Die(o);
    // The motion is taken before the speed is lowered, so a change to parameter 1 counts from the
    // next frame. It drops by 3 a frame, for example 20, 17, 14, and the floor of 0.5 keeps the
    // wave from stopping or turning back.
    HeadingMotion(o);
    EnsureParams(o, 2);
    o.params[1] = std::max(0.5f, o.params[1] - 3.0f);
    Move(o);
    // Subtracting 20 from a draw of 40 centres the dust on the wave. The dust has the same object
    // id, so it comes back through EnterStompPiece with its own part, 5 for wave 4 and 7 for wave
    // 6.
    Spawn(o, kObjectStompWave, o.x + DrawF(40) - 20.0f, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
          dustPart);
}

void UpdateStompPiece(Object& o) {
    if (OutOfStandardBounds(o) || EndedByResult(o)) return;
    const Dovrak& owner = o.Owner();
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.2f);
            if (FadeDarkening(o, 15)) return;
            break;
        case 1:
            if (!RunDebris(o)) return;
            break;
        case 2:
            // Part 2 rides on the fighter just during part 3 of action 565 or 566.
            if (!RideOwner(o, (owner.action == 565 || owner.action == 566) && owner.part == 3)) {
                return;
            }
            break;
        case 3:
            if (!RunSpark(o)) return;
            break;
        case 4:
            GroundWave(o, 5.0f);
            break;
        case 6:
            GroundWave(o, 7.0f);
            break;
        default:
            if (!RunDust(o)) return;
            break;
    }
    // GroundWave reports nothing back, so its removal of the object has to be noticed here before
    // the animation is stepped.
    if (!o.alive) return;
    if (StepAndRelease(o, 5)) return;
    // The step above can carry a piece on into part 7, and one that has just begun that part is
    // removed.
    if (PartJustBegun(o, 7)) Die(o);
}

// 827 ---------------------------------------------------------------------------------------
constexpr std::int16_t kDiscRehit = 6;
constexpr float kDiscTopSpeed = 20.0f;

void EnterDisc(Object& o) {
    o.skillSlot = static_cast<std::int8_t>(kCardDisc);
    StartPart(o);
    switch (o.part) {
        case 0:
        case 5: {
            HeadingMotion(o);
            const int level = fighter_kit::SkillLevel(o.Owner(), kCardDisc);
            // Levels 0 and 1 give 3 hits, level 2 gives 4, and level 3 or more gives 5.
            o.hitsLeft = static_cast<std::int8_t>(level >= 3 ? 5 : (level >= 2 ? 4 : 3));
            break;
        }
        case 2:
            o.rotationZ = DrawF(360);
            // The scale is 0.75 plus up to 0.5, so these pieces range from about 0.75 to 1.25 of
            // normal size.
            SetScale(o, DrawF(50) * 0.01f + 0.75f);
            break;
        case 4:
            o.rotationZ = o.Param(0);
            break;
        default:
            break;
    }
}

// A disc flying on; false when it spent its hits (its next part, the spent disc, follows).
bool Disc(Object& o) {
    if (o.CheckOwnerHit(0, 4, 5)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    EnsureParams(o, 2);
    // A contact drops the speed to 2, and the line after the block makes that 2.75. Once the
    // result is cleared the disc gains 0.75 a frame, which takes 23 frames to get back to the top
    // speed of 20.
    if (o.hitResult != 0) {
        RehitWait(o, kDiscRehit, 1);
        o.params[1] = 2.0f;
    }
    o.params[1] = std::min(kDiscTopSpeed, o.params[1] + 0.75f);
    HeadingMotion(o);
    // Part 0 moves on to 1 and part 5 to 6. Returning false skips Move for this frame, and the
    // slowing branch of UpdateDisc takes over from the next one.
    if (o.hitsLeft <= 0) {
        o.NextPart();
        return false;
    }
    o.rotationZ += 15.0f;
    return true;
}

void UpdateDisc(Object& o) {
    if (OutOfStandardBounds(o) || EndedByResult(o)) return;
    const Dovrak& owner = o.Owner();
    switch (o.part) {
        case 0:
        case 5:
            if (!Disc(o)) return;
            break;
        case 1:
        case 6:
            EnsureParams(o, 2);
            // The spent disc keeps spinning at the same 15 degrees a frame but loses a tenth of
            // its speed each frame.
            o.params[1] *= 0.9f;
            HeadingMotion(o);
            o.rotationZ += 15.0f;
            break;
        case 3: {
            // Part 3 is tied to the fighter's hand during the first frames, up to 10, of part 1 in
            // actions 570 to 574. Its position is overwritten each frame from the fighter's effect
            // point.
            if (owner.action < 570 || owner.action > 574 || owner.part != 1 || owner.frame > 10) {
                Die(o);
                return;
            }
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
            break;
        }
        case 4:
            EnsureParams(o, 2);
            ScaleUp(o, o.params[1]);
            // The growth step falls by 0.1 a frame but stays at 0.025 or more, so the piece keeps
            // widening slightly until its fade ends.
            o.params[1] = std::max(0.025f, o.params[1] - 0.1f);
            if (FadeDarkening(o, 8)) return;
            break;
        default:
            break;
    }
    Move(o);
    if (StepAndRelease(o, 2)) return;
    if (PartJustBegun(o, 3)) Die(o);
}

// Each row gives the first and last id it covers, then the enter and update functions. The rise
// effect needs nothing but its part, so StartPart serves directly as its enter function.
constexpr Object::Entry kDovrakSkillObjectsSlot23[] = {
    {kObjectRiseEffect, kObjectRiseEffect, StartPart, UpdateRiseEffect},
    {kObjectRingShot, kObjectRingShot, EnterRingShot, UpdateRingShot},
    {kObjectDiveEffect, kObjectDiveEffect, EnterDiveEffect, UpdateDiveEffect},
    {kObjectStompWave, kObjectStompWave, EnterStompPiece, UpdateStompPiece},
    {kObjectDisc, kObjectDisc, EnterDisc, UpdateDisc},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> SkillObjectsSlot23() {
    return kDovrakSkillObjectsSlot23;
}

}  // namespace dovrak
