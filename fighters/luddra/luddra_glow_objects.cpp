// The small objects of the spell cards: the glows on the far grabs' crush (851 for card 201,
// 854 with its puffs on the opponent for card 204), the flash of the growing stomp 852 and
// the spark rings 862 of the shock-wave dance.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace glow_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int16_t kCrushPart = 3;
constexpr std::int16_t kCrushFrame = 2;

// The glow lives while its owner holds the crush frame of its grab.
bool OwnerCrushing(const Object& o, std::int16_t grab) {
    const Luddra& owner = o.Owner();
    return owner.action == grab && owner.part == kCrushPart && owner.frame == kCrushFrame;
}

// Brightens by 10 a frame to full, on the owner. False when the glow has ended.
bool Glow(Object& o, std::int16_t grab, bool whitens) {
    if (!OwnerCrushing(o, grab)) {
        Die(o);
        return false;
    }
    const auto level = static_cast<std::uint32_t>(Alpha(o) < 246 ? Alpha(o) + 10 : 255);
    if (whitens) {  // red and green rise with the alpha, blue stays
        o.color = level << 24 | level << 16 | level << 8 | (o.color & 0xFFu);
    } else {
        SetAlpha(o, static_cast<std::int32_t>(level));
    }
    o.FollowOwner(0, 0);
    return true;
}

// 851: starts blue and transparent and whitens as it brightens.
void EnterOrbBreakGlow(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        o.color &= 0x000000FFu;  // blue and transparent
    }
}

void UpdateOrbBreakGlow(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part == 0 && !Glow(o, 601, true)) return;
    StepOrDie(o);
}

// 852 ----------------------------------------------------------------------------------
void EnterStompFlash(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
}

void UpdateStompFlash(Object& o) {
    if (EndedByResult(o)) return;
    ScaleUp(o, 0.4f);
    if (Fade(o, 15, 15, kAlphaOnly)) return;
    StepOrDie(o);
}

// 854 ----------------------------------------------------------------------------------
void EnterDrainGlow(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 0) {
        SetAlpha(o, 0);
    } else {
        o.rotationZ = Roll(360);
        SetScale(o, 0.5f + Roll(10) * 0.1f);
    }
}

void UpdateDrainGlow(Object& o) {
    if (EndedByResult(o)) return;
    if (o.part == 0 && !Glow(o, 604, false)) return;
    if (o.part == 1 && Fade(o, 10, 10, kAlphaOnly)) return;
    StepOrDie(o);
}

// 862 ----------------------------------------------------------------------------------
void EnterSparkRing(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.hitsLeft = 1;
    PolarFromParams(o);
    o.rotationZ = Roll(360);
    SetScale(o, 1.0f + Roll(10) * 0.1f);
    o.values[0] = 5.0f - Roll(100) * 0.1f;
}

// Spreads flat along the floor, spinning down and fading.
void UpdateSparkRing(Object& o) {
    if (EndedByResult(o)) return;
    ScaleUp(o, 0.01f);
    o.params[1] *= 0.98f;
    PolarFromParams(o);
    o.vy *= 0.15f;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.98f;
    if (Fade(o, 5, 5, kAlphaOnly)) return;
    StandardTail(o);
}

constexpr Object::Entry kGlowEntries[] = {
    {kObjectOrbBreakGlow, kObjectOrbBreakGlow, EnterOrbBreakGlow, UpdateOrbBreakGlow},
    {kObjectStompFlash, kObjectStompFlash, EnterStompFlash, UpdateStompFlash},
    {kObjectDrainGlow, kObjectDrainGlow, EnterDrainGlow, UpdateDrainGlow},
    {kObjectSparkRing, kObjectSparkRing, EnterSparkRing, UpdateSparkRing},
};

}  // namespace glow_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> GlowObjects() {
    return glow_objects_local::kGlowEntries;
}

}  // namespace luddra
