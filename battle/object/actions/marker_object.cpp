// The marker above a fighter (1202), driven by the owner's `moduleCounter`: 1 shows part 1,
// 3 or more part 2, 2 part 3 (scaled by the break progress); 0 makes it vanish. Its shadow
// (parts 4 to 6) copies it.
#include <algorithm>

#include "battle/character/character_ex.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kRunningPart = 1;
constexpr std::int16_t kMarkedPart = 2;
constexpr std::int16_t kBrokenPart = 3;
constexpr std::int16_t kShadowOffset = 3;  // shadow part = marker part + 3

// The owner's second break counter over the third (the break length); 0 without a length.
float BreakProgress(const CharacterEx& owner) {
    if (owner.downCounters[2] == 0) return 0.0f;
    return static_cast<float>(owner.downCounters[1]) / static_cast<float>(owner.downCounters[2]);
}

void FollowAbove(CharacterObjectExBase& object) {
    const CharacterEx& owner = Owner(object);
    // Kept within 0 to 1280 across and no lower than 100, so an owner at y -50 still has the
    // marker at 100 instead of 50.
    object.x = std::clamp(owner.x, 0.0f, 1280.0f);
    object.y = std::max(owner.y + 100.0f, 100.0f);
}

// Spins, grows and fades out; true when it died.
bool Vanish(CharacterObjectExBase& object) {
    object.rotationZ += 4.0f;
    object.scaleX += 0.1f;
    object.scaleY += 0.1f;
    // From full alpha 17 calls bring it to 0 and the eighteenth ends the object.
    return FadeOut(object, 15);
}

void SwitchTo(CharacterObjectExBase& object, std::int16_t part) {
    // The new part starts unseen and has to raise the alpha itself: parts 1 and 2 in steps, part 3
    // straight to 255.
    SetAlpha(object, 0);
    object.GotoPart(part);
}

void ShrinkToOne(CharacterObjectExBase& object) {
    object.scaleX = std::max(object.scaleX - 0.05f, 1.0f);
    object.scaleY = object.scaleX;
}

// Each returns false when the update ends without a step.
bool UpdateRunning(CharacterObjectExBase& object, std::int16_t m) {
    object.rotationZ += 1.0f;
    object.values[0] += 1.0f;
    // The wobble uses the previous frame's amplitude.
    object.rotationX = object.values[1] * CosDeg(object.values[0]);
    object.rotationY = object.values[1] * SinDeg(object.values[0]);
    // Half the phase drives the amplitude: 30 at phase 0, nothing at 180, -30 at 360, so the tilt
    // swells and dies away more slowly than it turns.
    object.values[1] = 30.0f * CosDeg(object.values[0] * 0.5f);
    // `counters`[0] is 0 while the marker follows its owner and 1 once it vanishes; from then on
    // `m` has no effect, so a vanishing marker cannot come back.
    if (object.counters[0] == 0) {
        FollowAbove(object);
        if (m >= 3) {
            ScaleUp(object, -0.05f);
            if (Alpha(object) < 25) {
                SetScale(object, 1.5f);
                SwitchTo(object, kBrokenPart);
                return false;
            }
            SetAlpha(object, Alpha(object) - 25);
        } else if (m == 2) {
            // Part 3 does not write these two, so a tilt left here would stay on it.
            object.rotationX = 0.0f;
            object.rotationY = 0.0f;
            SwitchTo(object, kBrokenPart);
            return false;
        } else if (m == 1) {
            SetScale(object, 1.0f);
            // The jump to 255 keeps the sum from passing the byte that SetAlpha stores; from 0 the
            // climb takes 26 frames.
            SetAlpha(object, Alpha(object) >= 245 ? 255 : Alpha(object) + 10);
        } else if (m == 0) {
            object.counters[0] = 1;
        }
    }
    // Runs in the same frame in which `m` is found at 0. A death returns false so that StepOrDie
    // cannot lower `alive` a second time.
    if (object.counters[0] == 1 && Vanish(object)) return false;
    return true;
}

bool UpdateMarked(CharacterObjectExBase& object, std::int16_t m) {
    object.rotationZ += 2.0f;
    object.rotationX = 0.0f;
    object.rotationY = 0.0f;
    if (object.counters[0] == 0) {
        FollowAbove(object);
        if (m == 1) {
            ShrinkToOne(object);
            if (Alpha(object) < 25) {
                SetScale(object, 1.0f);
                // Part 1 uses the amplitude before computing the next one, so zeroes here let the
                // wobble begin upright.
                object.values[0] = 0.0f;
                object.values[1] = 0.0f;
                SwitchTo(object, kRunningPart);
                return false;
            }
            SetAlpha(object, Alpha(object) - 25);
        } else if (m == 2) {
            SwitchTo(object, kBrokenPart);
            return false;
        } else if (m >= 3) {
            ShrinkToOne(object);
            SetAlpha(object, Alpha(object) >= 205 ? 255 : Alpha(object) + 50);
        } else if (m == 0) {
            object.counters[0] = 1;
        }
    }
    if (object.counters[0] == 1 && Vanish(object)) return false;
    return true;
}

bool UpdateBroken(CharacterObjectExBase& object, std::int16_t m) {
    object.rotationZ += 3.0f;
    object.values[0] += 2.0f;
    if (object.counters[0] == 0) {
        FollowAbove(object);
        if (m == 1) {
            SetScale(object, 1.0f);
            if (Alpha(object) < 25) {
                object.values[0] = 0.0f;
                object.values[1] = 0.0f;
                SwitchTo(object, kRunningPart);
                return false;
            }
            SetAlpha(object, Alpha(object) - 25);
        } else if (m >= 3) {
            if (Alpha(object) < 25) {
                SetScale(object, 1.0f);
                SwitchTo(object, kMarkedPart);
                return false;
            }
            SetAlpha(object, Alpha(object) - 25);
            return false;
        } else if (m == 2) {
            SetAlpha(object, 255);
            // Grows with the break: 60 used of 120 gives 1.25. The shadow adds the whole share
            // instead of half and reaches 1.5 there.
            SetScale(object, 1.0f + 0.5f * BreakProgress(Owner(object)));
        } else if (m == 0) {
            object.counters[0] = 1;
        }
    }
    if (object.counters[0] == 1 && Vanish(object)) return false;
    return true;
}

bool UpdateShadow(CharacterObjectExBase& object) {
    // Part 4 gives 1, part 5 gives 2 and part 6 gives 3. That is also how many degrees a frame the
    // marker turns in each part, so the shadow keeps pace.
    const std::int16_t shown = static_cast<std::int16_t>(object.part - kShadowOffset);
    object.rotationZ += static_cast<float>(shown);
    object.values[0] += 1.0f;
    if (shown == kMarkedPart) {
        object.rotationX = 0.0f;
        object.rotationY = 0.0f;
    }
    // Once vanishing, the shadow runs alone and no longer reads the parent, which may be gone by
    // then.
    if (object.counters[0] != 0) return !Vanish(object);
    const CharacterObjectExBase* parent = object.parentObject;
    if (!parent) {
        Die(object);
        return false;
    }
    // A vanishing parent passes its 1 on here; the shadow starts its own fade in its next update.
    object.counters[0] = parent->counters[0];
    object.x = parent->x;
    object.y = parent->y;
    SetAlpha(object, Alpha(*parent));
    if (shown == kMarkedPart) {
        object.rotationX = parent->rotationX;
        object.rotationY = parent->rotationY;
    } else {
        // The axes are swapped, so the shadow tilts about the other axis than the marker does.
        object.rotationX = parent->rotationY;
        object.rotationY = parent->rotationX;
    }
    if (shown == kBrokenPart) {
        SetScale(object, 1.0f + BreakProgress(Owner(object)));
    } else {
        object.scaleX = parent->scaleX;
        object.scaleY = parent->scaleY;
    }
    // The part changes last, so this frame is finished with the old one; a parent in part 3 sends
    // a shadow in part 4 to part 6.
    if (parent->part >= kRunningPart && parent->part <= kBrokenPart &&
        object.part != parent->part + kShadowOffset) {
        object.GotoPart(static_cast<std::int16_t>(parent->part + kShadowOffset));
    }
    return true;
}

}  // namespace

namespace common_objects {

void EnterMarker(CharacterObjectExBase& object) {
    GotoStartPart(object);
    object.freezeExempt = 1;
    if (object.part == kRunningPart) {
        SetAlpha(object, 0);
        // Only a marker that starts in part 1 makes a shadow; the shadow enters in part 4 and so
        // makes none. It is a child because UpdateShadow follows `parentObject`.
        SpawnChild(object, kObjectMarker, object.x, object.y, 1, 2, 0.0f, 0.0f,
                   kRunningPart + kShadowOffset);
    }
}

void UpdateMarker(CharacterObjectExBase& object) {
    const std::int16_t m = Owner(object).moduleCounter;
    bool goOn = true;
    switch (object.part) {
        case kRunningPart:
            goOn = UpdateRunning(object, m);
            break;
        case kMarkedPart:
            goOn = UpdateMarked(object, m);
            break;
        case kBrokenPart:
            goOn = UpdateBroken(object, m);
            break;
        case kRunningPart + kShadowOffset:
        case kMarkedPart + kShadowOffset:
        case kBrokenPart + kShadowOffset:
            goOn = UpdateShadow(object);
            break;
        default:
            break;
    }
    if (goOn) StepOrDie(object);
}

}  // namespace common_objects
