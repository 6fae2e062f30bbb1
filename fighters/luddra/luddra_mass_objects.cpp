// The giant mass 850 of the spell card 200: held over the fighter's hands while motes fly in
// and stick to it (part 1), then hurled at the opponent until it strikes or meets the floor.
// The motes are the gathering shared with the grab of card 203.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_motes.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int16_t kMassRisingRock = 600;
constexpr std::int16_t kHeld = 0;
constexpr std::int16_t kHurled = 1;
constexpr std::int16_t kGone = 2;
constexpr float kMassReach = 75.0f;
constexpr int kMassThrowSound = 51;
constexpr int kCrashSound = 52;
constexpr float kCrashShake = 10.0f;

// Where the mass sits by the owner's frame of its hover (part 2) and wind-up (part 3).
constexpr HandPoint kHoverHands[] = {{44.0f, 127.0f}, {47.0f, 99.0f},   {20.0f, 60.0f},
                                     {-28.0f, 56.0f}, {-54.0f, 100.0f}, {-43.0f, 141.0f},
                                     {-7.0f, 155.0f}};
constexpr HandPoint kWindUpHands[] = {{41.0f, 127.0f}, {80.0f, 89.0f}};

void PlaceAt(Object& o, const Luddra& owner, HandPoint at) {
    o.x = owner.x + owner.facing * at.dx;
    o.y = owner.y + at.dy;
}

// Part 0 while held: placed on the hands, motes flying in every third frame of the hover,
// hurled at the opponent on frame 2 of the wind-up.
void Hold(Object& o) {
    const Luddra& owner = o.Owner();
    if (owner.part == 2) {
        const auto frame = std::clamp<int>(owner.frame, 0, std::size(kHoverHands) - 1);
        PlaceAt(o, owner, kHoverHands[frame]);
        if (owner.partTicks % 3 == 0 && owner.actionCounters[0] < 51) {
            // Named rolls: arguments have no fixed order of evaluation, and gcc and clang
            // must draw the same numbers (speed first, as the pins were made).
            const float speed = Roll(20) + 80.0f;
            const float angle = Roll(360);
            SpawnMote(o, angle, speed, kLayerBack);
        }
    } else if (owner.part == 3 && owner.frame < 2) {
        PlaceAt(o, owner, kWindUpHands[owner.frame]);
    } else if (owner.part == 3 && owner.frame == 2) {
        o.freezeExempt = 0;
        o.counters[0] = kHurled;
        o.Owner().PlayCharacterSound(kMassThrowSound);
        const float aimY = (o.target ? o.target->y : o.y) - o.y + 100.0f;
        const float aimX = o.facing * ((o.target ? o.target->x : o.x) - o.x);
        o.params[0] = std::clamp(-Atan2Deg(aimY, aimX), -35.0f, 85.0f);
        o.params[1] = 50.0f;
        o.SetFrame(1);
    }
}

void EnterMass(Object& o) {
    EnsureParams(o, 3);
    o.freezeExempt = 1;
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 1;
    } else {
        EnterMote(o);
    }
}

void UpdateMass(Object& o) {
    if (o.part != 0) {
        UpdateMote(o, kMassReach);
        return;
    }
    if (EndedByResult(o)) return;
    const bool casting = o.Owner().action == kMassRisingRock;
    if (o.counters[0] == kHeld && casting) Hold(o);
    if (!casting) o.counters[0] = kGone;
    if (o.counters[0] == kHurled) {
        PolarFromParams(o);
        Move(o);
        if (o.y <= FloorUnder(o) || o.hitsLeft < 1) {
            ShakeCamera(kCrashShake);
            o.Owner().PlayCharacterSound(kCrashSound);
            Die(o);
            return;
        }
    }
    if (o.counters[0] == kGone) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kMassObjectEntries[] = {
    {kObjectMass, kObjectMass, EnterMass, UpdateMass},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> MassObjects() {
    return kMassObjectEntries;
}

}  // namespace luddra
