// The screen gauge of a fighter module (1201): its frame (part 0), the bar (part 1) and a
// flash (part 2). It shows the owner's health, or while the first of its `downCounters` is 2
// the part of the break length (the third) that the second has not used.
#include <algorithm>
#include <cmath>

#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kGaugeFramePart = 0;
constexpr std::int16_t kBarPart = 1;
constexpr std::int16_t kFlashPart = 2;
constexpr std::int16_t kEndPart = 3;
constexpr float kBarWidth = 266.0f;
constexpr float kBarHeight = 8.0f;

// The share of health left; an owner without maximum health shows an empty bar.
float HealthShare(const CharacterEx& owner) {
    if (owner.maxHp == 0) return 0.0f;
    return static_cast<float>(owner.maxHp - owner.damageTaken) / static_cast<float>(owner.maxHp);
}

// The share of the break length not yet used; empty when there is no length.
float BreakShare(const CharacterEx& owner) {
    const std::int16_t length = owner.downCounters[2];  // the break's length
    if (length == 0) return 0.0f;
    return static_cast<float>(length - owner.downCounters[1]) / static_cast<float>(length);
}

bool InBreakMode(const CharacterObjectExBase& object) {
    return Owner(object).storyPhase() == kStoryPhaseBroken;
}

bool OwnerDown(const CharacterObjectExBase& object) {
    return Owner(object).hp <= 0;
}

void ShowFrame(CharacterObjectExBase& object, std::int16_t frame) {
    if (object.frame != frame) object.SetFrame(frame);
}

void SpawnFlash(CharacterObjectExBase& object) {
    Spawn(object, kObjectGauge, object.x, object.y, 1, 2, 0.0f, 0.0f, kFlashPart);
}

// The bar's width eases toward `width` a quarter of the way a frame, and lands on it once
// within one pixel.
void EaseBarTo(CharacterObjectExBase& object, float width) {
    float& shown = object.values[1];
    shown += (width - shown) * 0.25f;
    if (std::fabs(width - shown) <= 1.0f) shown = width;
}

void Pulse(CharacterObjectExBase& object, float speed) {
    UseTintMask(object);
    object.values[0] += speed;
    const auto level =
        static_cast<std::uint8_t>(TruncWide(64.0f - 64.0f * CosDeg(object.values[0])));
    SetTint(object, level, level, level);
}

// Low health makes the frame throb red.
void ThrobWhenLow(CharacterObjectExBase& object) {
    if (HealthShare(Owner(object)) <= 0.33f) {
        UseTintMask(object);
        const auto red =
            static_cast<std::uint8_t>(TruncWide(128.0f - 127.0f * CosDeg(object.values[0])));
        SetTint(object, red, 0, 0);
        object.values[0] += 8.0f;
    } else {
        object.colorMode = 0;
        object.values[0] = 0.0f;
    }
}

// Returns false when the update ends here.
bool UpdateGaugeFrame(CharacterObjectExBase& object) {
    if (object.counters[0] == 0) {
        ShowFrame(object, 0);
        ThrobWhenLow(object);
        if (InBreakMode(object)) {
            ShowFrame(object, 1);
            SpawnFlash(object);
            if (OwnerDown(object)) {
                Die(object);
            } else {
                object.values[0] = 0.0f;
                object.counters[0] = 1;
            }
            return false;
        }
        SetScale(object, 1.0f);
        return true;
    }
    ShowFrame(object, 1);
    object.colorMode = 0;
    if (!InBreakMode(object)) {
        object.values[0] = 0.0f;
        object.counters[0] = 0;
    }
    if (InBreakMode(object) && OwnerDown(object)) {
        SpawnFlash(object);
        Die(object);
        return false;
    }
    SetScale(object, 1.0f);
    return true;
}

bool UpdateBar(CharacterObjectExBase& object) {
    if (object.counters[0] == 0) {
        if (InBreakMode(object)) {
            if (OwnerDown(object)) {
                Die(object);
            } else {
                object.values[0] = 0.0f;
                object.counters[0] = 1;
            }
            return false;
        }
        EaseBarTo(object, std::clamp(kBarWidth * HealthShare(Owner(object)), 0.0f, kBarWidth));
        Pulse(object, 4.0f);
        return true;
    }
    if (InBreakMode(object) && OwnerDown(object)) {
        Die(object);
        return false;
    }
    if (!InBreakMode(object)) {
        object.counters[0] = 0;
        object.values[0] = 0.0f;
    }
    EaseBarTo(object, std::clamp(kBarWidth * BreakShare(Owner(object)), 0.0f, kBarWidth));
    Pulse(object, 32.0f);
    return true;
}

}  // namespace

namespace common_objects {

void EnterGauge(CharacterObjectExBase& object) {
    GotoStartPart(object);
    object.freezeExempt = 1;
    object.screenSpace = true;
    if (object.part == kGaugeFramePart) {
        Spawn(object, kObjectGauge, object.x, object.y, 1, 2, 0.0f, 0.0f, kBarPart);
    } else if (object.part == kFlashPart && object.characterFrame) {
        const FramePoint& pivot = object.characterFrame->framePoints[2];
        object.pivotX = static_cast<float>(pivot.x);
        object.pivotY = static_cast<float>(pivot.y);
    }
}

void UpdateGauge(CharacterObjectExBase& object) {
    bool goOn = true;
    if (object.part == kGaugeFramePart) {
        goOn = UpdateGaugeFrame(object);
    } else if (object.part == kBarPart) {
        goOn = UpdateBar(object);
    } else if (object.part == kFlashPart) {
        ScaleUp(object, 0.1f);
    }
    if (!goOn) return;
    StepOrDie(object);
    if (object.part == kBarPart) object.SetSpriteRect(0.0f, 0.0f, object.values[1], kBarHeight);
    if (PartJustBegun(object, kEndPart)) Die(object);
}

}  // namespace common_objects
