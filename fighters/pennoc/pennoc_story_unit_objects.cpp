// Pennoc's story shooting units and what they leave: the unit 900 of actions 710 and 711
// glides out, fires volleys of aimed shots (more and faster by difficulty) and at the higher
// difficulties dives at the opponent and bursts; its shots and flashes 901, the dive's trail
// puffs and burst pieces 902; the charge particles 970 that gather at the fighter's hand.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using Object = PennocObject;

// The 6 of kLastShotPart and the 6 of kPuff number parts of different objects, a shot and a piece,
// so they don't clash.
constexpr std::int16_t kGlide = 0;
constexpr std::int16_t kTurn = 1;
constexpr std::int16_t kVolley = 3;
constexpr std::int16_t kStoryUnitDive = 4;
constexpr std::int16_t kUnitKnockedAway = 5;
constexpr std::int16_t kLastShotPart = 6;
constexpr std::int16_t kFirstStoryFlashPart = 7;
constexpr std::int16_t kPuff = 6;
constexpr std::int8_t kStoryUnitSkillIndex = 1;
constexpr int kOwnSoundUnitBurst = 6;

bool StoryOwnerInHitStun(const Object& o) {
    return o.Owner().IsInHitStun();
}

void StoryUnitFacesOpponent(Object& o) {
    o.facing = static_cast<std::int8_t>(o.target && o.x < o.target->x ? 1 : -1);
}

// The first two parameters are the glide's direction and speed. They become a velocity only when
// the unit starts in the glide; any other start part leaves the velocity as it is.
void EnterStoryUnit(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kStoryUnitSkillIndex;
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kGlide) o.SetVelocityPolar(o.params[0], o.params[1]);
}

// Shots 0-3 a volley by difficulty, volleys after the first, a volley's ticks, and the dive.
struct StoryVolleyPlan {
    std::int16_t shots, furtherVolleys;
    std::int32_t ticks;
    bool dives;
};
// In the last row, 6 shots and 2 further volleys make 18 shots before the dive. The shots come on
// every fourth tick, so even 6 of them fit well inside the 80 ticks of the volley.
StoryVolleyPlan PlanByDifficulty() {
    return ByDifficulty<StoryVolleyPlan>(
        {{{4, 0, 150, false}, {4, 1, 120, false}, {5, 2, 100, true}, {6, 2, 80, true}}});
}

void FireStoryShot(Object& o) {
    // The clamp comes before the spread, so the final angle can pass 90: an aim of 90 with a draw
    // of 18 gives 90 + 18 - 10 = 98.
    o.values[2] = std::clamp(AimAtOpponent(o), -90.0f, 90.0f);
    const float spread = DrawF(20);
    // The third value is the shot's start part. It was drawn into values[1] when the volley began,
    // so the shots of one volley share it.
    const float shot[3] = {o.values[2] + spread - 10.0f, 15.0f, o.values[1]};
    o.CreateObject(kObjectStoryShot, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront,
                   shot, 3);
    const float flash[3] = {shot[0], 15.0f,
                            static_cast<float>(kFirstStoryFlashPart + o.counters[0] % 7)};
    o.CreateObject(kObjectStoryShot, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront,
                   flash, 3);
    o.PlayCharacterSound(kOwnSoundShot);
    ++o.counters[3];
}

// Part 3; true when the frame stops.
bool StoryVolley(Object& o) {
    const StoryVolleyPlan plan = PlanByDifficulty();
    if (o.partTicks % 4 == 0 && o.counters[3] < plan.shots) FireStoryShot(o);
    if (o.partTicks < plan.ticks) return false;
    if (o.counters[4] < plan.furtherVolleys) {
        // Going back to part 2 rather than straight to 3 lets StepOrDie begin part 3 again, and
        // that is where UpdateStoryUnit draws a new values[1]. The shot count must restart as
        // well, or the next volley would fire nothing.
        o.GotoPart(2);
        o.counters[3] = 0;
        ++o.counters[4];
        StoryUnitFacesOpponent(o);
    } else if (plan.dives) {
        // At equal x this gives -1, as StoryUnitFacesOpponent does, but without a target it gives
        // 1 where that gives -1.
        o.facing = static_cast<std::int8_t>(o.target && o.target->x <= o.x ? -1 : 1);
        o.GotoPart(kStoryUnitDive);
        o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
        o.rotationZ = o.params[0];
    } else {
        o.GotoPart(kUnitKnockedAway);
    }
    return true;
}

// Each tick steers, speeds up and tests for leaving the stage or bursting before it moves, so
// contact is judged at the position reached on the tick before. The glide left params[1] at 1 or
// less, so the dive starts slowly and gains 15 in speed over 20 ticks.
bool StoryDive(Object& o) {
    o.TurnTowardTarget(0.0f, 2.0f, 100.0f);
    o.params[1] += 0.75f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ = o.params[0];
    if (o.x > 1480.0f || o.x < -100.0f || o.y > 1000.0f) {
        Die(o);
        return true;
    }
    if (o.partTicks % 3 == 0)
        Spawn(o, kObjectStoryPiece, o.x, o.y, o.facing, kLayerBack, 0, 0, kPuff);
    // Without a target the 1000s keep the distance test from passing, and only the floor can burst
    // the unit.
    const float dx = o.target ? o.target->x - o.x : 1000.0f;
    const float dy = o.target ? o.target->y + 100.0f - o.y : 1000.0f;
    // 5625 is 75 squared, measured from a point 100 above the opponent's position. An offset of 45
    // across and 60 up comes to exactly 5625 and doesn't burst yet.
    if (o.y <= o.GetFloorHeight() || dx * dx + dy * dy < 5625.0f) {
        ShakeCamera(5.0f);
        // From the dive, part 4, this leads to kUnitKnockedAway, so the unit itself goes on in
        // KnockedAway while the spawned piece shows the burst.
        o.NextPart();
        Spawn(o, kObjectStoryPiece, o.x, o.y, o.facing, kLayerFront, 0, 0, 2);
        o.PlayCharacterSound(kOwnSoundUnitBurst);
        return true;
    }
    Move(o);
    return false;
}

bool StoryUnitPart(Object& o) {
    // Only parts up to the dive are tested. A unit already knocked away would otherwise be sent
    // back to the start of that part, and lose three quarters of its speed, on each tick.
    if (o.part <= kStoryUnitDive && (StoryOwnerInHitStun(o) || o.hp < 0)) {
        o.GotoPart(kUnitKnockedAway);
        o.vx *= 0.25f;
        o.vy *= 0.25f;
        return true;
    }
    switch (o.part) {
        case kGlide:
            o.rotationZ += 20.0f;
            // The speed loses 3 percent a tick until it is 1 or less; a start speed of 10 takes 76
            // ticks.
            o.params[1] *= 0.97f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            if (o.params[1] <= 1.0f) {
                o.vx = o.vy = 0.0f;
                o.rotationZ = 0.0f;
                o.NextPart();
                o.layer = kLayerFront;
                return true;
            }
            Move(o);
            return false;
        case kTurn:
            o.NextPart();
            StoryUnitFacesOpponent(o);
            return true;
        case kVolley:
            return StoryVolley(o);
        case kStoryUnitDive:
            return StoryDive(o);
        case kUnitKnockedAway:
            return KnockedAway(o, kKnockedAwayFade);
        default:
            return false;
    }
}

void UpdateStoryUnit(Object& o) {
    if (StoryUnitPart(o) || StepOrDie(o)) return;
    // This runs after the step because part 3 is entered by stepping out of part 2. Each volley
    // therefore gets its own draw.
    if (PartJustBegun(o, kVolley)) o.values[1] = DrawF(7);
}

void EnterStoryShot(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    // Flashes leave here. A shot of part 3 spawns a flash of part 10, which enters through this
    // same function; without the return each flash would spawn another, and it would be stretched
    // like a shot.
    if (o.part > kLastShotPart) return;
    Spawn(o, kObjectStoryShot, o.x, o.y, o.facing, kLayerFront, 0, 0,
          static_cast<float>(o.part + kFirstStoryFlashPart));
    o.scaleY = 0.5f;
    o.scaleX = 3.0f;
}

// A shot flies 20 ticks at most (less on contact or when the fighter is hit), then shrinks
// and fades; a flash shrinks and fades.
bool StoryShotPart(Object& o) {
    if (ErasedByCollision(o)) return true;
    if (o.part > kLastShotPart) {
        ScaleBy(o, 0.9f);
        return FadeAboveOrEnd(o, 10);
    }
    // Frame 0 is the flight. Once NextFrame has left it, the shot no longer moves here or looks at
    // contacts, and only shrinks and fades.
    if (o.frame == 0) {
        if (o.hitResult != 0 || o.partTicks >= 20 || StoryOwnerInHitStun(o)) {
            o.NextFrame();
            return true;
        }
        if (DiedOffStage(o)) return true;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        Move(o);
        return false;
    }
    ScaleBy(o, 0.85f);
    return FadeAboveOrEnd(o, 20);
}

void UpdateStoryShot(Object& o) {
    if (!StoryShotPart(o)) StepOrDie(o);
}

void EnterStoryPiece(Object& o) {
    GotoStartPart(o);
    EnterBurstPiece(o);
}

void UpdateStoryPiece(Object& o) {
    if (ErasedByCollision(o)) return;
    bool ended = false;
    if (o.part == kPuff) {
        ScaleBy(o, 0.98f);
        ended = FadeOutDarkening(o, 8, 0x0000FFFFu);
    } else {
        ended = UpdateBurstPiece(o, 0.02f);
    }
    if (!ended) StepOrDie(o);
}

// 970: converging on the fighter's hand as it was at the particle's creation.
void EnterHandChargeParticle(Object& o) {
    EnterChargeParticle(o, FramePointPosition(o.Owner(), kEffectPoint));
}

void UpdateChargeParticle(Object& o) {
    if (!ChargeParticleFrame(o)) StepOrDie(o);
}

constexpr Object::Entry kStoryUnitObjectsEntries[] = {
    {kObjectStoryUnit, kObjectStoryUnit, EnterStoryUnit, UpdateStoryUnit},
    {kObjectStoryShot, kObjectStoryShot, EnterStoryShot, UpdateStoryShot},
    {kObjectStoryPiece, kObjectStoryPiece, EnterStoryPiece, UpdateStoryPiece},
    {kObjectChargeParticle, kObjectChargeParticle, EnterHandChargeParticle, UpdateChargeParticle},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> StoryUnitObjects() {
    return kStoryUnitObjectsEntries;
}

void EnterChargeParticle(PennocObject& o, WorldPoint target) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    // Later parts get no target or spin, and ChargeParticleFrame leaves them alone too, so they
    // just play their frames.
    if (o.part > kLastShotPart) return;
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, DrawF(15) * 0.1f + 0.5f);
    o.values[1] = target.x;
    o.values[2] = target.y;
}

// The position is worked out afresh from the stored target, the angle params[0] and the distance
// params[1], which shrinks 5 percent a tick: 100 becomes about 60 after 10 ticks. counters[0] is
// the stage: 0 fades in by 15, 1 waits one tick, 2 fades out by 5 and ends the particle below 6,
// on the 51st tick from 255.
bool ChargeParticleFrame(PennocObject& o) {
    if (o.part > kLastShotPart) return false;
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    // A hit on the fighter forces the fade-out from whatever stage the particle is in.
    if (StoryOwnerInHitStun(o)) o.counters[0] = 2;
    // The negated angle leaves the cosine unchanged and flips the sine, so a positive angle places
    // the particle below the target.
    o.x = o.values[1] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[2] + SinDeg(-o.params[0]) * o.params[1];
    if (o.counters[0] == 0) {
        if (Alpha(o) <= 240) {
            SetAlpha(o, Alpha(o) + 15);
        } else {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        }
    } else if (o.counters[0] == 1) {
        o.counters[0] = 2;
    } else {
        if (Alpha(o) < 6) {
            Die(o);
            return true;
        }
        SetAlpha(o, Alpha(o) - 5);
    }
    return false;
}

}  // namespace pennoc
