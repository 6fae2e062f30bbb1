// The stars of the story spells. 900: the ring star of 710 (looks 0-3), orbiting the hand
// while its owner charges and flying off along its orbit once released, with its glow 4, its
// burst 12 and the small stars 14-17 it sheds. 910: the bouncing star of 720 and 721, which
// bounces off the walls, the ceiling and the floor as often as the difficulty allows and
// bursts on the floor, with its sparks 1-2, burst 3, glow 4, ground bursts 5-8 and flash 9.
#include <algorithm>
#include <array>

#include "battle/collision/hit_result.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_star_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int32_t kGrazesAtMost = 20;

void ArmOneHit(Object& o) {
    o.hitsLeft = 1;
    o.hitResult = kHitNone;
}

bool OwnerHit(const Object& o) {
    return o.Owner().IsInHitStun();
}

// The speed `params`[1] along the heading `params`[0].
void HeadingVelocity(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

// 900 ----------------------------------------------------------------------------------
constexpr std::int16_t kRingStarLastLook = 3;
constexpr float kRingStarGlow = 4.0f;
constexpr float kRingStarBurst = 12.0f;
constexpr std::int16_t kRingStarGlowPart = 4;
constexpr std::int16_t kRingStarBurstPart = 12;
constexpr std::int16_t kSmallStarFirst = 14;
constexpr std::int16_t kReleasePart = 3;

bool IsRingStar(const Object& o) {
    return o.part <= kRingStarLastLook;
}

void EnterRingStar(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (IsRingStar(o)) {
        o.rotationZ = DrawF(360);
        Spawn(o, kObjectStoryStar, o.x, o.y, o.facing, kStoryLayer, 0.0f, 0.0f, kRingStarGlow);
        ArmOneHit(o);
        SetScale(o, DrawF(30) * 0.01f + 0.8f);
        o.values[0] = DrawF(5) + 2.0f;
    } else if (o.part >= kSmallStarFirst) {
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(50) * 0.01f + 0.75f);
    }
}

bool BurstsAway(Object& o) {
    Spawn(o, kObjectStoryStar, o.x, o.y, o.facing, kStoryLayer, 0.0f, 0.0f, kRingStarBurst);
    Die(o);
    return true;
}

// Orbiting the hand while the owner charges 710 (before its part 3).
bool OwnerCharging(const Object& o) {
    const Qolbey& owner = o.Owner();
    return owner.action == kStoryStarRing && owner.part < kReleasePart;
}

void Orbit(Object& o) {
    const Qolbey& owner = o.Owner();
    o.params[0] += o.params[3];
    o.params[1] += 1.0f;
    const WorldPoint hand = EffectPoint(owner);
    o.x = hand.x + owner.facing * o.params[1] * CosDeg(-o.params[0]);
    o.y = hand.y + SinDeg(-o.params[0]) * o.params[1];
}

// Off along the orbit at its tangential speed, armed anew (`counters`[0] marks it released).
void Release(Object& o) {
    ArmOneHit(o);
    o.params[1] = TanDeg(o.params[3]) * o.params[1];
    o.params[0] += 90.0f;
    o.counters[0] = 1;
}

bool InsideStarBounds(const Object& o) {
    return o.x <= 1380.0f && o.x >= -100.0f && o.y <= 1060.0f && o.y >= -100.0f;
}

// A released star: it bursts on a contact, sheds a small star every 20 ticks and ends
// outside the stage without a burst.
void FlyReleased(Object& o) {
    if (o.hitResult != kHitNone) {
        BurstsAway(o);
        return;
    }
    HeadingVelocity(o);
    if (o.partTicks % 20 == 0) {
        const float heading = o.params[0] + 150.0f + DrawF(60);
        const float speed = DrawF(9) + 6.0f;
        Spawn(o, kObjectStoryStar, o.x, o.y, o.facing, kStoryLayer, heading, speed,
              static_cast<float>(o.part + kSmallStarFirst));
    }
    Move(o);
    if (!InsideStarBounds(o)) Die(o);
}

void UpdateRingStarLook(Object& o) {
    if (OwnerHit(o)) {
        Die(o);
        return;
    }
    o.CheckGrazed(kGrazesAtMost);
    if (o.hitResult == kHitGrazed) {
        BurstsAway(o);
        return;
    }
    o.rotationZ += o.values[0];
    // Released once the owner reaches part 3; a star whose owner left the ring some other
    // way flies off too, so that it does not hang where it was for the rest of the round.
    if (o.counters[0] == 0) {
        if (OwnerCharging(o)) {
            Orbit(o);
        } else {
            Release(o);
        }
    }
    if (o.counters[0] == 1) FlyReleased(o);
}

void UpdateRingStar(Object& o) {
    if (IsRingStar(o)) {
        UpdateRingStarLook(o);
    } else if (o.part == kRingStarGlowPart) {
        ScaleBy(o, 0.9f);
        if (FadeOut(o, 15)) return;
    } else if (o.part == kRingStarBurstPart) {
        ScaleBy(o, 0.98f);
        if (FadeOutDarkening(o, 20, 0x00FFFF00u)) return;
    } else if (o.part >= kSmallStarFirst) {
        HeadingVelocity(o);
        Move(o);
        if (FadeOut(o, 10)) return;
    }
    if (o.alive > 0) StepOrDie(o);
}

// 910 ----------------------------------------------------------------------------------
constexpr std::int16_t kBounceSparkPart = 1;
constexpr std::int16_t kFallingSparkPart = 2;
constexpr std::int16_t kBouncesBurstPart = 3;
constexpr std::int16_t kBouncesGlowPart = 4;
constexpr std::int16_t kHeldGroundBurst = 5;
constexpr std::int16_t kPlayedGroundBurst = 6;
constexpr std::int16_t kLastingGroundBurst = 7;
constexpr std::int16_t kGroundBurstFade = 8;
constexpr std::int16_t kFlashPart = 9;
constexpr std::int16_t kHeldGroundBurstFrames = 16;

// The floor bounces a star needs before it may burst (m) and its bounces in all (M).
struct BounceLimits {
    std::int16_t before;
    std::int16_t most;
    float groundBurst;
};
constexpr std::array<BounceLimits, kStoryDifficultyCount> kBounceLimits = {{
    {0, 1, 5.0f},
    {1, 2, 5.0f},
    {1, 3, 6.0f},
    {1, 4, 7.0f},
}};

void EnterBouncingStar(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == 0) {
        o.rotationZ = o.params[0];
        ArmOneHit(o);
        o.AttachRibbonTrail(kObjectStoryTrail, 40.0f, 60, 1, 2);
        HeadingVelocity(o);
    } else if (o.part == kBounceSparkPart || o.part == kFallingSparkPart) {
        o.rotationZ = DrawF(360);
        o.values[1] = DrawF(10) - 5.0f;
        SetScale(o,
                 o.part == kBounceSparkPart ? DrawF(50) * 0.01f + 0.5f : DrawF(75) * 0.01f + 1.0f);
    } else if (o.part >= kHeldGroundBurst && o.part <= kLastingGroundBurst) {
        ArmOneHit(o);
    }
}

void SpawnAt(Object& o, float x, float y, float p0, float p1, float p2) {
    Spawn(o, kObjectBouncingStar, x, y, o.facing, kStoryLayer, p0, p1, p2);
}

// A hit or the last graze: the burst, the flash and five sparks.
void BurstInTheAir(Object& o) {
    SpawnAt(o, o.x, o.y, 0.0f, 0.5f, kBouncesBurstPart);
    SpawnAt(o, o.x, o.y, 0.0f, 0.5f, kFlashPart);
    for (int i = 0; i < 5; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(10) + 10.0f;
        SpawnAt(o, o.x, o.y, heading, speed, kBounceSparkPart);
    }
    Die(o);
}

void BurstOnTheFloor(Object& o, float floor, const BounceLimits& limits) {
    o.Owner().PlayCharacterSound(kVoiceStoryBurst);
    ShakeCamera(10.0f);
    SpawnAt(o, o.x, floor, 0.0f, 0.0f, limits.groundBurst);
    SpawnAt(o, o.x, floor, 0.0f, 0.5f, kBouncesGlowPart);
    for (int i = 0; i < 7; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(10) + 15.0f;
        SpawnAt(o, o.x, o.y, heading, speed, kFallingSparkPart);
    }
    Die(o);
}

bool OffStageFar(const Object& o) {
    return o.x > 1580.0f || o.x < -300.0f || o.y > 1300.0f || o.y < -500.0f;
}

// Walls and ceiling turn it back while bounces remain; the floor bursts it once it has
// bounced enough, else throws it back up.
void FlyBouncing(Object& o) {
    if (OwnerHit(o)) {
        Die(o);
        return;
    }
    o.CheckGrazed(kGrazesAtMost);
    if (o.hitResult != kHitNone) {
        BurstInTheAir(o);
        return;
    }
    if (o.partTicks % 5 == 0) {
        const float heading = 150.0f - Atan2Deg(o.vy, o.vx) + DrawF(60);
        const float speed = DrawF(12) + 8.0f;
        SpawnAt(o, o.x, o.y, heading, speed, kBounceSparkPart);
    }
    const BounceLimits& limits = ByDifficulty(kBounceLimits);
    std::int16_t& bounces = o.counters[0];
    if (bounces < limits.most) {
        const float towardRight = o.facing * o.vx;
        if ((towardRight > 0.0f && o.x > 1280.0f) || (towardRight < 0.0f && o.x < 0.0f)) {
            o.vx = -o.vx;
            ++bounces;
        }
        if (o.vy > 0.0f && o.y > 900.0f) {
            o.vy = -o.vy;
            ++bounces;
        }
    }
    const float floor = FloorUnder(o);
    if (o.vy < 0.0f && o.y < floor) {
        if (bounces >= limits.before) {
            BurstOnTheFloor(o, floor, limits);
            return;
        }
        if (bounces < limits.most) {
            o.vy = -o.vy;
            ++bounces;
        }
    }
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    if (OffStageFar(o)) Die(o);
}

void FlySpark(Object& o, bool falling) {
    HeadingVelocity(o);
    o.params[1] = std::max(1.0f, o.params[1] * 0.95f);
    o.values[0] += 0.05f;
    o.vy = falling ? o.vy * 0.2f + o.values[0] : o.vy + o.values[0];
    o.rotationZ += o.values[1];
    ScaleUp(o, 0.01f);
    FadeOutDarkening(o, 8, 0x00FFFF00u);
}

void GrowAndFade(Object& o) {
    ScaleUp(o, o.params[1]);
    o.params[1] = std::max(0.05f, o.params[1] * 0.92f);
    FadeOutDarkening(o, 15, 0x00FFFF00u);
}

// The ground bursts: grazes and clashes re-arm them, their owner's hit disarms them.
void GroundBurst(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (OwnerHit(o)) o.hitsLeft = 0;
    if (o.part == kHeldGroundBurst) {
        if (o.partTicks >= kHeldGroundBurstFrames || o.hitsLeft == 0) o.counters[1] = 1;
        if (o.counters[1] == 1) {
            o.hitsLeft = 0;
            o.scaleX *= 0.95f;
            FadeOut(o, 10);
        }
    } else if (o.part == kLastingGroundBurst) {
        if (OwnerHit(o)) o.NextPart();
    } else if (o.part == kGroundBurstFade) {
        o.hitsLeft = 0;
        o.scaleX *= 0.92f;
        FadeOut(o, 15);
    }
}

void UpdateBouncingStar(Object& o) {
    if (o.part == 0) {
        FlyBouncing(o);
    } else if (o.part == kBounceSparkPart || o.part == kFallingSparkPart) {
        FlySpark(o, o.part == kFallingSparkPart);
    } else if (o.part == kBouncesBurstPart || o.part == kBouncesGlowPart) {
        GrowAndFade(o);
    } else if (o.part >= kHeldGroundBurst && o.part <= kGroundBurstFade) {
        GroundBurst(o);
    } else if (o.part == kFlashPart) {
        ScaleBy(o, 0.95f);
        FadeOut(o, 10);
    }
    if (o.alive <= 0) return;
    Move(o);
    StepAndRelease(o, kLastingGroundBurst);
}

constexpr QolbeyObject::Entry kStoryStarObjectEntries[] = {
    {kObjectStoryStar, kObjectStoryStar, EnterRingStar, UpdateRingStar},
    {kObjectBouncingStar, kObjectBouncingStar, EnterBouncingStar, UpdateBouncingStar},
};

}  // namespace story_star_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> StoryStarObjects() {
    return story_star_objects_local::kStoryStarObjectEntries;
}

}  // namespace qolbey
