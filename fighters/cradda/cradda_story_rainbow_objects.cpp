// The objects of Cradda's final pattern: the rainbow rings 940 of the barrage 751 (rings 0,
// rings while her health is at most 60 % (4) and 30 % (5), their companions 1 and 2), and
// the rising rock 941 that the story program raises under the opponent: its warning (3), the
// rock (2) that rises to the floor line and bursts, and the debris (0, 1).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_rainbow_objects_local {

using namespace cradda;
using object_kit::DrawF;

// Two object kinds run from the table at the end, and the part number picks what an object does. A
// ring grows, receives its hit at full size, waits, and then shrinks and fades; its state sits in
// counters[0] and its age in counters[1]. The second kind works as a chain in which the warning
// creates the rock and the rock scatters debris, as new objects of the same kind with another
// part. The creator hands over angle, speed and part in params, so the enter function must run
// before the first update.
constexpr std::int16_t kRing = 0;
constexpr std::int16_t kCompanion = 1;
constexpr std::int16_t kCompanionGlow = 2;
constexpr std::int16_t kLowHealthRing = 4;
constexpr std::int16_t kLastRing = 5;
// Compared with the age in counters[1], which also counts the growth. Part 0 needs about 19
// updates from scale 0.1 to 2.0, so it waits armed for roughly 280.
constexpr std::int16_t kArmedFrames = 300;

enum RingState : std::int16_t { kGrowing = 0, kArmed = 1, kFading = 2 };

void SetHue(CraddaObject& o, float hue) {
    o.SetHueColor(static_cast<std::int32_t>(hue));
}

void EnterRainbow(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    if (o.part == kRing || o.part == kLastRing || o.part == kLowHealthRing) {
        object_kit::SetScale(o, 0.1f);
        PolarVelocity(o);
        // Drawn once so that both companions share one angle. Part 4 makes the draw too, without
        // using it; moving it into the test below would change how many random numbers that ring
        // takes.
        const float a = DrawF(360);
        if (o.part != kLowHealthRing) {
            for (const float part : {1.0f, 2.0f}) {
                const float params[4] = {a, 0.0f, part, o.params[3]};
                o.CreateObject(kObjectRainbowRing, o.x, o.y, o.facing, kLayerFront, params, 4);
            }
        }
        // The colour cycle goes on from the creator's.
        o.partTicks = static_cast<std::int32_t>(o.params[3]);
    } else if (o.part == kCompanion) {
        SetHue(o, o.params[3]);
    }
}

float RingTop(const CraddaObject& o) {
    if (o.part == kRing) return 2.0f;
    return o.part == kLowHealthRing ? 1.0f : 3.0f;
}

// True when the ring faded out.
bool RunRing(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    // The hue advances by 6 a tick and is not wrapped here: tick 60 passes 360.
    SetHue(o, static_cast<float>(o.partTicks) * 6.0f);
    // Age needs its own counter because partTicks starts at the creator's colour tick, not at
    // zero.
    ++o.counters[1];
    // No return here: the ring drops through to the fading code in the same update, whatever state
    // it was in.
    if (owner.IsInHitStun()) {
        o.counters[0] = kFading;
        o.hitsLeft = 0;
    }
    if (o.counters[0] == kGrowing) {
        const float step = o.part == kLastRing ? 0.5f : 0.1f;
        // Clamping to RingTop itself makes the comparison below exact, whatever rounding the steps
        // leave.
        object_kit::SetScale(o, std::min(o.scaleX + step, RingTop(o)));
        if (o.scaleX >= RingTop(o)) {
            o.hitsLeft = 1;
            o.counters[0] = kArmed;
        }
        return false;
    }
    if (o.counters[0] == kArmed) {
        if (o.part == kLastRing) o.CheckGrazed(0);
        if (o.hitResult == 0 && o.counters[1] < kArmedFrames && owner.displayNumber > 0) {
            return false;
        }
        // Falls through as well, so shrinking begins in the update that ends the wait.
        o.counters[0] = kFading;
        o.hitsLeft = 0;
    }
    o.params[1] *= 0.95f;
    object_kit::ScaleBy(o, 0.9f);
    PolarVelocity(o);
    // The fade waits until the ring is below half scale. At 0.9 an update that takes 14 updates
    // from 2.0, 7 from 1.0 and 18 from 3.0.
    return o.scaleX < 0.5f && object_kit::FadeOut(o, 15);
}

void UpdateRainbow(CraddaObject& o) {
    if (o.part == kCompanion || o.part == kCompanionGlow) {
        object_kit::ScaleBy(o, 0.95f);
        if (object_kit::FadeOut(o, 20)) return;
    } else if (RunRing(o)) {
        return;
    }
    MoveAndStep(o);
}

constexpr std::int16_t kDebrisFirst = 0;
constexpr std::int16_t kDebrisLast = 1;
constexpr std::int16_t kRock = 2;
constexpr std::int16_t kWarning = 3;
constexpr std::int32_t kRockBurstsAt = 60;
constexpr std::int32_t kWarningDebrisUntil = 60;
constexpr std::int32_t kWarningRockAt = 120;
constexpr float kRockDepth = -1380.0f;
constexpr int kSoundRockBursts = 41;
constexpr int kSoundRockRises = 22;

void EnterRisingRock(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part >= kDebrisFirst && o.part <= kDebrisLast) {
        o.scaleX = 0.75f + 0.01f * DrawF(125);
        o.scaleY = 0.75f + 0.01f * DrawF(125);
        RandomRotation(o);
        // The spin starts between about -5 and -2, so debris turns one way, and the update speeds
        // it up by 2 % a tick.
        o.values[0] = DrawF(3) - 5.0f;
        PolarVelocity(o);
    } else if (o.part == kRock) {
        o.hitsLeft = 1;
        o.scaleY = 10.0f;
    }
}

// One piece of debris: mostly the larger kind.
float DebrisKind() {
    return object_kit::Draw(100) > 5 ? 1.0f : 0.0f;
}

void Burst(CraddaObject& o) {
    ShakeCamera(10.0f);
    o.PlayCharacterSound(kSoundRockBursts);
    for (int i = 0; i < 30; ++i) {
        // The draws go into named locals to fix their order; as call arguments their order would
        // be unspecified and the random sequence could differ between builds.
        const float angle = -DrawF(180);
        const float speed = 0.1f * DrawF(60);
        const float kind = DebrisKind();
        // The pieces form a column: with the rock at y 0, piece 0 starts near -200 and piece 29
        // near 1250, just under the 1280 where debris is removed.
        const float y = o.y - 200.0f + 50.0f * static_cast<float>(i) + DrawF(30);
        const float x = o.x + 50.0f - DrawF(100);
        SpawnFrom(o, kObjectRisingRock, x, y, o.facing, angle, speed, kind);
    }
    object_kit::Die(o);
}

// True when the rock burst: at its tick 60, with its owner hit or the countdown run out.
bool RunRock(CraddaObject& o) {
    // The speed is 15 % of the distance left to y 0, so the rock eases onto the line: from -1380
    // it starts at 207 a frame and slows steadily.
    o.vy = -0.15f * o.y;
    o.CheckGrazed(0);
    const Cradda& owner = o.Owner();
    if (o.partTicks < kRockBurstsAt && !owner.IsInHitStun() && owner.displayNumber >= 1) {
        return false;
    }
    Burst(o);
    return true;
}

// True when the warning ended: a spray of debris for a second, then the rock from far below.
bool RunWarning(CraddaObject& o) {
    if (o.Owner().IsInHitStun()) {
        object_kit::Die(o);
        return true;
    }
    // Testing the tick first means no random number is drawn after tick 60. At 16 in 100, about
    // ten pieces appear.
    if (o.partTicks <= kWarningDebrisUntil && object_kit::Draw(100) < 16) {
        const float angle = DrawF(10) - 95.0f;
        const float speed = DrawF(2);
        const float kind = DebrisKind();
        SpawnFrom(o, kObjectRisingRock, o.x, o.y, o.facing, angle, speed, kind);
    }
    if (o.partTicks < kWarningRockAt) return false;
    o.PlayCharacterSound(kSoundRockRises);
    const float angle = DrawF(10) - 95.0f;
    // Speed 0 is enough, since RunRock sets vy from the height in each update.
    SpawnFrom(o, kObjectRisingRock, o.x, kRockDepth, o.facing, angle, 0.0f, kRock);
    object_kit::Die(o);
    return true;
}

void UpdateRisingRock(CraddaObject& o) {
    if (o.part == kRock) {
        if (RunRock(o)) return;
    } else if (o.part == kWarning) {
        if (RunWarning(o)) return;
    } else {
        o.values[0] *= 1.02f;
        o.rotationZ += o.values[0];
        // Debris accelerates upwards, which is why it is removed above the stage and not at the
        // floor.
        o.vy += 0.5f;
        if (o.y > 1280.0f) {
            object_kit::Die(o);
            return;
        }
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kStoryRainbowEntries[] = {
    {kObjectRainbowRing, kObjectRainbowRing, EnterRainbow, UpdateRainbow},
    {kObjectRisingRock, kObjectRisingRock, EnterRisingRock, UpdateRisingRock},
};

}  // namespace cradda_story_rainbow_objects_local
using namespace cradda_story_rainbow_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StoryRainbowObjects() {
    return kStoryRainbowEntries;
}

}  // namespace cradda
