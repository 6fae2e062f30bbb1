// The fan stars 858 of the star fans 608 and 658. A star (parts 0-3, one colour each, frame
// 0) speeds up as it homes on the opponent's middle, leaving a trail (its part's frame 1)
// every other tick; a graze gives it one more hit, any other contact or 240 frames end it
// with a last trail. Its glow (part 4, the star's colour as the frame) flares where it began.
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spell_objects_fan_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kLastStarPart = 3;
constexpr int kGlowPart = 4;
constexpr float kStarFrame = 0.0f;
constexpr float kTrailFrame = 1.0f;
constexpr std::int16_t kStarLasts = 240;
constexpr float kHomingStep = 0.2f;
constexpr float kHomeAbove = 100.0f;
// The stars keep below a lower ceiling than the other objects.
constexpr float kStarCeiling = 1000.0f;

// A star's look: its part (colour) and frame (star, trail or glow).
void Show(Object& o, float part, float frame) {
    const float params[4] = {o.rotationZ, 0.0f, part, frame};
    o.CreateObject(kObjectFanStar, o.x, o.y, o.facing, 1, params, 4);
}

bool IsStar(const Object& o) {
    return o.part <= kLastStarPart && o.params[3] == kStarFrame;
}

void EnterFanStar(Object& o) {
    EnsureParams(o, 4);
    o.values[0] = Draw(100) <= 50 ? 8.0f : -8.0f;  // spin
    GotoStartPart(o);
    o.SetFrame(static_cast<std::int16_t>(o.params[3]));
    if (IsStar(o)) {
        o.rotationZ = DrawF(360);
        const float glow[4] = {0.0f, 0.0f, static_cast<float>(kGlowPart),
                               static_cast<float>(o.part)};
        o.CreateObject(kObjectFanStar, o.x, o.y, o.facing, 1, glow, 4);
        o.hitsLeft = 1;
        o.hitResult = kHitNone;
    } else if (o.part <= kLastStarPart) {
        o.rotationZ = o.params[0];
    }
}

bool OutOfReach(const Object& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > kStarCeiling || o.y < -100.0f;
}

// False when the star ended.
bool Fly(Object& o) {
    o.rotationZ += o.values[0];
    o.params[1] += 1.0f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.TurnTowardTarget(0.0f, kHomingStep, kHomeAbove);
    if (OutOfReach(o)) {
        Die(o);
        return false;
    }
    // The star keeps its one frame (its animation does not run), so it counts its own age.
    std::int16_t& age = o.counters[0];
    if (age % 2 == 0) Show(o, static_cast<float>(o.part), kTrailFrame);
    o.CheckGrazed(0);
    if (age >= kStarLasts || o.hitResult != kHitNone) {
        Show(o, static_cast<float>(o.part), kTrailFrame);
        Die(o);
        return false;
    }
    ++age;
    Move(o);
    return true;
}

void UpdateFanStar(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (IsStar(o)) {
        Fly(o);
    } else if (o.part == kGlowPart) {
        ScaleUp(o, 0.1f);
        FadeOut(o, 40);
    } else {
        ScaleUp(o, -0.05f);
        FadeOut(o, 30);
    }
}

constexpr Object::Entry kSpellFanObjectEntries[] = {
    {kObjectFanStar, kObjectFanStar, EnterFanStar, UpdateFanStar},
};

}  // namespace spell_objects_fan_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellFanObjects() {
    return spell_objects_fan_local::kSpellFanObjectEntries;
}

}  // namespace qolbey
