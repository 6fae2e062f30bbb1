// Objects of the fighter's status step: the glow of the weather heal with its sparkles
// (1110) and the sparkle of the lock timer (1260).
#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kGlowPart = 0;
constexpr std::int16_t kSparklePart = 1;

// values[1] is both the phase and the pulse angle: 0 means still fading in. From alpha 0, twelve
// updates reach 240, and the thirteenth starts the pulse at 1. Steps of 2 then keep it odd, so it
// never returns to 0 and the fade-in cannot restart.
void UpdateGlowingHeal(CharacterObjectExBase& object) {
    float& pulse = object.values[1];
    if (pulse == 0.0f) {
        if (Alpha(object) > 235) {
            SetAlpha(object, 255);
            pulse = 1.0f;
        } else {
            SetAlpha(object, Alpha(object) + 20);
        }
    }
    // Once faded in it pulses between alpha 129 and 255.
    if (pulse != 0.0f) {
        SetAlpha(object, 192 + TruncWide(63.0f * CosDeg(pulse)));
        pulse += 2.0f;
    }
    const CharacterEx& owner = Owner(object);
    // The glow follows the owner along the ground only while the heal runs. When it stops,
    // counters[0] sends UpdateHealGlow to its fade-out branch from the next update on.
    if (owner.weatherHealActive != 0) {
        object.x = owner.x;
        object.y = 0.0f;
    } else {
        object.counters[0] = 1;
    }
    if (object.partTicks % 20 == 0) {
        const float r1 = DrawF(200);
        const float r2 = DrawF(200);
        Spawn(object, kObjectHealGlow, object.x + 100.0f - r2, object.y + 150.0f + r1,
              object.facing, 1, 0.0f, 0.0f, kSparklePart);
    }
}

}  // namespace

namespace common_objects {

void EnterHealGlow(CharacterObjectExBase& object) {
    // The start part has to be set first, since the branches below choose their setup by
    // object.part.
    GotoStartPart(object);
    if (object.part == kGlowPart) {
        SetAlpha(object, 0);
        object.counters[0] = 0;
    } else if (object.part == kSparklePart) {
        SetAlpha(object, 0);
        object.values[0] = DrawF(30) * 0.1f - 1.5f;
        object.scaleX = DrawF(10) * 0.1f + 0.5f;
        object.scaleY = DrawF(10) * 0.1f + 0.5f;
    }
}

void UpdateHealGlow(CharacterObjectExBase& object) {
    if (object.part == kGlowPart) {
        if (object.counters[0] == 0) {
            UpdateGlowingHeal(object);
        } else {
            object.scaleX *= 0.98f;
            // Once the fade reports its end the update stops here, before StepOrDie can touch the
            // object again.
            if (FadeOut(object, 10)) return;
        }
    } else if (object.part == kSparklePart) {
        object.rotationZ += object.values[0];
        // The speed drops before Move applies it, so each update already travels with the reduced
        // value.
        object.vy -= 0.1f;
        ScaleBy(object, 0.98f);
        if (object.counters[0] == 0) {
            FadeIn(object, 20);
        } else if (FadeOut(object, 8)) {
            return;
        }
        Move(object);
    }
    StepOrDie(object);
}

void EnterLockSparkle(CharacterObjectExBase& object) {
    SetAlpha(object, 0);
    SetScale(object, 0.75f + DrawF(50) * 0.01f);
    object.rotationY = DrawF(360);
    object.freezeExempt = 1;
}

// Turns, grows and fades in place: neither Move nor StepOrDie is called here, so position and
// animation are left alone.
void UpdateLockSparkle(CharacterObjectExBase& object) {
    object.rotationY += 4.0f;
    ScaleUp(object, 0.01f);
    if (object.counters[0] == 0) {
        FadeIn(object, 10);
    } else {
        FadeOut(object, 10);
    }
}

}  // namespace common_objects
