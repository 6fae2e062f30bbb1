// The pond surface 990 that follows Cradda (its back and front halves sink, stay under and
// rise as it crouches and stands, and leave ripples) and the guard spark 998.
#include "battle/character/guard_spark.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "effects/common_sound.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_state_objects_local {

using namespace cradda;

constexpr std::int16_t kSpellSplash = 0;
constexpr std::int16_t kBackSink = 1;
constexpr std::int16_t kFrontSink = 4;
constexpr std::int16_t kRipple = 7;
constexpr std::int16_t kRippleSource = 8;
constexpr std::int16_t kSpellPart = 655;
constexpr std::int16_t kLowKick = 331;

void SetShown(CraddaObject& o, bool shown) {
    o.castsShadow = shown;
    object_kit::SetAlpha(o, shown ? 255 : 0);
}
bool Shown(const CraddaObject& o) {
    return object_kit::Alpha(o) != 0;
}

void EnterPond(CraddaObject& o) {
    o.shadowOffset = -6.0f;
    object_kit::GotoStartPart(o);
    if (o.part == kBackSink) SetShown(o, false);
    if (o.part == kFrontSink) {
        SetShown(o, false);
        object_kit::SpawnChild(o, kObjectPond, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 1.0f);
    }
    if (o.part == kRippleSource) {
        object_kit::SpawnChild(o, kObjectPond, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 7.0f);
    }
}

// A half of the surface (sink, under, rise) by what its owner does.
void FollowStance(CraddaObject& o) {
    const std::int16_t base = o.part < kFrontSink ? kBackSink : kFrontSink;
    const std::int16_t state = static_cast<std::int16_t>(o.part - base);  // 0 sink, 1 under, 2 rise
    const Cradda& owner = o.Owner();
    const std::int16_t action = owner.action;
    if (action == kStandUp) {
        if (state == 0) o.GotoPart(base + 2);
        if (state == 1) o.NextPart();
        if (state != 2) SetShown(o, true);
    } else if (action == kCrouchDown || action == kSpellPart) {
        if (state == 1 && action == kCrouchDown) {
            o.GotoPart(base);
            SetShown(o, true);
        }
        if (state == 2) {
            o.GotoPart(base);
            SetShown(o, true);
        }
    } else if (owner.Stance() == kStanceCrouched && action != kLowKick) {
        if (state != 1) o.GotoPart(base + 1);
        SetShown(o, true);
    } else {
        if (base == kFrontSink && state == 1 && Shown(o)) {
            object_kit::Spawn(o, kObjectPond, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 8.0f);
        }
        SetShown(o, false);
    }
}

// The ripple fades from blue first, then the rest; it ends once red has run out.
bool RunRipple(CraddaObject& o) {
    object_kit::ScaleBy(o, 0.995f);
    const auto byte = [&o](int shift) {
        return static_cast<std::int32_t>((o.color >> shift) & 0xFFu);
    };
    const auto put = [&o](int shift, std::int32_t value) {
        const std::uint32_t mask = 0xFFu << shift;
        o.color = (o.color & ~mask) | (static_cast<std::uint32_t>(value < 0 ? 0 : value) << shift);
    };
    if (byte(0) >= 10) {
        put(0, byte(0) - 10);
        return true;
    }
    put(0, 0);
    if (byte(16) < 8) {
        object_kit::Die(o);
        return false;
    }
    put(16, byte(16) - 8);
    put(8, byte(8) - 8);
    put(24, byte(24) - 8);
    return true;
}

void UpdatePond(CraddaObject& o) {
    // A spell's splash of the pond (part 0) plays where it was made and ends there, rather
    // than running on into a back half that would follow the fighter for good.
    if (o.part == kSpellSplash) {
        if (object_kit::StepOrDie(o)) return;
        if (object_kit::PartJustBegun(o, kBackSink)) object_kit::Die(o);
        return;
    }
    if (o.part < kRipple) {
        o.x = o.Owner().x;
        o.y = object_kit::FloorUnder(o);
        o.facing = o.Owner().facing;
        FollowStance(o);
    } else if (!RunRipple(o)) {
        return;
    }
    if (object_kit::StepOrDie(o)) return;
    if (o.part == 1 && o.frame == 3 && o.frameTimer == 0 && Shown(o)) {
        o.Owner().PlayCharacterSound(kSoundPond);
    }
    if (object_kit::PartJustBegun(o, kFrontSink)) {
        SetShown(o, false);
        o.GotoPart(2);
    }
    if (object_kit::PartJustBegun(o, kRipple)) {
        SetShown(o, false);
        o.GotoPart(5);
    }
}

void EnterGuardSpark(CraddaObject& o) {
    o.rotationZ = 0.0f;
    object_kit::GotoStartPart(o);
}

void UpdateGuardSpark(CraddaObject& o) {
    o.rotationZ += 15.0f;
    if (o.part == 0) {
        if (o.counters[0] == 0) {
            if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
                o.counters[0] = 1;
                o.Owner().guardSparkFlag() = 0;
            }
        }
        if (o.counters[0] == 1) {
            object_kit::ScaleBy(o, 0.95f);
            if (object_kit::FadeOut(o, 10)) return;
        }
    } else {
        o.rotationZ += 10.0f;
        object_kit::ScaleUp(o, 0.05f);
        if (object_kit::FadeOutDarkening(o, 15, 0x0000FFFFu)) return;
    }
    if (object_kit::StepOrDie(o)) return;
    // While the guard lasts a glint every 5 ticks.
    if (o.part == 0 && o.counters[0] == 0 && o.partTicks % 5 == 0) {
        SpawnFrom(o, kObjectGuardSpark, o.x, o.y, o.facing, 0.0f, 0.0f, 1.0f);
    }
}

constexpr CraddaObject::Entry kCraddaStateObjects[] = {
    {kObjectPond, kObjectPond, EnterPond, UpdatePond},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardSpark, UpdateGuardSpark},
};

}  // namespace cradda_state_objects_local
using namespace cradda_state_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StateObjects() {
    return kCraddaStateObjects;
}

}  // namespace cradda
