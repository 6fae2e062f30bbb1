// The objects of skill slot 0: the thrown shot 810 (falling, running along the floor as a
// wave, bursting), the curving shot 811 and the rising chain 812 with its ring sparks.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::RollSigned;
using Object = GorraObject;

constexpr std::int8_t kThrownShotIndex = 0;
constexpr std::int8_t kCurvingShotIndex = 4;
constexpr std::int8_t kChainLinkIndex = 8;
constexpr std::int32_t kHitResultLostClash = 4;
constexpr std::int32_t kHitResultClashed = 8;
constexpr std::int16_t kLongestFrame = 60;
constexpr float kWaveSpeed = 15.0f;

int OwnerLevel(const Object& o, int index) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(index)];
}

void EnterThrown(Object& o) {
    o.skillSlot = kThrownShotIndex;
    EnterShot(o, 1);
    SetScale(o, 1.5f);
}

// Parts 0, 2, 4 and 5 fly (2 runs along the floor for 15 ticks a level); a contact, a frame
// held over 60 ticks or the end of the wave bursts it in part 3.
bool UpdateThrownFlight(Object& o) {
    const int level = OwnerLevel(o, kThrownShotIndex);
    if ((o.part == 0 || o.part == 2) && level >= 1) o.CheckGrazed(5);
    if (o.part == 4) o.CheckGrazed(10);
    if (o.part == 5) o.CheckGrazed(12);
    if (o.hitResult != 0) {
        o.GotoPart(3);
        return true;
    }
    if (OffStage(o)) return true;
    if (o.frameTimer > kLongestFrame) {
        o.GotoPart(3);
        return true;
    }
    const bool running = o.IsOnFloor() && o.y == o.GetFloorHeight() && o.partTicks < 15 * level;
    if (o.part == 2 && !running) {
        o.GotoPart(3);
        return true;
    }
    return false;
}

// Part 1 falls: landing at level 0 bursts it, from level 1 it becomes the wave (at level 4
// with a second wave running backwards) and leaves a burst where it landed.
bool UpdateThrownFall(Object& o) {
    o.CheckGrazed(10);
    if (o.hitResult != 0) {
        o.GotoPart(3);
        return true;
    }
    if (o.IsLanding()) {
        const int level = OwnerLevel(o, kThrownShotIndex);
        if (level == 0) {
            o.GotoPart(3);
            return true;
        }
        o.GotoPart(2);
        o.y = o.GetFloorHeight();
        Param(o, 0) = 0.0f;
        Param(o, 1) = kWaveSpeed;
        o.rotationZ = 0.0f;
        const auto behind = static_cast<std::int8_t>(-o.facing);
        if (level == 4)
            Spawn(o, kObjectThrownShot, o.x, o.y, behind, kLayerFront, 0.0f, kWaveSpeed, 2.0f);
        Spawn(o, kObjectThrownShot, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
        return true;
    }
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f) {
        Die(o);
        return true;
    }
    if (o.frameTimer > kLongestFrame || o.hitResult != 0) o.GotoPart(2);
    return false;
}

void UpdateThrown(Object& o) {
    o.skillSlot = kThrownShotIndex;
    if (Cancelled(o)) return;
    if (o.part <= 2 && OwnerHitEnds(o, 5, 10)) return;
    if (o.part == 1) {
        if (UpdateThrownFall(o)) return;
    } else if (o.part == 3) {
        ScaleUp(o, 0.05f);
        Param(o, 1) = std::max(1.0f, Param(o, 1) - 1.0f);
    } else if (UpdateThrownFlight(o)) {
        return;
    }
    PolarStep(o);
    StepAndRelease(o, 4);
}

void EnterCurving(Object& o) {
    o.skillSlot = kCurvingShotIndex;
    EnterShot(o, 1);
}

// Part 0 curves down as it slows (60 ticks, 90 at level 4) and gives way when its owner
// casts the fan again; the later parts burst and fade as the turning shot's do.
void UpdateCurving(Object& o) {
    o.skillSlot = kCurvingShotIndex;
    if (Cancelled(o)) return;
    if (o.part == 0) {
        if (OwnerHitEnds(o, 0, 7)) return;
        if (o.partTicks % 3 == 0) TrailCopy(o);
        o.CheckGrazed(5);
        const std::int32_t lifetime = OwnerLevel(o, kCurvingShotIndex) >= 4 ? 90 : 60;
        const CharacterEx& owner = o.Owner();
        const bool castAgain =
            owner.action >= 505 && owner.action <= 509 && owner.part == 0 && owner.frame == 0;
        if (o.hitResult != 0 || o.partTicks >= lifetime || castAgain) {
            o.NextPart();
            return;
        }
        Param(o, 1) = std::max(2.0f, Param(o, 1) - 1.0f);
        if (Param(o, 1) > 2.0f) Param(o, 0) -= 1.0f;
        o.SetVelocityPolar(Param(o, 0), Param(o, 1));
        o.rotationZ = Param(o, 0);
        Move(o);
    } else if (o.part == 1) {
        o.scaleX += 0.1f;
        o.scaleY += 0.1f;
        if (FadeOut(o, 5)) return;
    } else if (FadeOut(o, 20)) {
        return;
    }
    StepAndRelease(o, 2);
}

void EnterChain(Object& o) {
    o.skillSlot = kChainLinkIndex;
    GotoStartPart(o);
    if (o.part == 0) {
        // A link is the skill's attack: one hit, as the thrown and curving shots have.
        o.hitsLeft = 1;
        o.rotationZ = static_cast<float>(RollSigned(20) - 10);
        SetScale(o, static_cast<float>(RollSigned(75)) * 0.01f + 1.0f);
    } else if (o.part == 2) {
        o.rotationZ = static_cast<float>(RollSigned(20) - 10);
        SetScale(o, static_cast<float>(RollSigned(50)) * 0.01f + 0.75f);
    }
}

// A link rises the next one 75-94 above it at its fourth tick while links remain (unless
// its contact was a clash), then stands 25 ticks (30 at level 3, 35 at 4); the ring's
// sparks drift out and fade.
void UpdateChainLink(Object& o) {
    if (o.CheckOwnerHit(0, 1, 2)) {
        o.NextPart();
        return;
    }
    if (o.partTicks == 4 && o.hitResult != kHitResultLostClash &&
        o.hitResult != kHitResultClashed && o.Param(3) > 0.0f) {
        const auto a = static_cast<float>(RollSigned(20) - 100);
        const auto d = static_cast<float>(RollSigned(20) + 75);
        const float link[] = {a, d, 0.0f, o.Param(3) - 1.0f};
        o.CreateObject(kObjectRisingChain, o.x + o.facing * CosDeg(-a) * d, o.y + SinDeg(-a) * d,
                       o.facing, kLayerFront, link, 4);
    }
    o.CheckGrazed(3);
    const int level = OwnerLevel(o, kChainLinkIndex);
    const std::int32_t lifetime = level >= 4 ? 35 : (level >= 3 ? 30 : 25);
    if (o.partTicks >= lifetime) {
        o.NextPart();
        return;
    }
    o.x += 3.0f * o.facing;
}

void UpdateRisingChain(Object& o) {
    o.skillSlot = kChainLinkIndex;
    if (Cancelled(o)) return;
    if (o.part == 0) {
        UpdateChainLink(o);
        if (o.part != 0) return;
    } else if (o.part == 2) {
        Param(o, 1) *= 0.97f;
        o.SetVelocityPolar(Param(o, 0), Param(o, 1));
        o.vy *= 0.15f;
        if (FadeOut(o, 10)) return;
    }
    Move(o);
    StepAndRelease(o, 2);
}

constexpr Object::Entry kSkillObjectsSlot0[] = {
    {kObjectThrownShot, kObjectThrownShot, EnterThrown, UpdateThrown},
    {kObjectCurvingShot, kObjectCurvingShot, EnterCurving, UpdateCurving},
    {kObjectRisingChain, kObjectRisingChain, EnterChain, UpdateRisingChain},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SkillObjectsSlot0() {
    return kSkillObjectsSlot0;
}

}  // namespace gorra
