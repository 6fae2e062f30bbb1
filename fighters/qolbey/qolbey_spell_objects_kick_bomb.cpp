// The bomb 864 of spell 614 (part 0): it deals no hits itself; the fighter's kicks send it
// rolling and bouncing, it glows from its 120th frame and, once 180 frames old and lying on
// the floor, blows up as a falling star does (parts 1-4).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_kickable.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "fighters/qolbey/qolbey_star_blast.h"

namespace {
namespace spell_objects_kick_bomb_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kBombPart = 0;
constexpr float kSpin = 8.0f;
constexpr std::int32_t kGlowFrom = 120;
constexpr std::int32_t kExplodeFrom = 180;

void EnterKickBomb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kBombPart) {
        o.vx = o.params[0];
        o.vy = o.params[1];
        o.castsShadow = true;
        o.shadowOffset = -6.0f;
        return;
    }
    EnterStarBlastPart(o);
}

// False when it blew up.
bool Lie(Object& o) {
    o.rotationZ += kSpin;
    TakeKick(o);
    RollAndBounce(o);
    GlowBrighter(o, kGlowFrom);
    if (o.partTicks >= kExplodeFrom && OnTheFloor(o)) {
        o.vx = o.vy = 0.0f;
        ExplodeIntoStarBlast(o);
        return false;
    }
    Move(o);
    return true;
}

void UpdateKickBomb(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (o.part != kBombPart) {
        UpdateStarBlastPart(o);
        return;
    }
    if (Lie(o)) StepOrDie(o);
}

constexpr Object::Entry kSpellKickBombObjectEntries[] = {
    {kObjectKickBomb, kObjectKickBomb, EnterKickBomb, UpdateKickBomb},
};

}  // namespace spell_objects_kick_bomb_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellKickBombObjects() {
    return spell_objects_kick_bomb_local::kSpellKickBombObjectEntries;
}

}  // namespace qolbey
