// The two-digit screen counter of a fighter module (1203) showing the owner's
// `displayNumber`: its frame (part 0), the tens digit (parts 1 and 2, transparent in 2), the
// units digit (parts 3 and 4, moved to the middle in 4) and two fade-outs (parts 5 and 6).
#include "battle/battle_hud.h"
#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kFramePart = 0;
constexpr std::int16_t kTensPart = 1;
constexpr std::int16_t kTensHiddenPart = 2;
constexpr std::int16_t kUnitsPart = 3;
// Parts 0 to 4 must stay numbered below the two fade-outs, because UpdateCounter picks out the
// live counter with a single "up to this part" comparison.
constexpr std::int16_t kUnitsCentredPart = 4;
constexpr std::int16_t kFadePart = 5;
constexpr std::int16_t kCounterBurstPart = 6;
constexpr float kCentreShift = 17.0f;

bool HudSlidOut() {
    const IBattleHud* hud = GetBattleHud();
    // Without a HUD the answer is false, so the counter stays up.
    return hud && hud->IsSlidOut();
}

std::int16_t Tens(std::int16_t n) {
    // 47 gives 4. The result is a single digit only below 100; 100 would ask for frame 10.
    return static_cast<std::int16_t>(n / 10);
}

std::int16_t Units(std::int16_t n) {
    // 47 gives 7. The remainder of a negative number is zero or negative in C++, so callers check
    // the sign before using it as a frame.
    return static_cast<std::int16_t>(n % 10);
}

void UpdateFrame(CharacterObjectExBase& object, std::int16_t n) {
    if (object.counters[0] != 0) return;
    if (n < 0) {
        Die(object);
        return;
    }
    if (n <= 9) {
        // A single digit left: the frame throbs red, faster from 5 down.
        UseTintMask(object);
        // Swings between 1 at 0 degrees and 255 at 180. At 8 degrees a tick one throb takes 45
        // ticks; at 16, from 5 down, half that.
        const auto red =
            static_cast<std::uint8_t>(TruncWide(128.0f - 127.0f * CosDeg(object.values[0])));
        SetTint(object, red, 0, 0);
        object.values[0] += 8.0f;
        if (n <= 5) object.values[0] += 8.0f;
    } else {
        object.colorMode = 0;
        // Resetting the angle makes the next throb begin at its darkest point.
        object.values[0] = 0.0f;
    }
    SetScale(object, 1.0f);
}

}  // namespace

namespace common_objects {

void EnterCounter(CharacterObjectExBase& object) {
    GotoStartPart(object);
    object.freezeExempt = 1;
    object.screenSpace = true;
    const CharacterEx& owner = Owner(object);
    // Leaving before the spawns below means a defeated owner's frame creates no digits.
    if (owner.hp <= 0) {
        Die(object);
        return;
    }
    const std::int16_t n = owner.displayNumber;
    // The set-up switches at 10, where the per-frame program switches at 9.
    if (object.part == kFramePart) {
        // The frame creates both digits as objects of the same action; each runs through this
        // set-up again and takes its own branch by the part given last.
        Spawn(object, kObjectCounter, object.x, object.y + 10.0f, 1, 3, 0.0f, 0.0f, kTensPart);
        Spawn(object, kObjectCounter, object.x, object.y + 10.0f, 1, 3, 0.0f, 0.0f, kUnitsPart);
    } else if (object.part == kTensPart) {
        if (n <= 10) object.GotoPart(kTensHiddenPart);
        if (n >= 0) object.SetFrame(Tens(n));
    } else if (object.part == kUnitsPart) {
        if (n <= 10) {
            object.GotoPart(kUnitsCentredPart);
            // The shift goes with the change of part, so it is applied once; the centred part
            // never shifts again.
            object.x -= kCentreShift;
        }
        if (n >= 0) object.SetFrame(Units(n));
    } else if (object.part == kCounterBurstPart) {
        SetScale(object, 0.5f);
        // The growth per tick, which must be set here because the common clearing leaves it at 0.
        // UpdateCounter shrinks it by 8% a tick: 0.25, 0.23, 0.2116.
        object.values[0] = 0.25f;
    }
}

void UpdateCounter(CharacterObjectExBase& object) {
    const std::int16_t n = Owner(object).displayNumber;
    // The two fade-outs are exempt and play to their end even when the HUD is away.
    if (object.part <= kUnitsCentredPart && HudSlidOut()) {
        Die(object);
        return;
    }
    switch (object.part) {
        case kFramePart:
            UpdateFrame(object, n);
            break;
        case kTensPart:
            if (n <= 9) {
                object.GotoPart(kTensHiddenPart);
                SetAlpha(object, 0);
            }
            if (n >= 0) object.SetFrame(Tens(n));
            break;
        case kTensHiddenPart:
            if (n <= 9) SetAlpha(object, 0);
            if (n >= 0) object.SetFrame(Tens(n));
            break;
        case kUnitsPart:
            // If the number drops from 12 straight to -1, this tick only centres the digit and
            // keeps its old frame; the centred case removes it in the next tick.
            if (n <= 9) {
                object.GotoPart(kUnitsCentredPart);
                object.x -= kCentreShift;
            }
            if (n >= 0) object.SetFrame(Units(n));
            break;
        case kUnitsCentredPart:
            if (n < 0) {
                Die(object);
                return;
            }
            object.SetFrame(Units(n));
            break;
        case kFadePart:
            // FadeOut is not called at all before tick 120, so until then the part just animates.
            // When the fade reports its end, the return skips the animation step.
            if (object.partTicks >= 120 && FadeOut(object, 5)) return;
            StepOrDie(object);
            break;
        case kCounterBurstPart:
            ScaleUp(object, object.values[0]);
            object.values[0] *= 0.92f;
            FadeOut(object, 10);
            break;
        default:
            break;
    }
}

}  // namespace common_objects
