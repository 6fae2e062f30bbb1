// The gathering aura 864 of spell 614: the aura the card leaves on the fighter charges for
// 600 frames (the fighter's glow rising) and then puts the fighter back into the spell at the
// first free moment; the flash of that second declaration; the great sun held over the fighter
// with its companion (99 hits, one per 6 frames), their sparks and the light on the floor.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_aura_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr std::int16_t kSun = 0;
constexpr std::int16_t kSparks = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kAura = 4;
constexpr std::int16_t kFloorLight = 5;
constexpr std::int16_t kCompanion = 10;
// Counters.
constexpr int kState = 0;   // the suns: 0 growing, 1 burning, 2 ending; the aura: its charge
constexpr int kCharge = 0;  // the aura: frames charged
constexpr int kFired = 1;   // the aura: it has put the fighter into the attack
constexpr int kRehit = 1;   // the sun
constexpr int kSize = 1;    // values
constexpr std::int16_t kAuraSpell = 614;
constexpr std::int16_t kChargeFrames = 600;
constexpr std::int8_t kSunHits = 99;
constexpr std::uint32_t kGreenRed = 0x00FFFF00u;

bool InTheSpell(const Vossel& owner) {
    return owner.action == kAuraSpell;
}

bool BeingHit(const Vossel& owner) {
    return owner.action >= 50 && owner.action < 200;
}

// Free to be put into the attack: standing, walking or crouching, or in a move or skill other
// than the grab, held inside the walls.
bool FreeToAttack(const Vossel& owner) {
    const bool plain = owner.action < 11;
    const bool move =
        owner.action >= 200 && owner.action < 600 && owner.action != 510 && owner.action != 511;
    return (plain || move) && owner.stageBound != 0;
}

void EnterAuraPiece(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kSun:
            o.values[0] = 3.0f;  // the spin
            o.hitsLeft = 0;
            object_kit::SpawnChild(o, kObjectAuraSun, o.x, object_kit::FloorUnder(o), o.facing,
                                   kLayerFront, 0.0f, 1.0f, kFloorLight);
            o.freezeExempt = 1;
            break;
        case kSparks:
            o.freezeExempt = 1;
            object_kit::SetScale(o, 1.0f + 0.01f * DrawF(100));
            break;
        case kFlash:
            o.rotationZ = DrawF(360);
            o.freezeExempt = 1;
            object_kit::SetScale(o, o.params[1]);
            break;
        case kAura:
            o.freezeExempt = 1;
            object_kit::SetScale(o, 1.0f);
            break;
        case kFloorLight:
            o.values[0] = 0.2f;
            object_kit::SetAlpha(o, 255);
            object_kit::SetTint(o, static_cast<std::uint8_t>(o.color >> 16 & 0xFF), 255, 255);
            break;
        case kCompanion:
            o.freezeExempt = 1;
            o.values[kSize] = 3.0f;
            break;
        default:
            break;
    }
}

void Charge(Object& o, Vossel& owner) {
    o.x = owner.x;
    o.y = owner.y + 100.0f;
    if (!BeingHit(owner)) {
        ++o.counters[kCharge];
        if (o.counters[kCharge] % 2 == 0) owner.glowLevel = std::min(255, owner.glowLevel + 1);
    }
    if (o.counters[kCharge] >= kChargeFrames && FreeToAttack(owner)) {
        owner.SetActionAtPart(kAuraSpell, 1);
        owner.rotationZ = 0.0f;
        o.counters[kFired] = 1;
        o.freezeExempt = 1;
    }
}

// The aura: true when it ended.
bool RunAura(Object& o) {
    Vossel& owner = o.Owner();
    const bool knockedOut = owner.hp < 1 || (owner.target && owner.target->hp < 1);
    // Once it has fired, an attack that did not get through ends it as well (the glow
    // with it), or it would wait for a part the fighter never reaches.
    const bool attackLost = o.counters[kFired] != 0 && !InTheSpell(owner);
    if (knockedOut || attackLost) {
        owner.glowLevel = 0;
        object_kit::Die(o);
        return true;
    }
    if (InTheSpell(owner) && owner.part >= 2) {
        object_kit::Die(o);
        return true;
    }
    if (o.partTicks % 6 == 0) {
        const float angle = DrawF(360);
        const float reach = (DrawF(75) + 50.0f) * o.scaleX;
        object_kit::SpawnChild(o, kObjectAuraSun, o.x, o.y, o.facing, kLayerFront, angle, reach,
                               kSparks);
    }
    if (o.counters[kFired] == 0) Charge(o, owner);
    if (o.partTicks % 8 == 0) o.rotationZ = DrawF(360);
    object_kit::SetScale(o, 1.0f + 0.01f * static_cast<float>(o.counters[kCharge]));
    return false;
}

bool RunFlash(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.partTicks % 8 == 0) o.rotationZ = DrawF(360);
    if (InTheSpell(owner) && owner.part < 4) {
        object_kit::ScaleUp(o, 0.05f);
        return false;
    }
    object_kit::ScaleUp(o, 0.1f);
    return object_kit::FadeOutDarkening(o, 20, kGreenRed);
}

// The sun (part 0) and its companion (part 10): true when it ended.
bool RunSun(Object& o) {
    const Vossel& owner = o.Owner();
    o.x = owner.x;
    o.y = owner.y + 115.0f;
    float& size = o.values[kSize];
    object_kit::SetScale(o, (0.95f + 0.01f * DrawF(10)) * size);
    switch (o.counters[kState]) {
        case 0:
            size += 0.075f;
            if (size >= 1.0f) {
                size = 1.0f;
                o.counters[kState] = 1;
                if (o.part == kSun) o.hitsLeft = kSunHits;
            }
            break;
        case 1:
            size += 0.02f;
            if (!InTheSpell(owner) || owner.part >= 5) {
                o.counters[kState] = 2;
                o.hitsLeft = 0;
            }
            break;
        default:
            size *= 0.99f;
            o.hitsLeft = 0;
            return object_kit::FadeOutDarkening(o, 6, kGreenRed);
    }
    if (o.part == kSun) {
        if (o.counters[kState] == 1) {
            o.SetExtraAttackBox(static_cast<std::int32_t>(-200.0f * o.scaleX),
                                static_cast<std::int32_t>(200.0f * o.scaleY),
                                static_cast<std::int32_t>(200.0f * o.scaleX),
                                static_cast<std::int32_t>(-200.0f * o.scaleY), 0, 0, 0);
        }
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        object_kit::ReArm(o, 4, o.counters[kRehit]);
        if (o.partTicks % 2 == 0) {
            const float angle = DrawF(360);
            const float reach = DrawF(5) * o.scaleX + 5.0f;
            object_kit::SpawnChild(o, kObjectAuraSun, o.x, o.y, o.facing, kLayerFront, angle, reach,
                                   kSparks);
        }
    }
    object_kit::Move(o);
    return false;
}

bool RunSparks(Object& o) {
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    o.x = o.parent->x + CosDeg(-o.params[0]) * o.params[1] * o.facing;
    o.y = o.parent->y + SinDeg(-o.params[0]) * o.params[1];
    o.params[1] *= 0.96f;
    object_kit::ScaleBy(o, 0.98f);
    return object_kit::FadeOutDarkening(o, 10, kGreenRed);
}

bool RunFloorLight(Object& o) {
    const bool sunGone =
        ParentGone(o) || static_cast<const Object*>(o.parent)->counters[kState] == 2;
    if (!ParentGone(o)) {
        o.x = o.parent->x;
        o.y = object_kit::FloorUnder(o);
    }
    if (!sunGone) {
        object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 10));
        return false;
    }
    object_kit::ScaleBy(o, 0.98f);
    return Fade(o, 15);
}

void UpdateAuraPiece(Object& o) {
    bool ended = false;
    switch (o.part) {
        case kAura:
            ended = RunAura(o);
            break;
        case kFlash:
            ended = RunFlash(o);
            break;
        case kSparks:
            ended = RunSparks(o);
            break;
        case kFloorLight:
            ended = RunFloorLight(o);
            break;
        default:
            ended = RunSun(o);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselAuraObjects[] = {
    {kObjectAuraSun, kObjectAuraSun, EnterAuraPiece, UpdateAuraPiece},
};

}  // namespace vossel_aura_objects_local
using namespace vossel_aura_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> AuraObjects() {
    return kVosselAuraObjects;
}

}  // namespace vossel
