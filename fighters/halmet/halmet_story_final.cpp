// The story opponent's final form: the leap to the middle 730, the form 731 that declares
// and hovers there with its aura, and the barrage of spirit rings 920 that close in on
// points of the stage while it hovers (its sparkles, glow, flash and pulses are 922).
#include <algorithm>
#include <array>

#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

// Drives the story fighter's last pattern and the objects that go with it. The leap carries the
// fighter to the middle and switches to the form, which passes through an opening and a hold
// before it hovers in part 2. RunStoryBarrage does nothing until that part, then spawns rings of
// spirits on a timer kept on the fighter. The aura, pulse and glow watch the owner's action and
// die when the form ends, while the spirits break off when the owner is down.
constexpr float kStageMiddle = 640.0f;
// Both the flight's length and the divisor of its speed, so the leap still arrives at the middle
// if this changes.
constexpr std::int16_t kLeapFrames = 60;
constexpr int kOwnSoundForm = 17;
constexpr int kOwnSoundGlow = 18;
constexpr int kOwnSoundStoryRing = 13;
constexpr std::int32_t kFormHoldsUntil = 120;
constexpr float kMostSway = 60.0f;
// The barrage: rings a series by difficulty, 30 frames apart, and the pause after it.
constexpr std::array<std::int32_t, kStoryDifficultyCount> kRingsASeries = {1, 3, 4, 6};
constexpr std::int32_t kRingEvery = 30;
constexpr std::int32_t kSeriesPause = 180;
constexpr int kSpiritsARing = 12;

// 922's parts.
constexpr std::int16_t kFormAura = 0;
constexpr std::int16_t kFormPulse = 1;
constexpr std::int16_t kFormGlow = 2;
constexpr std::int16_t kFormSparkle = 3;
constexpr std::int16_t kFormFlash = 4;

// The height 731 began at, and how far it sways about it.
float& HoverHeight(Halmet& t) {
    return t.actionValues[1];
}
float& Sway(Halmet& t) {
    return t.actionValues[2];
}

void EnterLeap(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionValues[0] = 0.0f;
}

// From part 1 the leap falls for 60 frames onto the middle, then the form begins.
void UpdateLeap(Halmet& t) {
    if (t.part >= 1) {
        t.vy -= t.gravity;
        if (++t.actionCounters[0] >= kLeapFrames) {
            t.StopMotion();
            t.SetAction(kFinalForm);
            return;
        }
    }
    if (StepEndsIn(t, kStoryStance)) return;
    if (PartStarted(t, 1)) {
        t.facing = -1;
        // The speed is relative to the facing, which was just set to -1, hence the minus sign:
        // from x 400 it is -4, which moves the fighter 4 to the right each frame and covers the
        // 240 in 60 frames.
        t.vx = -(kStageMiddle - t.x) / kLeapFrames;
        t.vy = 18.5f;
        t.gravity = 0.5f;
    }
}

void EnterForm(Halmet& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionValues[0] = 0.0f;
    t.actionCounters[0] = 0;
    // Taken once on entry, so the sway in part 2 is measured from a fixed height and does not
    // drift.
    HoverHeight(t) = t.y;
    Sway(t) = 0.0f;
}

void UpdateForm(Halmet& t) {
    // Pinned every frame, which absorbs any offset the leap leaves.
    t.x = kStageMiddle;
    if (t.part == 0 && t.frame <= 2 && t.partTicks % 5 == 0) {
        const float a = Roll(360);
        const float r = Roll(250) + 50.0f;
        Spawn(t, kObjectFinalForm, t.x, t.y, kLayerBack, {a, r, 1.0f * kFormSparkle});
    }
    if (t.part == 1 && t.partTicks >= kFormHoldsUntil) t.NextPart();
    if (t.part == 2) {
        // One sway lasts 120 frames. Its reach starts at 0, so the hover begins without a jump,
        // and grows by 0.1 a frame until it stays at 60 after 600 frames.
        t.y = HoverHeight(t) + SinDeg(static_cast<float>(t.partTicks) * 3.0f) * Sway(t);
        Sway(t) = std::min(kMostSway, Sway(t) + 0.1f);
    }
    if (StepEndsIn(t, kStoryStance)) return;
    if (PartStarted(t, 1)) {
        // Declared once a card: after a hit the form is taken again without restoring the
        // health the hit took.
        if (!t.cardDeclared) DeclareStoryPattern(t, kSpellBackdrop.picture);
        Spawn(t, kObjectFinalForm, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 1.0f * kFormFlash});
        Spawn(t, kObjectFinalForm, t.x, t.y, kLayerBack, {0.0f, 0.0f, 1.0f * kFormAura});
        t.PlayCharacterSound(kOwnSoundForm);
    }
    if (FrameStarted(t, 0, 2)) {
        Spawn(t, kObjectFinalForm, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 1.0f * kFormGlow});
        t.PlayCharacterSound(kOwnSoundGlow);
    }
}

void BarrageRing(Halmet& t) {
    const float x = Roll(800) + 240.0f;
    const float y = Roll(400) + 100.0f;
    const float r = Roll(100) + 650.0f;
    // The twelve spirits are spawned on the centre itself, 30 degrees apart by parameter;
    // EnterBarrageSpirit keeps that point and moves each one out to the radius.
    for (int i = 0; i < kSpiritsARing; ++i) {
        Spawn(t, kObjectBarrageSpirit, x, y, kLayerFront, {30.0f * static_cast<float>(i), r, 0.0f});
    }
    t.PlayCharacterSound(kOwnSoundStoryRing);
}

// 920.
using Object = HalmetObject;
using namespace object_kit;

constexpr float kSmallestCircle = 100.0f;

// values[0] and values[1] hold the fixed centre, parameter 0 the angle and parameter 1 the radius.
// The position is rebuilt from these each time, so changing x or y directly has no lasting effect
// while the spirit circles.
void PlaceOnCircle(Object& o) {
    o.x = o.values[0] + o.facing * CosDeg(-o.Param(0)) * o.Param(1);
    o.y = o.values[1] + SinDeg(-o.Param(0)) * o.Param(1);
}

void EnterBarrageSpirit(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 0) {
        o.values[0] = o.x;
        o.values[1] = o.y;
        PlaceOnCircle(o);
        SetAlpha(o, 0);
    }
}

void CloseIn(Object& o) {
    PlaceOnCircle(o);
    // Shrinks after placing, so the first frame stands at the full radius. The fade-in and the 120
    // ticks of part 1 take off roughly 550, which brings a ring of 650 close to the lower limit.
    o.params[1] = std::max(kSmallestCircle, o.Param(1) - 3.0f);
    o.params[0] += 4.0f;
}

bool OwnerFellStops(Object& o) {
    if (!OwnerIsDown(o)) return false;
    // Moving to part 2 before returning true matters to UpdateBarrageSpirit: its first two
    // branches then fail and the third starts the fade in the same frame.
    o.GotoPart(2);
    o.vx = 0.0f;
    o.vy = 0.0f;
    return true;
}

void UpdateBarrageSpirit(Object& o) {
    if (o.part == 0 && !OwnerFellStops(o)) {
        CloseIn(o);
        // Starting from 0, the 63rd step finds 248, and since 252 is above 251 it snaps to 255.
        // Only then does the spirit get its hit and go on to part 1.
        if (Alpha(o) + 4 > 251) {
            SetAlpha(o, 255);
            o.hitsLeft = 1;
            o.NextPart();
        } else {
            SetAlpha(o, Alpha(o) + 4);
        }
    } else if (o.part == 1 && !OwnerFellStops(o)) {
        if (o.partTicks % 10 == 0) {
            const float heading = DrawF(360);
            const float speed = DrawF(50) * 0.1f + 5.0f;
            Spawn(o, kObjectButterfly, o.x, o.y, o.facing, kLayerFront, heading, speed, 4.0f);
        }
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        CloseIn(o);
        if (o.partTicks >= 120) o.NextPart();
    } else if (o.part == 2) {
        ScaleBy(o, 0.99f);
        if (FadeOut(o, 10)) return;
    }
    StepOrDie(o);
}

// 922.
bool OwnerInForm(const Object& o) {
    return o.Owner().action == kFinalForm;
}

void EnterFinalForm(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    switch (o.part) {
        case kFormAura:
            SetScale(o, 0.05f);
            o.pivotX = 0.0f;
            o.pivotY = 100.0f;
            o.values[0] = 1.0f;
            o.values[1] = 1.0f;
            break;
        case kFormPulse:
            o.values[0] = 0.4f;
            o.pivotX = 0.0f;
            o.pivotY = 100.0f;
            break;
        case kFormSparkle:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case kFormFlash:
            o.values[0] = 0.6f;
            o.rotationZ = DrawF(360);
            break;
        default:
            break;
    }
}

void StandStoryObjectAtOwner(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y;
}

// Opens upright first, then wide; every 120 frames it pulses.
bool FormAura(Object& o) {
    if (!OwnerInForm(o)) {
        Die(o);
        return false;
    }
    StandStoryObjectAtOwner(o);
    if (o.counters[0] == 0) {
        // The two values are the width and height still to open, each running from 1 to 0. The
        // height starts at once and is forced complete at tick 20; the width stays at 0.05 until
        // tick 30, then closes a tenth of the rest each frame.
        o.scaleX = (1.0f - o.values[1]) * 0.95f + 0.05f;
        o.scaleY = (1.0f - o.values[0]) * 0.95f + 0.05f;
        if (o.values[0] > 0.0f) o.values[0] *= 0.9f;
        if (o.partTicks >= 20) o.values[0] = 0.0f;
        if (o.partTicks >= 30 && o.values[1] > 0.0f) o.values[1] *= 0.9f;
    }
    // True at ticks 60, 180, 300 and so on. The first time also ends the widening, so the aura is
    // at full size from the next frame.
    if (o.partTicks % 120 == 60) {
        o.values[1] = 0.0f;
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kFormPulse);
    }
    return true;
}

bool FormPulse(Object& o) {
    if (!OwnerInForm(o)) {
        Die(o);
        return false;
    }
    StandStoryObjectAtOwner(o);
    ScaleUp(o, o.values[0]);
    o.values[0] *= 0.95f;
    // From 255, 42 steps of 6 leave 3, which ends the pulse before the value can go below zero.
    SetAlpha(o, Alpha(o) - 6);
    if (Alpha(o) > 5) return true;
    Die(o);
    return false;
}

// The sparkle closes on a point 100 above the owner's feet.
bool FormSparkle(Object& o) {
    const CharacterEx& owner = o.Owner();
    o.x = owner.x + o.facing * CosDeg(-o.Param(0)) * o.Param(1);
    o.y = owner.y + 100.0f + SinDeg(-o.Param(0)) * o.Param(1);
    o.params[1] *= 0.97f;
    ScaleBy(o, 0.99f);
    // The fade is not called before tick 20; after that, a finished fade turns the result false so
    // the caller stops.
    return o.partTicks < 20 || !FadeOut(o, 10);
}

bool FormFlash(Object& o) {
    ScaleUp(o, o.values[0]);
    o.values[0] *= 0.95f;
    return o.partTicks < 20 || !FadeOut(o, 10);
}

void UpdateFinalForm(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kFormAura:
            goesOn = FormAura(o);
            break;
        case kFormPulse:
            goesOn = FormPulse(o);
            break;
        case kFormGlow:
            // Besides the form itself, the glow needs the owner in part 0, so it goes as soon as
            // the hold begins.
            goesOn = OwnerInForm(o) && o.Owner().part == 0;
            if (goesOn) {
                ScaleUp(o, 0.01f);
            } else {
                Die(o);
            }
            break;
        case kFormSparkle:
            goesOn = FormSparkle(o);
            break;
        default:
            goesOn = FormFlash(o);
            break;
    }
    // False means the object has already been ended this frame, so it must not be stepped again.
    if (goesOn) StepOrDie(o);
}

constexpr Halmet::Entry kHalmetStoryFinalActions[] = {
    {kLeapToMiddle, kLeapToMiddle, EnterLeap, UpdateLeap},
    {kFinalForm, kFinalForm, EnterForm, UpdateForm},
};

constexpr HalmetObject::Entry kHalmetStoryFinalObjects[] = {
    {kObjectBarrageSpirit, kObjectBarrageSpirit, EnterBarrageSpirit, UpdateBarrageSpirit},
    {kObjectFinalForm, kObjectFinalForm, EnterFinalForm, UpdateFinalForm},
};

}  // namespace

namespace halmet {

void RunStoryBarrage(Halmet& t) {
    if (t.action != kFinalForm || t.part != 2) return;
    // The timer runs on below zero and acts at multiples of 30. With three rings a series they
    // come at 0, -30 and -60; at -90 the count is full, so it is cleared and the timer set to 180.
    // The next series therefore starts 210 frames after the last ring.
    if (--t.storyStepTimer > 0) return;
    if (t.storyStepTimer % kRingEvery != 0) return;
    if (t.storyBurstCount < ByDifficulty(kRingsASeries)) {
        BarrageRing(t);
        ++t.storyBurstCount;
    } else {
        t.storyBurstCount = 0;
        t.storyStepTimer = kSeriesPause;
    }
}

std::span<const Halmet::Entry> StoryFinalActions() {
    return kHalmetStoryFinalActions;
}

std::span<const HalmetObject::Entry> StoryFinalObjects() {
    return kHalmetStoryFinalObjects;
}

}  // namespace halmet
