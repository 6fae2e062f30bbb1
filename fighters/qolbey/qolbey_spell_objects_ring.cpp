// The ring of stars of spell 604 (object 854). Parts 0-4 are the five stars, which spiral out
// around the fighter's hand while it holds the spell and drop away once it lets go; each star
// carries a beam (part 7) swung by the spell's ring angle, with a core (part 9) inside it,
// a flare at its origin (part 6) and a sparkle at its tip (part 8), and leaves glows (part 5).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "fighters/qolbey/qolbey_star_ring.h"

namespace {
namespace spell_objects_ring_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kLastStar = 4;
constexpr std::int16_t kGlow = 5;
constexpr std::int16_t kFlare = 6;
constexpr std::int16_t kBeam = 7;
constexpr std::int16_t kSparkle = 8;
constexpr std::int16_t kCore = 9;
constexpr std::int16_t kLetGoPart = 4;  // of the spell
constexpr std::int32_t kGlowEvery = 30;
constexpr float kBeamOut = 50.0f;
constexpr float kStripHeight = 256.0f;
constexpr std::int32_t kBeamReArmAfter = 18;  // re-armed on the 19th frame after a hit
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

Object* Make(Object& o, bool child, std::int16_t part, float x, float y, std::int8_t layer) {
    const float params[] = {0.0f, 0.0f, static_cast<float>(part)};
    CharacterObject* made =
        child ? o.CreateChildObject(kObjectStarRing, x, y, o.facing, layer, params, 3)
              : o.CreateObject(kObjectStarRing, x, y, o.facing, layer, params, 3);
    return static_cast<Object*>(made);
}

Object* Parent(const Object& o) {
    return static_cast<Object*>(o.parentObject);
}

// The star as its pieces see it: attached (counters[0] 0) while the owner holds the spell.
bool Attached(const Object* star) {
    return star && star->counters[0] == 0;
}

// The stars ------------------------------------------------------------------------------
void EnterStar(Object& o) {
    Make(o, true, kBeam, o.x + kBeamOut * o.facing, o.y, 1);
    Make(o, true, kCore, o.x + kBeamOut * o.facing, o.y, 1);
    o.values[0] = 10.0f;  // radius step
    o.values[1] = 7.5f;   // angle step
}

bool HeldBySpell(const Qolbey& owner) {
    return owner.action == kSpellStarRing && owner.part != kLetGoPart;
}

// Spirals out on an ellipse about the hand, behind the fighters on its far side.
void Circle(Object& o) {
    if (o.partTicks % kGlowEvery == 0) Make(o, true, kGlow, o.x, o.y, o.layer);
    o.params[0] += o.values[1];
    o.values[1] = std::max(3.0f, o.values[1] - 0.1f);
    o.params[1] += o.values[0];
    o.values[0] = std::max(0.25f, o.values[0] - 0.5f);
    const Qolbey& owner = o.Owner();
    if (owner.action == kSpellStarRing) {
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x + owner.facing * o.params[1] * 0.5f * CosDeg(-o.params[0]);
        o.y = hand.y + SinDeg(-o.params[0]) * o.params[1];
    }
    if (!HeldBySpell(owner)) o.counters[0] = 1;
    o.layer = CosDeg(-o.params[0]) > 0.0f ? -1 : 1;
}

void UpdateStar(Object& o) {
    if (Attached(&o)) {
        Circle(o);
    } else {
        o.vy -= 0.15f;
        o.y += o.vy;
        if (FadeOut(o, 6)) return;
    }
    StepOrDie(o);
}

// The beam and its core ---------------------------------------------------------------
// values: [0] the texture scroll, [1] the length, [2] the length step.
void EnterStrip(Object& o) {
    o.SetSpriteRect(0.0f, 0.0f, 0.0f, kStripHeight);
    o.scaleX = 1.0f;
    o.values[2] = 15.0f;
    if (o.part == kCore) {
        o.scaleY = 0.2f;
        return;
    }
    o.hitsLeft = 1;
    o.hitResult = 0;
    Make(o, true, kFlare, o.x, o.y, o.layer);
    Make(o, true, kSparkle, o.x, o.y, o.layer);
}

void Swing(Object& o, const Object& star) {
    o.layer = star.layer;
    const float angle = SinDeg(star.params[0]) * RingAngle(o.Owner());
    o.params[0] = angle;
    o.rotationZ = angle;
    o.x = star.x + o.facing * CosDeg(-angle) * kBeamOut;
    o.y = star.y + SinDeg(-angle) * kBeamOut;
    o.values[2] += 3.0f;
    const float across = CosDeg(-star.params[0]);
    if (o.part == kCore) {
        o.scaleY = 0.25f - across * 0.1f;
        return;
    }
    o.scaleY = 1.0f - across * 0.25f;
    const auto half = static_cast<std::int32_t>(35.0f * o.scaleY);
    o.SetExtraAttackBox(0, half, static_cast<std::int32_t>(o.values[1]), -half,
                        static_cast<std::int16_t>(angle), 0, 0);
    o.CheckGrazed(0);
    if (ReArm(o, kBeamReArmAfter, o.counters[0])) o.hitsLeft = 1;
}

// False when it ended.
bool Narrow(Object& o) {
    o.hitsLeft = 0;
    o.values[2] *= 0.8f;
    o.scaleY *= 0.85f;
    if (o.scaleY > 0.01f) return true;
    Die(o);
    return false;
}

void UpdateStrip(Object& o) {
    const Object* star = Parent(o);
    if (!star) {
        Die(o);
        return;
    }
    o.values[0] -= 20.0f;
    o.values[1] += o.values[2];
    if (Attached(star)) {
        Swing(o, *star);
    } else if (!Narrow(o)) {
        return;
    }
    if (StepOrDie(o)) return;
    o.SetSpriteRect(o.values[0], 0.0f, o.values[1], kStripHeight);
}

// The flare, the sparkle and the glow -------------------------------------------------
void EnterGlint(Object& o) {
    if (o.part != kGlow) return;
    o.rotationX = DrawF(360);
    o.rotationY = DrawF(360);
}

// The flare sits at the beam's origin, the sparkle at its far end; both shrink away once
// the star lets go, and end with the beam (they would otherwise loop on forever).
void UpdateBeamEnd(Object& o) {
    const Object* beam = Parent(o);
    if (!beam) {
        Die(o);
        return;
    }
    o.rotationZ = DrawF(360);
    o.layer = beam->layer;
    o.x = beam->x;
    o.y = beam->y;
    if (o.part == kSparkle) {
        const float length = beam->values[1];
        o.x += beam->facing * CosDeg(-beam->rotationZ) * length;
        o.y += SinDeg(-beam->rotationZ) * length;
    }
    if (!Attached(Parent(*beam))) {
        const bool flare = o.part == kFlare;
        ScaleBy(o, flare ? 0.85f : 0.8f);
        if (flare ? o.scaleX < 0.01f : o.scaleX <= 0.01f) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

void UpdateGlow(Object& o) {
    if (const Object* star = Parent(o)) {
        o.x = star->x;
        o.y = star->y;
    }
    ScaleUp(o, 0.025f);
    if (FadeOutDarkening(o, 5, kRedGreen)) return;
    StepOrDie(o);
}

void EnterRingPiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part <= kLastStar) {
        EnterStar(o);
    } else if (o.part == kBeam || o.part == kCore) {
        EnterStrip(o);
    } else {
        EnterGlint(o);
    }
}

void UpdateRingPiece(Object& o) {
    if (o.part <= kLastStar) {
        UpdateStar(o);
    } else if (o.part == kBeam || o.part == kCore) {
        UpdateStrip(o);
    } else if (o.part == kGlow) {
        UpdateGlow(o);
    } else {
        UpdateBeamEnd(o);
    }
}

constexpr Object::Entry kSpellRingObjectEntries[] = {
    {kObjectStarRing, kObjectStarRing, EnterRingPiece, UpdateRingPiece},
};

}  // namespace spell_objects_ring_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellRingObjects() {
    return spell_objects_ring_local::kSpellRingObjectEntries;
}

}  // namespace qolbey
