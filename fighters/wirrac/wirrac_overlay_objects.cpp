// The objects that ride on Wirrac through a spell. The aura 855 of the crushing fall 605:
// it follows the fighter through the dive and bursts into debris as the crash begins. The
// overlays 858 of the looping strikes 608: each piece sits on the fighter through its own
// part of the spell.
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_overlay_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int32_t kClashEnded = 5;
constexpr std::int16_t kFallSpell = 605;
constexpr std::int16_t kStrikesSpell = 608;
constexpr std::int16_t kCrashPart = 4;
// 855's parts.
constexpr std::int16_t kAura = 0;
constexpr std::int16_t kBursting = 1;
constexpr std::int16_t kFirstDebris = 2;

void EnterFallAura(Object& o) {
    GotoStartPart(o);
    if (o.part == kAura) o.hitsLeft = 1;
    if (o.part >= kFirstDebris) EnterDebris(o);
}

// Six, eight and ten pieces of the three kinds of debris.
void Burst(Object& o) {
    ShakeCamera(10.0f);
    constexpr int kPieces[] = {6, 8, 10};
    for (int kind = 0; kind < 3; ++kind) {
        for (int k = 0; k < kPieces[kind]; ++k) {
            const float heading = DrawF(360);
            const float speed = DrawF(12) + 4.0f;
            Spawn(o, kObjectFallAura, o.x, o.y, o.facing, kLayerFront, heading, speed,
                  static_cast<float>(kFirstDebris + kind));
        }
    }
    Die(o);
}

// False when the object ended.
bool RunFallAura(Object& o) {
    if (o.part >= kFirstDebris) {
        o.rotationZ += o.values[1];
        o.vy -= 0.2f;
        if (o.partTicks >= 30 && Fades(o, 15, 15)) return false;
        Move(o);
        return true;
    }
    const Wirrac& owner = o.Owner();
    if (owner.action != kFallSpell) {
        Die(o);
        return false;
    }
    o.FollowOwner(0, 0);
    if (o.part == kAura && owner.part >= kCrashPart) o.GotoPart(kBursting);
    if (o.part == kBursting && owner.part == kCrashPart && owner.frame > 2) {
        Burst(o);
        return false;
    }
    return true;
}

void UpdateFallAura(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (!RunFallAura(o)) return;
    if (LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -100.0f)) return;
    StepOrDie(o);
}

void EnterStrikeOverlay(Object& o) {
    GotoStartPart(o);
}

// Parts 0 and 1 ride the strikes' part 1, part 2 the dash; a piece whose animation moved on
// to the next piece's part ends.
void UpdateStrikeOverlay(Object& o) {
    const Wirrac& owner = o.Owner();
    const std::int16_t ownerPart = o.part == 2 ? 2 : 1;
    if (owner.action != kStrikesSpell || owner.part != ownerPart) {
        Die(o);
        return;
    }
    o.x = owner.x;
    o.y = owner.y;
    const std::int16_t before = o.part;
    if (StepOrDie(o)) return;
    if (o.part != before) Die(o);
}

constexpr Object::Entry kWirracOverlayObjects[] = {
    {kObjectFallAura, kObjectFallAura, EnterFallAura, UpdateFallAura},
    {kObjectStrikeOverlay, kObjectStrikeOverlay, EnterStrikeOverlay, UpdateStrikeOverlay},
};

}  // namespace wirrac_overlay_objects_local
using namespace wirrac_overlay_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> OverlayObjects() {
    return kWirracOverlayObjects;
}

}  // namespace wirrac
