// The objects of the story attacks and the scenario events: the seeker 900 that locks on and
// fires a homing bolt, the pods 910 that land and hop as bombs, the gathering sparks 970, the
// drift particle 980 (the framework's), the great body 981 falling from the sky, the event
// picture 990 and the mount 999 that carries the fighter off.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spell_object_kit.h"
#include "fighters/heltor/heltor_story.h"

namespace {

using namespace heltor;
using namespace object_kit;
using fighter_kit::Roll;

// The result indexes four-entry tables without a check, so it has to lie in 0 to 3.
int Difficulty() {
    return StoryCpuDifficulty();
}

bool OwnerStruck(const HeltorObject& o) {
    return o.Owner().IsInHitStun();
}

// 900 ----------------------------------------------------------------------------------
constexpr std::int16_t kLockTolerance[4] = {10, 15, 20, 25};
// The turn passed to TurnTowardTarget, by difficulty; at 0 the bolt gets no turn.
constexpr float kBoltTurn[4] = {0.0f, 0.5f, 1.0f, 2.0f};

// Parts 0 to 4 are the seeker itself, its bolt, the bolt's companion, the flash and the ring. The
// third param picks among them.
void EnterSeeker(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.counters[0] = kLockTolerance[Difficulty()];
            break;
        case 1:
            o.values[0] = kBoltTurn[Difficulty()];
            o.hitsLeft = 1;
            // Made as a child, so that RunBoltCompanion finds the bolt in o.parent.
            Child(o, kObjectSeeker, kLayerFront, {0.0f, 0.0f, 2.0f});
            break;
        case 2:
            o.AttachRibbonTrail(kObjectBoltTrail, 40.0f, 20, 1, 2);
            break;
        case 4:
            o.rotationZ = o.params[0];
            // The ring's first growth per frame; UpdateSeeker lowers it.
            o.values[0] = 0.2f;
            break;
        default:
            break;
    }
}

// The seeker turns its lock tolerance up by a degree every 10 ticks until it points close
// enough at the target's body, then fires the bolt, a flash and a ring. False when it ended.
bool RunSeekerHead(HeltorObject& o) {
    if (OwnerStruck(o) || o.x > 1380.0f || o.x < -100.0f || o.y < -400.0f || o.y > 960.0f) {
        Die(o);
        return false;
    }
    o.rotationZ += 16.0f;
    // The speed falls by a tenth per frame and stops at 2: 10 gives 9, then 8.1.
    o.params[1] = std::max(2.0f, o.params[1] * 0.9f);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // Multiplying vx by facing gives the direction in the world, which the bearing to the target
    // uses too.
    const int heading = static_cast<int>(std::trunc(-Atan2Deg(o.vy, o.facing * o.vx))) % 180;
    const float targetX = o.target ? o.target->x : o.x;
    const float targetY = o.target ? o.target->y : o.y - 100.0f;
    // The aim is 100 above the target's position. With no target both differences come to 0,
    // because 100 was taken off o.y beforehand.
    const float bearing = -Atan2Deg(targetY + 100.0f - o.y, targetX - o.x);
    // From a start of 10 it takes 35 steps, about 350 ticks, to reach the limit of 45.
    if (o.partTicks % 10 == 0) o.counters[0] = std::min<std::int16_t>(45, o.counters[0] + 1);
    // The gap is cut to whole degrees first: heading 40 against bearing 52.5 counts as 12 and
    // passes a tolerance of 12.
    if (std::abs(static_cast<int>(std::trunc(static_cast<float>(heading) - bearing))) <=
        o.counters[0]) {
        // The three start on the seeker's own angle, not on the exact bearing, so a wide tolerance
        // also means a less exact shot. The seeker dies right afterwards.
        for (float part : {1.0f, 3.0f, 4.0f})
            Free(o, kObjectSeeker, kLayerFront, {o.params[0], 5.0f, part});
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool RunBolt(HeltorObject& o) {
    if (OwnerStruck(o)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    // Fired at 5, the bolt reaches its top speed of 40 after 47 frames.
    o.params[1] = std::min(40.0f, o.params[1] + 0.75f);
    o.TurnTowardTarget(0.0f, o.values[0], 100.0f);
    // These limits lie much further out than the seeker's, so a bolt that leaves the stage has
    // room to curve back.
    if (o.x > 1780.0f || o.x < -500.0f || o.y > 1480.0f || o.y < -600.0f) {
        Die(o);
        return false;
    }
    // Read after the turn, so the picture and the velocity below both follow the new angle.
    o.rotationZ = o.params[0];
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

// Weaves across its bolt's path, 10 to either side.
bool RunBoltCompanion(HeltorObject& o) {
    const HeltorObject* bolt = o.parent;
    if (!bolt) {
        Die(o);
        return false;
    }
    // One full swing takes 12 ticks: the offset is 10 at tick 3, 0 at tick 6 and -10 at tick 9.
    o.values[0] = SinDeg(static_cast<float>(o.partTicks) * 30.0f) * 10.0f;
    // A right angle to the bolt's path. For a bolt at angle 0 the cosine is 0 and the sine 1, so
    // the companion moves straight up and down; the ribbon trail it carries thus draws a wave.
    const float across = bolt->Param(0) + 90.0f;
    o.x = bolt->x + o.facing * CosDeg(across) * o.values[0];
    o.y = bolt->y + SinDeg(across) * o.values[0];
    return true;
}

void UpdateSeeker(HeltorObject& o) {
    // This ends whichever part holds the result, before it moves or fires.
    if (o.hitResult == 5) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = RunSeekerHead(o);
            break;
        case 1:
            goesOn = RunBolt(o);
            break;
        case 2:
            goesOn = RunBoltCompanion(o);
            break;
        case 3:
            Shrink(o, 0.99f);
            // While partTicks is below 15 the fade isn't called at all, so the flash keeps its
            // alpha until then.
            goesOn = o.partTicks < 15 || !FadeOut(o, 10);
            break;
        case 4:
            o.scaleX += o.values[0];
            // The growth runs 0.2, 0.175, 0.15 and so on down to 0.025, where it stays, so the
            // ring widens until it has faded.
            o.values[0] = std::max(0.025f, o.values[0] - 0.025f);
            o.scaleY = o.scaleX;
            goesOn = o.partTicks < 15 || !FadeOut(o, 10);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

// 910 ----------------------------------------------------------------------------------
constexpr std::int16_t kPodDebris = 4;
constexpr std::int16_t kCreature = 5;
constexpr std::int16_t kHop = 6;
constexpr std::int16_t kPodBlast = 7;
constexpr std::int16_t kMostHops[4] = {2, 3, 4, 5};

// Part 0 is the thrown pod. Its landing makes debris (4) and a creature (5), which alternates with
// its hop (6) and ends in more debris and a blast (7). Parts 0, 1, 5 and 6 can be struck, which
// UpdatePod reads from hp.
void EnterPod(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.hittable = 1;
            break;
        case 1:
        case kCreature:
        case kHop:
            o.hittable = 1;
            break;
        case kPodDebris:
            o.rotationZ = Roll(360);
            SetScale(o, Roll(50) * 0.01f + 0.75f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case kPodBlast:
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

// Debris thrown up from the floor under the object, then one more object on the last debris's
// heading and speed.
void BurstFromFloor(HeltorObject& o, int debris, std::uint32_t speedSpread, float slowest,
                    std::int16_t last) {
    const float floor = FloorUnder(o);
    // Both outlive the loop because the last object takes the final debris's values; with no
    // debris they would stay 0. EnterPod doesn't turn them into a velocity for a creature or a
    // blast, so those stay where they appear.
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < debris; ++i) {
        // The range is centred on -90, straight up.
        angle = -45.0f - Roll(90);
        speed = Roll(speedSpread) + slowest;
        FreeAt(o, kObjectPod, o.x, floor, o.facing, kLayerFront,
               {angle, speed, static_cast<float>(kPodDebris)});
    }
    FreeAt(o, kObjectPod, o.x, floor, o.facing, kLayerFront,
           {angle, speed, static_cast<float>(last)});
}

// Moving toward +x beyond 1280 or toward -x below 0.
bool PastStageSide(const HeltorObject& o) {
    // The velocity in the world. Testing its sign as well as the position keeps an object that is
    // past the side but already coming back from being turned again.
    const float along = o.facing * o.vx;
    return (along > 0.0f && o.x > 1280.0f) || (along < 0.0f && o.x < 0.0f);
}

// Looks one step ahead, so the landing is caught before the object sinks in: over a floor at 0, y
// 6 with vy -8 counts. A rising object doesn't.
bool Falling(const HeltorObject& o) {
    return o.vy < 0.0f && o.y + o.vy <= FloorUnder(o);
}

bool RunPod(HeltorObject& o) {
    o.rotationZ += 16.0f;
    // The pod turns by its vx and keeps its facing, while RunHop turns the facing; either one
    // reverses the direction in the world.
    if (PastStageSide(o)) o.vx = -o.vx;
    o.vy -= 0.1f;
    if (Falling(o)) {
        o.Owner().PlayCharacterSound(kVoicePodLanding);
        BurstFromFloor(o, 4, 5, 10.0f, kCreature);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

void ExplodeCreature(HeltorObject& o) {
    o.Owner().PlayCharacterSound(kVoicePodBlast);
    BurstFromFloor(o, 6, 5, 15.0f, kPodBlast);
    Die(o);
}

bool RunCreature(HeltorObject& o) {
    // Tested before the pause, so a waiting creature bursts as soon as the target comes close.
    // Without a target it isn't near.
    const bool near =
        o.target && std::abs(o.target->y - o.y) <= 100.0f && std::abs(o.target->x - o.x) <= 75.0f;
    if (near) {
        ExplodeCreature(o);
        return false;
    }
    // The pause is 0 for a new creature, which therefore hops at once; RunHop sets it at later
    // landings.
    if (o.partTicks < o.counters[0]) return true;
    // The hop count must exceed the table's entry: with entry 2 the creature still hops at counts
    // 0, 1 and 2, then bursts at 3.
    if (o.counters[1] > kMostHops[Difficulty()]) {
        ExplodeCreature(o);
        return false;
    }
    // About one hop in five goes the other way. vx below is positive, so the facing alone decides
    // the direction.
    if (RandomInt(100) <= 20) o.facing = static_cast<std::int8_t>(-o.facing);
    o.vx = Roll(20) * 0.1f + 2.0f;
    o.vy = Roll(4) + 6.0f;
    ++o.counters[1];
    o.GotoPart(kHop);
    return false;
}

bool RunHop(HeltorObject& o) {
    o.vy -= 0.35f;
    if (Falling(o)) {
        o.vx = o.vy = 0.0f;
        // Falling reports the landing a step early, so the creature is put on the floor line here.
        o.y = FloorUnder(o);
        o.GotoPart(kCreature);
        // A pause of 20 ticks or more, compared with partTicks in RunCreature.
        o.counters[0] = static_cast<std::int16_t>(RandomInt(20) + 20);
        return false;
    }
    if (PastStageSide(o)) o.facing = static_cast<std::int8_t>(-o.facing);
    Move(o);
    return true;
}

void UpdatePod(HeltorObject& o) {
    if (o.hitResult == 5) {
        Die(o);
        return;
    }
    // Debris and blasts are left out, so they play to their end even when the owner is struck. A
    // live pod or creature dies here without a burst.
    const bool live = o.part <= 1 || o.part == kCreature || o.part == kHop;
    if (live && (OwnerStruck(o) || o.hp < 0)) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case 0:
        case 1:
            goesOn = RunPod(o);
            break;
        case kPodDebris:
            o.vy -= 0.5f;
            Grow(o, 0.025f);
            goesOn = !FadeOut(o, 10);
            if (goesOn) Move(o);
            break;
        case kCreature:
            goesOn = RunCreature(o);
            break;
        case kHop:
            goesOn = RunHop(o);
            break;
        case kPodBlast:
            o.CheckGrazed(0);
            break;
        default:
            break;
    }
    if (!goesOn || StepAndRelease(o, kPodDebris)) return;
    // Part 8 follows the blast's animation and serves as its end mark; the object dies as it
    // begins.
    if (PartJustBegun(o, 8)) Die(o);
}

// 970 ----------------------------------------------------------------------------------
void EnterGatheringSpark(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.rotationZ = Roll(360);
    o.values[0] = Roll(12) - 6.0f;
    SetScale(o, Roll(15) * 0.1f + 0.5f);
    if (o.part == 0) o.SetHueColor(static_cast<std::int32_t>(RandomInt(360)));
    // The hand is read once. The spark closes in on the place where the hand was at its start,
    // even if the owner moves on.
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.values[1] = hand.x;
    o.values[2] = hand.y;
}

void UpdateGatheringSpark(HeltorObject& o) {
    // params[1] is the distance from the stored hand point. It falls by 5% a frame: 200, 190,
    // 180.5.
    o.params[1] *= 0.95f;
    Shrink(o, 0.98f);
    o.rotationZ += o.values[0];
    // Being struck jumps to the fading state from any other. State 0 raises alpha by 15 a frame,
    // state 1 holds for one frame and state 2 lowers it by 5.
    if (OwnerStruck(o)) o.counters[0] = 2;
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
        // Tested before the subtraction, so alpha doesn't drop below 0. From 255 the fade takes 50
        // steps, and the spark dies on the next frame.
        if (Alpha(o) <= 5) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - 5);
    }
    // The position is worked out anew from angle and distance, so this object has no velocity and
    // doesn't call Move.
    o.x = o.values[1] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[2] + SinDeg(-o.params[0]) * o.params[1];
    StepOrDie(o);
}

// 980 ----------------------------------------------------------------------------------
void EnterDrift(HeltorObject& o) {
    o.InitDriftParticle();
}
void UpdateDrift(HeltorObject& o) {
    RunDriftParticle(o);
}

// 981 ----------------------------------------------------------------------------------
constexpr float kWarnBelow = 1300.0f;
constexpr float kFallStep = 30.0f;
constexpr std::int16_t kImpactFrames = 10;

void EnterGreatBodyFalling(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == 1) SetAlpha(o, 0);
}

// Part 0 reports its fall through two words kept on the owner. An object in part 1 fades in and
// waits for the impact word, so the two need no link to each other.
void UpdateGreatBodyFalling(HeltorObject& o) {
    std::int16_t* words = o.Owner().moduleCounters;
    if (o.part == 0) {
        // The warning precedes the impact: a body at 1290 has 43 steps of 30 left before it
        // reaches 0.
        if (o.y < kWarnBelow) words[kImpactWarningWord] = 1;
        if (o.y > 0.0f) {
            o.y -= kFallStep;
        } else {
            // On impact the body stays in place and grows for ten frames, counted in counters[0],
            // then dies on the tenth.
            Grow(o, 0.2f);
            words[kImpactWord] = 1;
            if (++o.counters[0] >= kImpactFrames) {
                Die(o);
                return;
            }
        }
    } else if (o.part == 1) {
        SetAlpha(o, std::min(255, Alpha(o) + 5));
        if (words[kImpactWord] != 0) {
            Die(o);
            return;
        }
    }
    Move(o);
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) {
        o.vx = o.vy = 15.0f;
        o.gravity = 0.2f;
    }
}

// 990 ----------------------------------------------------------------------------------
void EnterEventPicture(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
}

void UpdateEventPicture(HeltorObject& o) {
    if (o.part == 1) {
        // The mark stays set, so the fade runs on even if the event flag is raised again.
        if (o.Owner().eventFlag == 0) o.counters[0] = 1;
        if (o.counters[0] != 0 && FadeOut(o, 8)) return;
    }
    StepOrDie(o);
}

// 999 ----------------------------------------------------------------------------------
void EnterMount(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == 4) {
        // Here the params are the velocity itself, not an angle and a speed as in most other
        // objects of this table.
        o.vx = o.params[0];
        o.vy = o.params[1];
    }
}

void UpdateMount(HeltorObject& o) {
    if (o.part == 0 || o.part == 1) {
        // The fighter is carried in x alone, and before Move, so it stands where the mount was at
        // the start of the frame. When the mount dies past the side, the fighter stays at that x.
        o.Owner().x = o.x;
        if (o.x > 1480.0f || o.x < -200.0f) {
            Die(o);
            return;
        }
        if (o.part == 1) o.vy -= o.gravity;
    }
    Move(o);
    if (StepOrDie(o)) return;
    // Reached only if the step left the mount alive. The take-off speed is set once, as part 1
    // begins; gravity then wears vy down in the block above.
    if (PartJustBegun(o, 1)) {
        o.vx = o.vy = 15.0f;
        o.gravity = 0.2f;
    }
}

constexpr HeltorObject::Entry kScenarioObjectEntries[] = {
    {kObjectSeeker, kObjectSeeker, EnterSeeker, UpdateSeeker},
    {kObjectPod, kObjectPod, EnterPod, UpdatePod},
    {kObjectStoryChargeParticle, kObjectStoryChargeParticle, EnterGatheringSpark,
     UpdateGatheringSpark},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDrift, UpdateDrift},
    {kObjectGreatBodyFalling, kObjectGreatBodyFalling, EnterGreatBodyFalling,
     UpdateGreatBodyFalling},
    {kObjectEventPicture, kObjectEventPicture, EnterEventPicture, UpdateEventPicture},
    {kObjectMount, kObjectMount, EnterMount, UpdateMount},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> ScenarioObjects() {
    return kScenarioObjectEntries;
}

}  // namespace heltor
