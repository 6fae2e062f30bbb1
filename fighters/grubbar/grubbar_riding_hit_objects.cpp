// The hit effect 848 that rides with Grubbar's blows: it follows the boss at the kind's
// offset while the blow that made it runs (and the boss is past the blow's frame 0). Kind 10,
// the dash blow's, flies out ahead trailing sparks (kind 11) and shrinks once the blow ends.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_riding_hit_objects_local {

using namespace grubbar;
using object_kit::DrawF;

constexpr int kDashKind = 10;
constexpr int kSparkKind = 11;
constexpr std::int16_t kEndPart = 12;
constexpr int kLastLoopingKind = 9;
constexpr std::int16_t kShrinkFrames = 15;

// Where each kind rides and the blows it lives with (kinds 1-8 and 12; 9 has no rule).
struct Ride {
    int kind;
    std::int32_t dx;
    std::int32_t dy;
    std::int16_t actions[3];
};
constexpr Ride kRides[] = {
    {1, 0, 0, {300, -1, -1}},      {2, 0, 0, {303, -1, -1}}, {3, 30, 120, {301, 320, -1}},
    {4, 20, 100, {302, 408, 696}}, {5, 0, 0, {304, -1, -1}}, {6, 0, 0, {306, -1, -1}},
    {7, 0, 0, {307, 418, -1}},     {8, 0, 0, {308, -1, -1}}, {12, 30, 120, {321, -1, -1}},
};

const Ride* RideOf(int kind) {
    for (const Ride& ride : kRides) {
        if (ride.kind == kind) return &ride;
    }
    return nullptr;
}

void EnterRidingHit(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    switch (Kind(o)) {
        case 3:
            o.rotationX = 60.0f * o.facing;
            break;
        case 4:
            o.rotationX = 40.0f * o.facing;
            break;
        case 12:
            o.rotationX = 70.0f * o.facing;
            break;
        case kDashKind:
            o.values[0] = o.x - o.Owner().x;
            o.values[1] = o.y - o.Owner().y;
            o.vx = 25.0f;
            o.vy = -3.0f;
            break;
        case kSparkKind:
            object_kit::SetScale(o, DrawF(5) * 0.1f + 0.75f);
            break;
        default:
            break;
    }
}

// True when the hit ended because its blow is over.
bool FollowBlow(GrubbarObject& o, const Ride& ride) {
    const Grubbar& owner = o.Owner();
    const bool running =
        owner.frame != 0 && (owner.action == ride.actions[0] || owner.action == ride.actions[1] ||
                             owner.action == ride.actions[2]);
    if (!running) {
        object_kit::Die(o);
        return true;
    }
    o.FollowOwner(ride.dx, ride.dy);
    return false;
}

// True when it shrank away.
bool StepDashHit(GrubbarObject& o) {
    const Grubbar& owner = o.Owner();
    std::int16_t& shrinking = o.counters[0];
    if (shrinking == 0) {
        if (o.partTicks % 2 == 0) {
            const float y = o.y - 30.0f + DrawF(60);
            const float x = o.x - 30.0f + DrawF(60);
            object_kit::Spawn(o, kObjectRidingHit, x, y, o.facing, kLayerFront, 0.0f, 0.0f,
                              static_cast<float>(kSparkKind));
        }
        o.facing = owner.facing;
        o.vx = std::max(0.0f, o.vx - 2.0f);
        o.vy = std::min(0.0f, o.vy + 0.2f);
        o.values[0] += o.vx * o.facing;
        o.values[1] += o.vy;
        o.x = owner.x + o.values[0];
        o.y = owner.y + o.values[1];
        if (owner.action != 305) shrinking = 1;
        return false;
    }
    object_kit::ScaleBy(o, 0.9f);
    ++shrinking;
    if (shrinking <= kShrinkFrames) return false;
    object_kit::Die(o);
    return true;
}

void UpdateRidingHit(GrubbarObject& o) {
    const int kind = Kind(o);
    if (const Ride* ride = RideOf(kind)) {
        if (FollowBlow(o, *ride)) return;
    } else if (kind == kDashKind) {
        if (StepDashHit(o)) return;
    } else if (kind == kSparkKind) {
        o.vy += 0.35f;
        o.y += o.vy;
        object_kit::ScaleBy(o, 0.98f);
        if (object_kit::FadeOut(o, 12)) return;
    }
    if (o.Owner().hitStop != 0) return;
    if (object_kit::StepAndRelease(o, kEndPart)) return;
    if (kind <= kLastLoopingKind && o.frame == 0 && o.frameTimer == 0) object_kit::Die(o);
}

constexpr GrubbarObject::Entry kGrubbarRidingHitObjects[] = {
    {kObjectRidingHit, kObjectRidingHit, EnterRidingHit, UpdateRidingHit},
};

}  // namespace grubbar_riding_hit_objects_local
using namespace grubbar_riding_hit_objects_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> RidingHitObjects() {
    return kGrubbarRidingHitObjects;
}

}  // namespace grubbar
