/*
 * Works the steps that the object programs run once on entry or once a frame. Those that can
 * remove the object report it, true from the checks and the tinted fades, false from the polar
 * spread, and the caller must then return without moving or stepping it. Entry steps leave values
 * for the frame steps: the spark's spin in values[0], the spread's heading and speed in param[0]
 * and param[1].
 */
#include "fighters/jaspet/jaspet_object_steps.h"

#include "fighters/jaspet/jaspet_ids.h"

namespace jaspet {

namespace {

constexpr std::uint32_t kRedBlue = 0x00FF00FFu;
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

}  // namespace

bool ErasedOrOwnerHit(JaspetObject& o, std::int32_t effectsA, std::int32_t effectsB) {
    if (o.hitResult == kLostClash || o.CheckOwnerHit(0, effectsA, effectsB)) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

bool Erased(JaspetObject& o) {
    if (o.hitResult != kLostClash) return false;
    object_kit::Die(o);
    return true;
}

void Spark(JaspetObject& o, std::int16_t id, int colour, float x, float y, float direction,
           float speed) {
    // The colour picks the part: colour 3 starts in part 7 + 3 = 10.
    object_kit::SpawnChild(o, id, x, y, o.facing, kLayerFront, direction, speed,
                           static_cast<float>(kFirstSparkPart + colour));
}

void EnterSpark(JaspetObject& o) {
    using object_kit::DrawF;
    o.rotationZ = DrawF(359);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    object_kit::SetScale(o, 1.0f + DrawF(20) * 0.1f);
    o.values[0] = 10.0f - DrawF(20);
}

void UpdateSpark(JaspetObject& o) {
    o.rotationZ += o.values[0];
    object_kit::ScaleBy(o, 0.99f);
    o.vy -= 0.05f;
    object_kit::Move(o);
    // From here both scalings apply, 0.99 times 0.95, so the spark shrinks about 6% a frame
    // instead of 1%.
    if (o.partTicks > 5) {
        object_kit::ScaleBy(o, 0.95f);
        if (object_kit::FadeOut(o, 20)) return;
    }
    object_kit::StepOrDie(o);
}

void ProjectileBurst(JaspetObject& o) {
    constexpr int kBurstSparks = 6;
    for (int i = 0; i < kBurstSparks; ++i) {
        const float direction = object_kit::DrawF(360);
        // The part doubles as the colour, so this needs an object in parts 0-6. Passing its own
        // action keeps the sparks in the same object family.
        Spark(o, o.action, o.part, o.x, o.y, direction, 3.0f + object_kit::DrawF(70) * 0.1f);
    }
    object_kit::Die(o);
}

void FadeSoftly(JaspetObject& o, std::int32_t step, std::uint32_t channels) {
    // At step 10 an alpha of 25 falls to 15, then to 5, and stays there.
    if (object_kit::Alpha(o) > step - 1) object_kit::FadeOutDarkening(o, step, channels);
}

void EnterPolarSpread(JaspetObject& o, float rotation) {
    o.SetHueColor(0);
    o.SetPolarFromEllipse(o.params[0], o.params[1], rotation, 1.0f, 0.25f);
    // Overwrites the ellipse angle and radius with the polar result, which PolarSpread reads as
    // heading and speed, so this must run once, before it.
    o.params[0] = o.polarAngle;
    o.params[1] = o.polarLength;
}

bool PolarSpread(JaspetObject& o, const SpreadRow& row) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= row.factor;
    o.SetHueColor(o.counters[0]);
    o.counters[0] = static_cast<std::int16_t>(o.counters[0] + 5);
    // Tests the speed already reduced for the next frame; this frame still moves at the old one.
    if (o.params[1] > row.threshold) {
        object_kit::ScaleUp(o, row.growth);
    } else {
        object_kit::ScaleBy(o, row.shrink);
        if (object_kit::FadeOut(o, 10)) return false;
    }
    object_kit::Move(o);
    return true;
}

void RideOwnerAsSurge(JaspetObject& o) {
    RideOwnerAsSurge(o, o.part == 0);
}

void RideOwnerAsSurge(JaspetObject& o, bool fountain) {
    o.x = o.Owner().x;
    o.y = o.Owner().y;
    if (fountain) {
        const float direction = object_kit::DrawF(360);
        const float speed = 10.0f + object_kit::DrawF(4);
        const float x = o.x + o.facing * (120.0f + object_kit::DrawF(40) - 20.0f);
        const float y = o.y + 130.0f + object_kit::DrawF(40) - 20.0f;
        const int colour = static_cast<int>(o.values[0]);
        Spark(o, kObjectShot, colour, x, y, direction, speed);
        // Wraps after the last colour: 6 + 1 = 7 gives 0 again.
        o.values[0] = static_cast<float>((colour + 1) % kShotColours);
    } else {
        o.counters[0] = static_cast<std::int16_t>(o.counters[0] + 20);
        o.SetHueColor(o.counters[0]);
    }
}

bool FadeRedBlue(JaspetObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kRedBlue);
}

bool FadeRedGreen(JaspetObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kRedGreen);
}

}  // namespace jaspet
