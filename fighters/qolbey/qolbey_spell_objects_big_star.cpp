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

namespace {
namespace spell_objects_big_star_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr int kBlastPart = 1;
constexpr int kBurstSparkPart = 2;
constexpr int kGlowPart = 3;
constexpr int kAfterGlowPart = 4;
constexpr int kClimbPart = 5;
constexpr int kFallPart = 6;
constexpr int kThrowGlowPart = 7;
constexpr int kSmallStarPart = 8;
constexpr int kStarSparkPart = 9;
constexpr float kOutOfSight = 1280.0f;
constexpr float kReappearAt = 960.0f;
constexpr std::int32_t kEffectFlare = 127;
constexpr int kVoiceBurst = 40;
constexpr int kBurstSparks = 20;
constexpr int kAfterGlowFrame = 13;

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
        case kBlastPart:
            Arm(o);
            break;
        case kBurstSparkPart:
            SetScale(o, DrawF(100) * 0.01f + 1.0f);
            o.rotationZ = DrawF(360);
            break;
        default:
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

// The blast, its glow and sparks where the star meets the floor.
void Burst(Object& o) {
    const float floor = FloorUnder(o);
    o.CreateEffect(kEffectFlare, o.x, floor, o.facing, static_cast<std::uint8_t>(-1));
    o.CreateEffect(kEffectFlare, o.x, floor, static_cast<std::int8_t>(-o.facing),
                   static_cast<std::uint8_t>(-1));
    Qolbey& owner = o.Owner();
    fighter_kit::Spawn(owner, kObjectBigStar, o.x, floor, 1, {0.0f, 0.0f, kBlastPart});
    fighter_kit::Spawn(owner, kObjectBigStar, o.x, floor, 1, {0.0f, 0.0f, kGlowPart});
    ShakeCamera(20.0f);
    o.PlayCharacterSound(kVoiceBurst);
    for (int i = 0; i < kBurstSparks; ++i) {
        const float angle = 18.0f * static_cast<float>(i) + static_cast<float>(RandomU32() % 30);
        const float speed = static_cast<float>(RandomU32() % 100) * 0.1f + 15.0f;
        Spawn(o, kObjectBigStar, o.x, floor, o.facing, LayerForAngle(angle), angle, speed,
              kBurstSparkPart);
    }
    Die(o);
}

// False when the star burst.
bool Fall(Object& o) {
    Sparkle(o);
    if (FloorUnder(o) >= o.y) {
        Burst(o);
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

bool BurstSpark(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.x += o.facing * o.vx;
    o.y += o.vy * 0.25f;
    ScaleUp(o, 0.01f);
    return !FadeOut(o, 3);
}

void Blast(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.frame == kAfterGlowFrame && o.frameTimer == 0) {
        Spawn(o, kObjectBigStar, o.x, o.y, o.facing, -1, 0.0f, 0.0f, kAfterGlowPart);
    }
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
        case kBurstSparkPart:
            live = BurstSpark(o);
            break;
        case kGlowPart:
            ScaleUp(o, 0.5f);
            live = !FadeOutDarkening(o, 15, 0x00FFFF00u);
            break;
        case kBlastPart:
        case kAfterGlowPart:
        case kThrowGlowPart:
            if (o.part == kBlastPart) Blast(o);
            StepAndRelease(o, static_cast<std::int16_t>(o.part + 1));
            return;
        default:
            break;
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
