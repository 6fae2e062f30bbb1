// The beam 803 of the forward C: the beam (part 4) grows from the fighter's hand, hitting
// every third frame up to ten times while the fighter holds the attack, then thins away;
// its start flare (part 3) and tip flare (part 5) ride on it as its children.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_beam_steps.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace beam_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int16_t kBeam = 803;
constexpr int kStartFlare = 3;
constexpr int kBeamPart = 4;
constexpr int kTipFlare = 5;
constexpr float kTextureHeight = 256.0f;

// The attacks that hold the beam before their part 5, and where their hand is.
constexpr BeamHolder kBeamHolders[] = {{411, 411, 5, 44.0f, 85.0f}, {415, 415, 5, 48.0f, 104.0f}};
constexpr BeamForm kBeamForm = {0.0f, kBeamHolders, false};

bool Ended(const Object& beam) {
    return BeamEnded(beam);
}

void EnterBeam(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 10;
    GotoStartPart(o);
    if (o.part != kBeamPart) return;
    o.SetSpriteRect(0.0f, 0.0f, 0.0f, kTextureHeight);
    o.scaleX = 1.0f;
    SpawnChild(o, kBeam, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, kStartFlare);
    SpawnChild(o, kBeam, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, kTipFlare);
    o.SetSpriteRect(0.0f, 0.0f, 0.0f, kTextureHeight);
    o.values[2] = 35.0f;
}

void UpdateBeamPart(Object& o) {
    UpdateStandingBeam(o, o.values[2], kBeamForm);
}

void Shrink(Object& o, float factor) {
    ScaleBy(o, factor);
    if (o.scaleX < 0.01f) Die(o);
}

void UpdateStartFlare(Object& o) {
    o.rotationZ = static_cast<float>(RandomInt(360));
    if (DiesWithOwnerHit(o, 0, 0)) return;
    if (const Object* beam = o.parent) {
        o.x = beam->x;
        o.y = beam->y;
        if (Ended(*beam)) Shrink(o, 0.85f);
    } else {
        Shrink(o, 0.85f);
    }
    if (!o.alive) return;
    StepOrDie(o);
}

void UpdateTipFlare(Object& o) {
    o.rotationZ = static_cast<float>(RandomInt(360));
    const Object* beam = o.parent;
    if (!beam) {
        Die(o);
        return;
    }
    o.x = beam->x + beam->facing * CosDeg(-beam->rotationZ) * beam->values[1];
    o.y = beam->y + SinDeg(-beam->rotationZ) * beam->values[1];
    if (Ended(*beam)) {
        SetScale(o, beam->scaleY * 0.8f);
        if (o.scaleX <= 0.01f) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

void UpdateBeam(Object& o) {
    if (o.part == kBeamPart) {
        UpdateBeamPart(o);
    } else if (o.part == kStartFlare) {
        UpdateStartFlare(o);
    } else if (o.part == kTipFlare) {
        UpdateTipFlare(o);
    } else {
        StepOrDie(o);
    }
}

constexpr Object::Entry kBeamObjectsEntries[] = {
    {kBeam, kBeam, EnterBeam, UpdateBeam},
};

}  // namespace beam_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> BeamObjects() {
    return beam_objects_local::kBeamObjectsEntries;
}

}  // namespace qolbey
