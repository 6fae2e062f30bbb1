// The stars 859 of the big star 609. The big star (part 5) climbs out of sight, reappears
// above the opponent and falls (part 6), sparkling (part 9) and hitting every other frame,
// and bursts on the floor into its blast (part 1, leaving its after-glow, part 4), a glow
// (part 3) and twenty sparks (part 2). Its companion glow (part 7) flares where it was
// thrown; the eighteen small stars (part 8) fan out and fade. Each animation-only part ends
// where its animation runs on into the next part.
#include <algorithm>
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "fighters/qolbey/qolbey_star_blast.h"

namespace {
namespace spell_objects_big_star_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kClimbPart = 5;
constexpr int kFallPart = 6;
constexpr int kThrowGlowPart = 7;
constexpr int kSmallStarPart = 8;
constexpr int kStarSparkPart = 9;
constexpr float kOutOfSight = 1280.0f;
constexpr float kReappearAt = 960.0f;

void Arm(Object& o) {
    o.hitsLeft = 1;
    o.hitResult = kHitNone;
}

void EnterStar(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kClimbPart:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.rotationZ = o.params[0];
            Arm(o);
            SetScale(o, 1.5f);
            Spawn(o, kObjectBigStar, o.x, o.y, o.facing, 1, 0.0f, 0.0f, kThrowGlowPart);
            break;
        case kSmallStarPart:
        case kStarSparkPart:
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(9) - 4.0f;  // spin
            SetScale(o, DrawF(50) * 0.01f + (o.part == kSmallStarPart ? 0.75f : 0.25f));
            break;
        default:
            EnterStarBlastPart(o);
            break;
    }
}

// Grazes do not use the star up, it is armed again every other frame after a contact, and
// it sparkles every other frame.
void Sparkle(Object& o) {
    o.CheckGrazed(0);
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        const float speed = DrawF(10) + 10.0f;
        Spawn(o, kObjectBigStar, o.x, o.y, o.facing, 1, angle, speed, kStarSparkPart);
    }
    if (ReArm(o, 1, o.counters[0])) o.hitsLeft = 1;
}

void Climb(Object& o) {
    Sparkle(o);
    if (o.y > kOutOfSight) {
        o.y = kReappearAt;
        if (o.target) o.x = o.target->x;
        o.NextPart();
        o.SetVelocityPolar(90.0f, o.params[1]);
        o.rotationZ = 90.0f;
        return;
    }
    Move(o);
}

// False when the star burst.
bool Fall(Object& o) {
    Sparkle(o);
    if (FloorUnder(o) >= o.y) {
        ExplodeIntoStarBlast(o);
        return false;
    }
    Move(o);
    return true;
}

bool Drift(Object& o, bool damped) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(1.0f, o.params[1] * 0.95f);
    if (damped) o.vy *= 0.2f;
    o.rotationZ += o.values[0];
    ScaleUp(o, 0.01f);
    if (FadeOut(o, 8)) return false;
    Move(o);
    return true;
}

void UpdateStar(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool live = true;
    switch (o.part) {
        case kClimbPart:
            Climb(o);
            break;
        case kFallPart:
            live = Fall(o);
            break;
        case kSmallStarPart:
        case kStarSparkPart:
            live = Drift(o, o.part == kSmallStarPart);
            break;
        case kThrowGlowPart:
            StepAndRelease(o, static_cast<std::int16_t>(o.part + 1));
            return;
        default:
            // The explosion's parts step their animation themselves.
            UpdateStarBlastPart(o);
            return;
    }
    if (live) StepOrDie(o);
}

constexpr Object::Entry kSpellBigStarObjectEntries[] = {
    {kObjectBigStar, kObjectBigStar, EnterStar, UpdateStar},
};

}  // namespace spell_objects_big_star_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SpellBigStarObjects() {
    return spell_objects_big_star_local::kSpellBigStarObjectEntries;
}

}  // namespace qolbey
