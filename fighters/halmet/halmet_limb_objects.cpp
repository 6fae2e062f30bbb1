// The limb effects 848 that draw Halmet's normals: one part per attack riding on the owner
// while it stays in that attack, the dash strike's swing (part 10) with its sparks (11).
// They deal no hits; each plays its part once.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr std::int16_t kSwingPart = 10;
constexpr std::int16_t kSparkPart = 11;
constexpr std::int16_t kThirdPart = 12;
constexpr std::int16_t kDashStrike = 305;
constexpr std::int16_t kSwingFadeFrames = 15;

// Where each riding part sits on the owner and the attacks it belongs to.
struct Ride {
    std::int16_t part;
    std::int32_t dx, dy;
    std::int16_t actions[3];
};
constexpr Ride kRides[] = {
    {1, 0, 0, {300, 330, -1}},     {2, 0, 0, {303, -1, -1}}, {3, 30, 120, {301, 320, -1}},
    {4, 20, 100, {302, 408, 696}}, {5, 0, 0, {304, -1, -1}}, {6, 0, 0, {306, -1, -1}},
    {7, 0, 0, {307, 418, -1}},     {8, 0, 0, {308, -1, -1}}, {12, 30, 120, {321, -1, -1}},
};

const Ride* RideOf(std::int16_t part) {
    for (const Ride& ride : kRides) {
        if (ride.part == part) return &ride;
    }
    return nullptr;
}

void EnterLimb(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    StartInPart(o);
    const CharacterEx& owner = o.Owner();
    if (o.part == 3 || o.part == kThirdPart) o.rotationX = 60.0f * o.facing;
    if (o.part == 4) o.rotationX = 20.0f * o.facing;
    if (o.part == kSwingPart) {
        o.values[0] = o.x - owner.x;
        o.values[1] = o.y - owner.y;
        o.vx = 25.0f;
        o.vy = -3.0f;
    }
    if (o.part == kSparkPart) SetScale(o, DrawF(5) * 0.1f + 0.75f);
}

// False when the owner left the attack the part draws (the effect is removed).
bool RideOnOwner(Object& o, const Ride& ride) {
    o.FollowOwner(ride.dx, ride.dy);
    const CharacterEx& owner = o.Owner();
    bool inAttack = false;
    for (std::int16_t action : ride.actions) inAttack = inAttack || owner.action == action;
    if (inAttack && owner.frame != 0) return true;
    Die(o);
    return false;
}

// The swing trails the owner, shedding sparks, and shrinks away once the strike is over.
bool Swing(Object& o) {
    CharacterEx& owner = o.Owner();
    if (o.counters[0] == 0) {
        if (o.partTicks % 2 == 0) {
            const float dy = DrawF(60) - 30.0f;
            const float dx = DrawF(60) - 30.0f;
            SpawnChild(o, kObjectLimb, o.x + dx, o.y + dy, o.facing, kLayerFront, 0.0f, 0.0f,
                       kSparkPart);
        }
        o.facing = owner.facing;
        o.vx = std::max(0.0f, o.vx - 2.0f);
        o.vy = std::min(0.0f, o.vy + 0.2f);
        o.values[0] += o.facing * o.vx;
        o.values[1] += o.vy;
        o.x = owner.x + o.values[0];
        o.y = owner.y + o.values[1];
        if (owner.action != kDashStrike) o.counters[0] = 1;
        return true;
    }
    ScaleBy(o, 0.9f);
    if (++o.counters[0] > kSwingFadeFrames) {
        Die(o);
        return false;
    }
    return true;
}

bool Spark(Object& o) {
    o.vy += 0.35f;
    ScaleBy(o, 0.98f);
    if (FadeOut(o, 12)) return false;
    o.y += o.vy;
    return true;
}

void UpdateLimb(Object& o) {
    bool goesOn = true;
    if (const Ride* ride = RideOf(o.part)) {
        goesOn = RideOnOwner(o, *ride);
    } else if (o.part == kSwingPart) {
        goesOn = Swing(o);
    } else if (o.part == kSparkPart) {
        goesOn = Spark(o);
    }
    if (!goesOn || o.Owner().hitStop > 0) return;
    if (StepOrDie(o)) return;
    // Each part plays once: back at its first frame (or the third strike's part entered
    // anew) it is over.
    const bool atStart = o.frame == 0 && o.frameTimer == 0;
    if (atStart && (o.part <= 9 || (o.part == kThirdPart && o.partTicks == 0))) Die(o);
}

constexpr HalmetObject::Entry kHalmetLimbObjects[] = {
    {kObjectLimb, kObjectLimb, EnterLimb, UpdateLimb},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> LimbObjects() {
    return kHalmetLimbObjects;
}

}  // namespace halmet
