// The pit 858 of Cradda's spell 608 and its pieces: the pit opens growing at her feet and
// catches what it touches while the spell is in its part 1, then closes; the bubbles thrown
// as it opens, the rim on the pit, the swarm about the caught opponent and the glows on it and
// at its feet, all ending with the spell's hold.
#include <algorithm>

#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spell_objects_pit_local {

using namespace cradda;

constexpr std::int16_t kObjectPit = 858;
constexpr std::int16_t kPitSpell = 608;
constexpr std::int16_t kRim = 4;
constexpr std::int16_t kAtOpponent = 5;
constexpr std::int16_t kAtFeet = 6;
constexpr std::int32_t kCaught = 1;

void EnterPit(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == 0) {
        o.values[3] = 0.16f;
        object_kit::SpawnChild(o, kObjectPit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 4.0f);
        o.hitsLeft = 1;
        o.hitResult = 0;
        object_kit::SetAlpha(o, 0);
    } else if (o.part == 2) {
        object_kit::SetScale(o, o.params[1]);
    } else if (o.part == kAtFeet) {
        object_kit::SetAlpha(o, 0);
    }
}

bool OwnerHolding(const CraddaObject& o) {
    return OwnerAction(o) == kPitSpell && o.Owner().part <= 3;
}

void FadeUp(CraddaObject& o) {
    object_kit::SetAlpha(o, std::min(object_kit::Alpha(o) + 10, 255));
}

// Open, it grows and catches; closed, it fades. True when it faded out.
bool RunPit(CraddaObject& o) {
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        return object_kit::FadeOut(o, 5);
    }
    FadeUp(o);
    object_kit::ScaleUp(o, o.values[3] + 0.04f);
    o.values[3] *= 0.92f;
    const auto reach = static_cast<std::int32_t>(100.0f * o.scaleX);
    o.SetExtraAttackBox(-reach, 20, reach, -20, static_cast<std::int16_t>(o.params[0]), 0, 0);
    o.CheckGrazed(0);
    Cradda& owner = o.Owner();
    const bool open = owner.action == kPitSpell && owner.part == 1;
    if (open && o.hitResult == kCaught) {
        o.counters[0] = 1;
        owner.actionCounters[0] = 1;
    } else if (!open) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    return false;
}

bool RunPitPiece(CraddaObject& o) {
    switch (o.part) {
        case 0:
            return RunPit(o);
        case 1:
            object_kit::ScaleUp(o, 0.005f);
            PolarVelocity(o);
            o.params[1] *= 0.98f;
            o.vy *= 0.15f;
            return object_kit::FadeOut(o, 6);
        case 2:
        case 3:
            if (OwnerHolding(o)) return false;
            object_kit::Die(o);
            return true;
        case kRim:
            if (const CharacterObjectExBase* pit = LiveParent(o)) {
                o.x = pit->x;
                o.y = pit->y;
                o.scaleX = pit->scaleX;
                o.scaleY = pit->scaleY;
                return false;
            }
            return object_kit::FadeOut(o, 5);
        case kAtOpponent:
            object_kit::ScaleUp(o, o.params[1]);
            o.params[1] *= 0.97f;
            return !OwnerHolding(o) && object_kit::FadeOut(o, 5);
        default:
            if (!OwnerHolding(o) || !o.Owner().target) {
                object_kit::Die(o);
                return true;
            }
            FadeUp(o);
            o.x = o.Owner().target->x;
            o.y = FloorHeightAt(o.x);
            return false;
    }
}

void UpdatePit(CraddaObject& o) {
    if (RunPitPiece(o)) return;
    const std::int16_t part = o.part;
    if (MoveAndStep(o)) return;
    if (part == kAtOpponent && object_kit::PartJustBegun(o, kAtFeet)) object_kit::Die(o);
}

constexpr CraddaObject::Entry kPitSpellObjects[] = {
    {kObjectPit, kObjectPit, EnterPit, UpdatePit},
};

}  // namespace cradda_spell_objects_pit_local
using namespace cradda_spell_objects_pit_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> PitSpellObjects() {
    return kPitSpellObjects;
}

}  // namespace cradda
