// The hovering sun 863 of spell 613: it drifts out 105 units before the fighter at chest
// height and follows it there, humming every second and pulsing, seven hits one per 7
// frames, until its hits or its 180 frames run out or the fighter casts another spell.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_hovering_sun_objects_local {

using namespace vossel;
using Object = VosselObject;

constexpr std::int16_t kGlow = 2;
constexpr std::int16_t kPulse = 3;
constexpr int kEnding = 0;  // counters
constexpr int kRehit = 1;   // counters
constexpr int kReach = 0;   // values
constexpr std::int8_t kSunHits = 7;
constexpr std::int32_t kLifetime = 180;
constexpr int kSoundHum = 115;

// The fighter casts a spell other than this one.
bool InAnotherSpell(const Vossel& owner) {
    if (owner.action < 600 || owner.action >= 690) return false;
    return !(owner.action == 613 && owner.part > 0);
}

void EnterHoveringSun(Object& o) {
    object_kit::GotoStartPart(o);
    if (o.part != 0) return;
    o.hitsLeft = kSunHits;
    object_kit::Spawn(o, kObjectHoveringSun, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.6f,
                      static_cast<float>(kGlow));
}

void EndHovering(Object& o) {
    o.counters[kEnding] = 1;
    o.hitsLeft = 0;
}

bool RunHoveringSun(Object& o) {
    Vossel& owner = o.Owner();
    if (o.counters[kEnding] == 0 && !InAnotherSpell(owner)) {
        if (o.partTicks % 60 == 0) owner.PlayCharacterSound(kSoundHum);
        o.facing = owner.facing;
        o.x = owner.x + o.facing * o.values[kReach];
        o.y = owner.y + 135.0f;
        o.values[kReach] += o.params[1];
        o.params[1] = std::max(0.0f, o.params[1] - 0.5f);
        if (o.partTicks % 20 == 0) SpawnHere(o, kObjectHoveringSun, 0.0f, 0.2f, kPulse);
        o.CheckGrazed(0);
        object_kit::ReArm(o, 6, o.counters[kRehit]);
        if (o.hitsLeft <= 0 || o.partTicks >= kLifetime) EndHovering(o);
        return false;
    }
    EndHovering(o);
    o.vx *= 0.95f;
    o.vy *= 0.95f;
    object_kit::ScaleBy(o, 0.98f);
    return object_kit::FadeOutDarkening(o, 6, 0x00FFFF00u);
}

// The glow and the pulse grow by their step, which shrinks, as they fade.
bool RunSpread(Object& o, float shrink, std::int32_t fade) {
    object_kit::ScaleUp(o, o.params[1]);
    o.params[1] *= shrink;
    return Fade(o, fade);
}

void UpdateHoveringSun(Object& o) {
    object_kit::EnsureParams(o, 3);
    bool ended = false;
    if (o.part == kGlow) {
        ended = RunSpread(o, 0.95f, 6);
    } else if (o.part == kPulse) {
        ended = RunSpread(o, 0.9f, 15);
    } else {
        ended = RunHoveringSun(o);
    }
    if (!ended) MoveAndStep(o);
}

constexpr Object::Entry kVosselHoveringSunObjects[] = {
    {kObjectHoveringSun, kObjectHoveringSun, EnterHoveringSun, UpdateHoveringSun},
};

}  // namespace vossel_hovering_sun_objects_local
using namespace vossel_hovering_sun_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> HoveringSunObjects() {
    return kVosselHoveringSunObjects;
}

}  // namespace vossel
