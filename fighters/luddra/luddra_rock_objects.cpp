// The slash 848 of the A attacks, which follows the fighter through its strike, and the rock
// burst 811: ground impacts that a high level carries further on (parts 0, 3, 4), flying
// fragments (part 1) and a flash (part 2).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {

using namespace luddra;
using namespace object_kit;
using Object = LuddraObject;

constexpr std::int16_t kForwardStrike = 302;
constexpr std::int16_t kSlashFadeFrame = 16;
constexpr std::int16_t kRockSkill = 1;
constexpr std::int32_t kGrazeResult = 6;
constexpr std::int32_t kLostClashResult = 4;
constexpr std::int16_t kForgivenClashes = 5;
constexpr int kFurtherImpactLevel = 4;

// 848 ----------------------------------------------------------------------------------
void EnterSlash(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == 2) o.rotationZ = o.params[0];
}

// Parts 0 and 3: at the fighter while its strike's part `strikePart` runs (part 0 only to
// its frame 7), then straight to the fade-out frames. True when the frame stops.
bool FollowStrike(Object& o, std::int16_t strikePart, bool toFrameSeven) {
    if (o.frame >= kSlashFadeFrame) return false;
    o.FollowOwner(0, 0);
    const Luddra& owner = o.Owner();
    const bool striking = owner.action == kForwardStrike && owner.part == strikePart &&
                          (!toFrameSeven || owner.frame <= 7);
    if (striking) return false;
    o.SetFrame(kSlashFadeFrame);
    return true;
}

void UpdateSlash(Object& o) {
    switch (o.part) {
        case 0:
            if (FollowStrike(o, 0, true)) return;
            break;
        case 3:
            if (FollowStrike(o, 1, false)) return;
            break;
        case 1:
        case 2:
            if (o.part == 1) {
                ScaleBy(o, 0.95f);
            } else {
                ScaleUp(o, 0.1f);
            }
            if (o.partTicks > 11 && Fade(o, 12, 12, kFadeToRed)) return;
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    if (o.frame == 0 && o.frameTimer == 0 && o.partTicks == 0) Die(o);
}

// 811 ----------------------------------------------------------------------------------
void EnterRock(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kRockSkill;
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 3:
        case 4:
            PolarFromParams(o);
            break;
        case 1:
            EnterFragment(o);
            break;
        case 2:
            o.rotationX = 80.0f;
            break;
        default:
            break;
    }
}

// The impacts forgive a graze, and a lost clash up to five times.
void ForgiveContact(Object& o) {
    if (o.hitResult == kGrazeResult) {
        o.hitResult = 0;
        ++o.hitsLeft;
    }
    if (o.hitResult == kLostClashResult && o.counters[0] < kForgivenClashes) {
        ++o.counters[0];
        o.hitResult = 0;
        ++o.hitsLeft;
    }
}

// At a high level an impact makes the next one 100 further on, in `nextPart`.
void CarryImpact(Object& o, float nextPart) {
    ForgiveContact(o);
    if (o.partTicks != 6 || fighter_kit::SkillLevel(o.Owner(), kRockSkill) < kFurtherImpactLevel) {
        return;
    }
    Spawn(o, kObjectRockBurst, o.x + 100.0f * o.facing, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
          nextPart);
}

bool RockPart(Object& o) {
    switch (o.part) {
        case 0:
            CarryImpact(o, 3.0f);
            return true;
        case 3:
            CarryImpact(o, 4.0f);
            return true;
        case 4:
            ForgiveContact(o);
            return true;
        case 1:
            return FlyFragment(o);
        case 2:
            ScaleUp(o, 0.4f);
            return !Fade(o, 30, 31, kFadeToRed);
        default:
            return true;
    }
}

void UpdateRock(Object& o) {
    if (EndedByResult(o) || !RockPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1) || PartJustBegun(o, 4) || PartJustBegun(o, 5)) Die(o);
}

constexpr Object::Entry kRockObjectEntries[] = {
    {kObjectRockBurst, kObjectRockBurst, EnterRock, UpdateRock},
    {kObjectSlash, kObjectSlash, EnterSlash, UpdateSlash},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> RockObjects() {
    return kRockObjectEntries;
}

}  // namespace luddra
