// The geyser 850 of spell 600: the column at the fighter's hand that hits every 5 frames and
// throws rings of drops 820, its flash and its rings.
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spell_objects_local {

using namespace cradda;
using object_kit::DrawF;

// Runs the column, its flash and its rings under one object id, the start part choosing which of
// them an object is. In parts 0 and 1 the column follows the owner, whose action and part decide
// when it closes. Rings are spawned as new objects of the same id, so each passes through
// EnterGeyser and then grows and fades by itself.
constexpr std::int16_t kObjectGeyser = 850;
constexpr std::int16_t kGeyserSpell = 600;
constexpr std::int16_t kFading = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kRing = 4;
constexpr int kGeyserDrops = 8;

void EnterGeyser(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == 0) {
        o.hitsLeft = 1;
        o.values[0] = 0.1f;
        o.values[1] = 0.5f;
    }
    if (o.part == kFlash) o.values[0] = 0.5f;
}

// The new 850 starts in part 4 with 0.1 in params[1] as its first growth step. The drops sit 45
// degrees apart before the draw, so drop 3 leaves at 135 plus up to 30.
void Rings(CraddaObject& o) {
    ShakeCamera(4.0f);
    SpawnFrom(o, kObjectGeyser, o.x, o.y, o.facing, 0.0f, 0.1f, 4.0f);
    for (int i = 0; i < kGeyserDrops; ++i) {
        const float angle = static_cast<float>(i) * 45.0f + DrawF(30);
        const float speed = 20.0f - DrawF(5);
        SpawnFrom(o, kObjectImpactSplash, o.x, o.y, o.facing, angle, speed, 4.0f,
                  SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront);
    }
}

// False when the column left its parts (the frame's step is skipped).
bool RunColumn(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    o.x = owner.x;
    o.y = OwnerHandY(o);
    o.CheckGrazed(0);
    if (object_kit::ReArm(o, 5, o.counters[0])) o.hitsLeft = 1;
    // Leaving the spell closes the column with no hit left, while a spell that ran past part 3
    // clears the old result and leaves one last hit for the closing.
    if (owner.action != kGeyserSpell) {
        o.GotoPart(kFading);
        o.hitsLeft = 0;
        return false;
    }
    if (owner.part > 3) {
        o.GotoPart(kFading);
        o.hitResult = 0;
        o.hitsLeft = 1;
        return false;
    }
    if (o.part == 1 && o.partTicks % 10 == 0) Rings(o);
    return true;
}

void UpdateGeyser(CraddaObject& o) {
    switch (o.part) {
        case 0:
        case 1:
            if (!RunColumn(o)) return;
            break;
        case kFlash:
            object_kit::ScaleUp(o, o.values[0]);
            o.values[0] *= 0.9f;
            if (object_kit::FadeOut(o, 10)) return;
            break;
        case kRing:
            object_kit::ScaleUp(o, o.params[1]);
            o.params[1] *= 0.95f;
            if (object_kit::FadeOut(o, 30)) return;
            break;
        default:
            break;
    }
    // Taken before the step, because the closing animation can run on into part 3, which belongs
    // to the separate flash; the column dies there instead of turning into one.
    const std::int16_t part = o.part;
    if (MoveAndStep(o)) return;
    if (part == kFading && object_kit::PartJustBegun(o, kFlash)) object_kit::Die(o);
}

constexpr CraddaObject::Entry kCraddaSpellObjects[] = {
    {kObjectGeyser, kObjectGeyser, EnterGeyser, UpdateGeyser},
};

}  // namespace cradda_spell_objects_local
using namespace cradda_spell_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> SpellObjects() {
    return kCraddaSpellObjects;
}

}  // namespace cradda
