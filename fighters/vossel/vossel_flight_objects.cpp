// The skills of slot 3's objects. 825 (the flight 560-563): two flames circling the hand that
// drop mines every 7 ticks while the fighter flies (a few more by level as it slows), each
// mine launching a flame after 30 ticks that speeds up until it hits or its time runs out.
// 826 (the flare burst 565-568): the gathering glow, then flames orbiting the fighter that
// burst into sparks after their time or their hit.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_flight_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// 825 ----------------------------------------------------------------------------------------

constexpr std::int16_t kMine = 1;
constexpr std::int16_t kLaunchedFlame = 2;
constexpr std::int16_t kFlameBurst = 3;
constexpr std::int16_t kLargeFlame = 4;
constexpr float kCircleRadius = 120.0f;
constexpr int kSoundMine = 61;
constexpr int kSoundMineLaunch = 67;
constexpr int kMinesLate = 0;  // counters: mines dropped while the fighter slows
constexpr int kTurn = 0;       // values: the owner's heading less 90
constexpr std::uint32_t kBlue = 0x000000FFu;

bool OwnerFlies(const Vossel& owner) {
    return owner.action >= 560 && owner.action <= 563;
}

void EnterFlightFlame(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kFlightIndex;
    if (o.part == kLaunchedFlame || o.part == kLargeFlame) {
        o.hitsLeft = 1;
        // Two orbs go with each launched flame, differing only in their last parameter, 2 and 3.
        object_kit::SpawnChild(o, kObjectOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 2.0f);
        object_kit::SpawnChild(o, kObjectOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
    }
}

// Mines while the fighter flies, and 0-3 more by level as it slows.
bool DropsMines(const Object& o, const Vossel& owner) {
    if (owner.part == 1) return true;
    const int level = fighter_kit::SkillLevel(owner, kFlightIndex);
    // Level 0 gives none, levels 1 and 2 give one, level 3 two and level 4 three.
    const int more = level < 1 ? 0 : (level < 3 ? 1 : level - 1);
    return owner.part == 2 && o.counters[kMinesLate] < more;
}

// Places one flame on the circle round the hand and lets it drop mines. It dies at once when the
// fighter leaves the flight. When DropsMines turns false, it shrinks and fades while still
// circling.
void RunCirclingFlame(Object& o) {
    Vossel& owner = o.Owner();
    if (!OwnerFlies(owner)) {
        object_kit::Die(o);
        return;
    }
    o.values[kTurn] = owner.actionValues[4] - 90.0f;
    float radius = 0.0f;
    // On tick 0 the radius stays 0, so the flame starts on the hand itself and drops no mine. The
    // first mine can come at tick 7.
    if (o.partTicks > 0) {
        radius = kCircleRadius;
        if (DropsMines(o, owner)) {
            if (o.partTicks % 7 == 0) {
                SpawnHere(o, kObjectFlightFlame, o.Param(0) + o.values[kTurn], 0.0f, kMine);
                owner.PlayCharacterSound(kSoundMine);
                // Counted on this flame, not on the fighter, so every circling flame has its own
                // allowance of late mines. Mines dropped in part 1 do not use it up.
                if (owner.part == 2) ++o.counters[kMinesLate];
            }
        } else {
            object_kit::ScaleBy(o, 0.85f);
            if (object_kit::FadeOutDarkening(o, 15, kBlue)) return;
        }
    }
    // The sign is turned here, while the mine above gets the same sum unturned. With Param(0) 0
    // and a heading of 90, the turn is 0 and the flame sits 120 ahead of the hand; at a heading of
    // 180, a is -90 and it sits 120 below.
    const float a = -o.values[kTurn] - o.Param(0);
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.x = hand.x + static_cast<float>(owner.facing) * radius * CosDeg(a);
    o.y = hand.y + radius * SinDeg(a);
    object_kit::StepOrDie(o);
}

void RunMine(Object& o) {
    if (EndedByOwnerHit(o, 0, 2)) return;
    // The mine dies in the same tick it launches, so it launches once. The flame takes over the
    // mine's angle and starts at speed 2; from skill level 2 on it is the large one.
    if (o.partTicks == 30) {
        const bool large = fighter_kit::SkillLevel(o.Owner(), kFlightIndex) >= 2;
        SpawnHere(o, kObjectFlightFlame, o.Param(0), 2.0f, large ? kLargeFlame : kLaunchedFlame);
        o.Owner().PlayCharacterSound(kSoundMineLaunch);
        object_kit::Die(o);
        return;
    }
    object_kit::StepOrDie(o);
}

void RunLaunchedFlame(Object& o) {
    if (EndedByOwnerHit(o, 0, 2)) return;
    // The size swings once every 60 ticks: 1.3 at tick 15, back to 1 at tick 30, 0.7 at tick 45.
    object_kit::SetScale(o, 1.0f + 0.3f * SinDegInt(6 * o.partTicks));
    PolarVelocity(o);
    object_kit::EnsureParams(o, 2);
    // Raised after PolarVelocity has run, so the first move still uses the launch speed of 2 and
    // the next one 2.75.
    o.params[1] += 0.75f;
    object_kit::Move(o);
    const int level = fighter_kit::SkillLevel(o.Owner(), kFlightIndex);
    const bool hit = o.hitResult != 0;
    if (hit) o.Owner().PlayCharacterSound(kSoundOrbBurst);
    // The time limit is 30 ticks at level 0 and 10 more per level, so 70 at level 4. Both sizes of
    // flame end in the same burst, which starts at rest and at scale 1, whatever the pulse had
    // left. Returning here keeps the burst's first frame from being stepped in the same tick.
    if (hit || o.partTicks >= (level + 3) * 10) {
        o.GotoPart(kFlameBurst);
        o.vx = 0.0f;
        o.vy = 0.0f;
        object_kit::SetScale(o, 1.0f);
        return;
    }
    object_kit::StepOrDie(o);
}

void UpdateFlightFlame(Object& o) {
    switch (o.part) {
        case 0:
            RunCirclingFlame(o);
            return;
        case kMine:
            RunMine(o);
            return;
        case kLaunchedFlame:
        case kLargeFlame:
            RunLaunchedFlame(o);
            return;
        default:
            break;
    }
    object_kit::ScaleBy(o, 0.98f);
    if (o.partTicks >= 4 && Fade(o, 12)) return;
    if (object_kit::StepOrDie(o)) return;
    // The part after the burst is the large flame. A burst whose animation runs over into it must
    // die here, or it would take off again as a launched flame.
    if (o.part == kLargeFlame) object_kit::Die(o);
}

// 826 ----------------------------------------------------------------------------------------

constexpr std::int16_t kGlow = 1;
constexpr std::int16_t kSpark = 2;
constexpr std::int16_t kGathering = 3;
constexpr std::int16_t kTrail = 4;
constexpr float kFlareHeight = 125.0f;
constexpr int kGathered = 0;  // counters: the gathering glow let go
// Values of a flame.
constexpr int kCentreX = 0;
constexpr int kCentreY = 1;
constexpr int kOrbitAngle = 2;
constexpr int kOrbitRadius = 3;

bool OwnerFlares(const Vossel& owner) {
    return owner.action >= 565 && owner.action <= 568;
}

void EnterFlareFlame(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kFlareIndex;
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            o.values[kCentreX] = o.Owner().x;
            // Starts 25 below the height RunOrbitingFlame steers for, so the centre rises a little
            // at first.
            o.values[kCentreY] = o.Owner().y + 100.0f;
            break;
        case kGlow:
            o.rotationZ = DrawF(360);
            break;
        case kSpark:
            object_kit::SetScale(o, 1.0f + DrawF(10) * 0.1f);
            break;
        case kGathering:
            object_kit::SetScale(o, 0.0f);
            break;
        default:
            break;
    }
}

// Closes half the gap, by 30 at most: a gap of 100 closes by 30, a gap of 40 by 20. It cannot
// overshoot, so the centre trails a fast fighter and settles softly on a slow one.
float StepToward(float from, float to) {
    return from + std::clamp((to - from) * 0.5f, -30.0f, 30.0f);
}

// Throws seven sparks at random angles and ends the flame, so the caller must not step it
// afterwards. Each spark's speed also sets how far out it starts, twice as far across as up or
// down.
void BurstIntoSparks(Object& o) {
    for (int i = 0; i < 7; ++i) {
        const float a = DrawF(360);
        const float s = DrawF(8) + 4.0f;
        object_kit::Spawn(o, kObjectFlareFlame, o.x + o.facing * 2.0f * s * CosDeg(-a),
                          o.y + s * SinDeg(-a), o.facing, kLayerFront, a, s, kSpark);
    }
    object_kit::Die(o);
}

// A flame orbits a centre that follows the fighter, widening to 175, flat as a ring on the
// floor; it lives 120 to 300 ticks by level, or until its hit is spent.
void RunOrbitingFlame(Object& o) {
    if (EndedByOwnerHit(o, 2, 5)) return;
    const Vossel& owner = o.Owner();
    o.rotationZ += 4.0f;
    o.values[kCentreX] = StepToward(o.values[kCentreX], owner.x);
    o.values[kCentreY] = StepToward(o.values[kCentreY], owner.y + kFlareHeight);
    // 3 degrees a tick make a full turn in 120 ticks; the radius reaches its full 175 after 35.
    // Param(1) is the flame's own offset, which lets several flames share the orbit spread apart.
    o.values[kOrbitAngle] += 3.0f;
    o.values[kOrbitRadius] = std::min(175.0f, o.values[kOrbitRadius] + 5.0f);
    const float angle = o.Param(1) + o.values[kOrbitAngle];
    const float radius = o.values[kOrbitRadius];
    o.x = o.values[kCentreX] + o.facing * radius * CosDeg(angle);
    o.y = o.values[kCentreY] + 0.25f * radius * SinDeg(angle);
    // The upper half of the flattened ring counts as its far side, so there the flame is drawn
    // behind the fighter, and in front on the lower half.
    o.layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
    if (o.partTicks % 45 == 0) {
        object_kit::SpawnChild(o, kObjectFlareFlame, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               kGlow);
    }
    if (o.partTicks % 3 == 0) {
        // The trail takes the flame's layer of this moment and keeps it, so a piece left on the
        // far side stays behind the fighter.
        object_kit::Spawn(o, kObjectFlareFlame, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, kTrail);
    }
    const int level = fighter_kit::SkillLevel(owner, kFlareIndex);
    // Indexed by level directly: it holds entries for levels 0 to 4, and a higher level would need
    // one more.
    static constexpr std::int32_t kLifetime[] = {120, 180, 180, 240, 300};
    const std::int32_t lifetime = kLifetime[level];
    if (o.partTicks >= lifetime || o.hitsLeft <= 0) {
        BurstIntoSparks(o);
        return;
    }
    object_kit::StepOrDie(o);
}

// Grows on the fighter until part 1 or the end of the action, then is let go: it stays where it
// was, grows faster and fades. kGathered is a latch, so a glow once let go does not return to the
// fighter even if the action starts anew. Answers true when it has faded.
bool RunGatheringGlow(Object& o) {
    const Vossel& owner = o.Owner();
    o.rotationZ = DrawF(360);
    if (o.counters[kGathered] == 0 && (!OwnerFlares(owner) || owner.part >= 1)) {
        o.counters[kGathered] = 1;
    }
    if (o.counters[kGathered] == 0) {
        o.x = owner.x;
        o.y = owner.y + kFlareHeight;
        object_kit::ScaleUp(o, 0.08f);
        return false;
    }
    object_kit::ScaleUp(o, 0.2f);
    return Fade(o, 35);
}

void UpdateFlareFlame(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            RunOrbitingFlame(o);
            return;
        case kGlow:
            // When the flame is gone, the glow keeps its last place and fades out there.
            if (!ParentGone(o)) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            object_kit::ScaleUp(o, 0.05f);
            ended = Fade(o, 5);
            break;
        case kSpark:
            PolarVelocity(o);
            object_kit::EnsureParams(o, 2);
            // Speed falls by 6 percent a tick but not below 1, so a spark still drifts when its
            // fade begins at tick 45.
            o.params[1] = std::max(1.0f, o.params[1] * 0.94f);
            if (o.partTicks >= 45 && Fade(o, 5)) return;
            MoveAndStep(o);
            return;
        case kGathering:
            ended = RunGatheringGlow(o);
            break;
        default:
            object_kit::ScaleBy(o, 0.98f);
            ended = Fade(o, 15);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselFlightObjects[] = {
    {kObjectFlightFlame, kObjectFlightFlame, EnterFlightFlame, UpdateFlightFlame},
    {kObjectFlareFlame, kObjectFlareFlame, EnterFlareFlame, UpdateFlareFlame},
};

}  // namespace vossel_flight_objects_local
using namespace vossel_flight_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> FlightObjects() {
    return kVosselFlightObjects;
}

}  // namespace vossel
