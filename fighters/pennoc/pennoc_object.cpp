/*
 * Joins the groups of object programs into one table and supplies per-frame steps those programs
 * share, such as stretching a link, flying home, tumbling, fading and aiming. A step that can end
 * the object returns true when it has, and the caller must then leave the object alone. The way
 * home runs in order: PrepareReturn clears the speed kept in values[0], then ReturnPart gets a
 * velocity from ReturnToOwner and moves by it. LinkToTarget keeps its distances in the same values
 * slots.
 */
#include "fighters/pennoc/pennoc_object.h"

#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"

namespace {

constexpr float kHandHeight = 100.0f;
constexpr float kLinkSpriteLength = 256.0f;
constexpr float kReturnAcceleration = 2.0f;
constexpr float kReturnTopSpeed = 20.0f;
constexpr float kArrivalReach = 20.0f;
constexpr float kKnockedAwayMostSpeed = 5.0f;
constexpr float kKnockedAwayFall = 0.5f;
constexpr float kKnockedAwaySpin = 15.0f;

}  // namespace

const PennocObject::ActionTable& PennocObject::Actions() {
    using namespace pennoc;
    static const ActionTable table{
        StateObjects(),      NormalUnitObjects(),  WalkerObjects(),      RelayObjects(),
        SentryObjects(),     ReturnerObjects(),    BurstObjects(),       WalkerUnitObjects(),
        Slot2UnitObjects(),  SpellBurstObjects(),  SpellRingObjects(),   SpellBeamObjects(),
        SpellLaserObjects(), SpellCrossObjects(),  RelayLinkObjects(),   OrbiterObjects(),
        LaserObjects(),      SteeredUnitObjects(), SpellWalkerObjects(), StoryUnitObjects(),
        StoryRingObjects(),  StoryOrbObjects(),    LargeUnitObjects(),   LargeUnitAttackObjects(),
        CardClockObjects(),  ClockPieceObjects(),  StorySceneObjects()};
    return table;
}

bool PennocObject::LinkToTarget(std::int16_t endPart) {
    const Pennoc& fighterOwner = Owner();
    x = fighterOwner.x;
    y = fighterOwner.y + kHandHeight;
    if (!parent) {
        object_kit::Die(*this);
        return true;
    }
    const float dx = parent->x - x;
    const float dy = parent->y - y;
    rotationZ = facing == 1 ? -Atan2Deg(dy, dx) : Atan2Deg(dy, dx) + 180.0f;
    values[0] = dx * dx;
    values[1] = dy * dy;
    values[2] = std::sqrt(values[0] + values[1]);
    // The sprite is 256 long at scale 1: a parent 192 across and 256 up is 320 away, which gives a
    // scale of 1.25.
    scaleX = values[2] / kLinkSpriteLength;
    if (parent->part == endPart) {
        object_kit::Die(*this);
        return true;
    }
    return false;
}

// Sets the velocity but leaves the moving to ReturnPart, so arrival is judged at the position
// before this frame's step. From 0 the speed goes 2, 4, 6 and reaches 20 on the tenth frame.
bool PennocObject::ReturnToOwner() {
    const Pennoc& fighterOwner = Owner();
    const float handY = fighterOwner.y + kHandHeight;
    const float angle = -Atan2Deg(handY - y, fighterOwner.x - x);
    values[2] = angle;
    values[0] = std::fmin(values[0] + kReturnAcceleration, kReturnTopSpeed);
    SetVelocityPolar(angle, values[0]);
    pennoc::FaceOwner(*this);
    if (std::fabs(fighterOwner.x - x) < kArrivalReach && std::fabs(handY - y) < kArrivalReach) {
        object_kit::Die(*this);
        return true;
    }
    return false;
}

namespace pennoc {

void FaceOwner(PennocObject& o) {
    if (o.x > o.Owner().x) o.facing = -1;
    if (o.x < o.Owner().x) o.facing = 1;
}

void PrepareReturn(PennocObject& o) {
    o.layer = kLayerBack;
    FaceOwner(o);
    o.values[0] = 0.0f;
}

bool ReturnPart(PennocObject& o) {
    if (o.ReturnToOwner()) return true;
    // The velocity is already in stage directions and is added as it stands; FaceOwner may flip
    // the facing in flight, and that must not mirror the path.
    o.x += o.vx;
    o.y += o.vy;
    return false;
}

bool KnockedAway(PennocObject& o, std::int32_t fade) {
    // The clamp comes before the pull, so a fall settles at 5.5 a frame: the clamp holds -5 and
    // the pull takes another 0.5.
    o.vx = std::fmax(-kKnockedAwayMostSpeed, std::fmin(kKnockedAwayMostSpeed, o.vx));
    o.vy = std::fmax(-kKnockedAwayMostSpeed, std::fmin(kKnockedAwayMostSpeed, o.vy));
    o.vy -= kKnockedAwayFall;
    o.x += o.vx;
    o.y += o.vy;
    o.rotationZ += kKnockedAwaySpin;
    return object_kit::FadeOut(o, fade);
}

bool FadeAboveOrEnd(PennocObject& o, std::int32_t step) {
    // An alpha equal to the step also ends the object, so the subtraction stays above zero: with a
    // step of 20, 60 goes to 40, then 20, then the end.
    if (object_kit::Alpha(o) > step) {
        object_kit::SetAlpha(o, object_kit::Alpha(o) - step);
        return false;
    }
    object_kit::Die(o);
    return true;
}

bool RingFade(PennocObject& o, std::int32_t step) {
    if (o.partTicks < 1) return false;
    if (static_cast<std::int32_t>(o.color & 0xFFu) > step) {
        if (FadeAboveOrEnd(o, step)) return true;
        // Keeps alpha and red. With blue now 0 the next frame takes the other branch, so the alpha
        // does not fall on two frames running.
        o.color &= 0xFFFF0000u;
    } else {
        object_kit::LowerGreenBlue(o, step);
    }
    return false;
}

bool ErasedByCollision(PennocObject& o) {
    constexpr std::int32_t kErased = 5;
    if (o.hitResult != kErased) return false;
    object_kit::Die(o);
    return true;
}

bool OwnerHit(const PennocObject& o) {
    const std::int16_t action = o.Owner().action;
    return action >= kFirstHitAction && action <= kLastHitAction;
}

bool OffStage(const PennocObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -160.0f;
}

bool DiedOffStage(PennocObject& o) {
    if (!OffStage(o)) return false;
    object_kit::Die(o);
    return true;
}

bool MoveOrLeave(PennocObject& o) {
    if (DiedOffStage(o)) return true;
    object_kit::Move(o);
    return false;
}

float AimAtOpponent(const PennocObject& o) {
    if (!o.target) return 0.0f;
    // Multiplying by the facing measures the angle from straight ahead, and the minus makes
    // downward positive: a point 100 ahead and 100 below gives 45, whichever way the object faces.
    return -Atan2Deg(o.target->y + kHandHeight - o.y, (o.target->x - o.x) * o.facing);
}

void SpawnLink(PennocObject& o, std::int16_t linkPart) {
    object_kit::SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                           static_cast<float>(linkPart));
}

void EnterGuardGlow(PennocObject& o) {
    object_kit::SetScale(o, 2.5f);
    o.rotationX = object_kit::DrawF(5) + 70.0f;
    o.rotationZ = object_kit::DrawF(360);
    object_kit::SetAlpha(o, 0);
}

bool GuardGlow(PennocObject& o, std::int16_t activePart) {
    constexpr std::int32_t kGlowFade = 20;
    constexpr std::uint32_t kRedAndGreen = 0x00FFFF00u;
    o.rotationZ += 25.0f;
    if (!o.parent) {
        object_kit::Die(o);
        return true;
    }
    if (o.parent->part == activePart) {
        o.scaleX += 0.1f;
        if (o.scaleX > 3.0f) o.scaleX = 2.5f;
        o.scaleY = o.scaleX;
        const std::int32_t alpha = object_kit::Alpha(o);
        // 225 is the highest alpha that can take 30 more and still fit in a byte; from 226 it is
        // set to 255 outright.
        object_kit::SetAlpha(o, alpha >= 226 ? 255 : alpha + 30);
        return false;
    }
    if (object_kit::FadeOutDarkening(o, kGlowFade, kRedAndGreen)) return true;
    o.scaleX += 0.1f;
    return false;
}

bool Entered(const PennocObject& o, std::int16_t part) {
    return object_kit::PartJustBegun(o, part);
}

bool FirstTick(const PennocObject& o) {
    return object_kit::PartJustBegun(o, o.part);
}

}  // namespace pennoc
