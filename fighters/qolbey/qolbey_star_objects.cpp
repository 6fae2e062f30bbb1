// The stars 827 of 570-573: six side stars (parts 0 or 6) that swing out and back on a
// half-sine path and leave their trails, and the centre star (4) that bursts after 18 frames
// into a blast (1) hitting every fourth frame, two flashes (2, 3) and eight radial stars (7);
// the blast's sparkles (5).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace star_objects_local {

using namespace qolbey;
using namespace object_kit;
using fighter_kit::SkillLevel;
using Object = QolbeyObject;

// Serves both as the skill slot given to the stars and as the skill whose level sets how long the
// radial stars fly.
constexpr std::int8_t kStarIndex = 11;
constexpr int kSideStar = 0;
constexpr int kStarBlast = 1;
constexpr int kCentreStar = 4;
constexpr int kStarSparkle = 5;
constexpr int kSideStarStrong = 6;
constexpr int kRadialStar = 7;
constexpr std::int16_t kStarTrail = 989;
constexpr int kSoundStarBurst = 35;

void EnterStar(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kStarIndex;
    o.values[1] = 255.0f;
    // The start part must be set before the tests below, which choose the set-up by part.
    GotoStartPart(o);
    o.hitResult = kHitNone;
    if (o.part == kStarBlast) SetScale(o, 0.0f);
    if (o.part == kStarSparkle) SetScale(o, 1.0f + static_cast<float>(RandomInt(150)) * 0.01f);
    if (o.part == kRadialStar) {
        o.values[0] = 20.0f;
        // Flight limit in ticks, read by FlyRadialStar: level 0 gives 10, level 2 gives 30, level
        // 4 gives 50.
        o.counters[1] = static_cast<std::int16_t>((SkillLevel(o.Owner(), kStarIndex) + 1) * 10);
        o.SetVelocityPolar(o.params[0], o.params[1]);
    }
}

// Tests before subtracting, so the alpha never goes below zero. From 255 with step 10 it falls to
// 5 in 25 calls, and the 26th ends the object and returns false.
bool FadeBy(Object& o, std::int32_t step) {
    if (Alpha(o) < step) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - step);
    return true;
}

// False when the star ended its frame.
bool SwingSideStar(Object& o) {
    if (o.partTicks == 0) o.AttachRibbonTrail(kStarTrail, 5.0f, 30, 1, 2);
    // The forward speed loses 1.5 each update and finally turns negative, which brings the star
    // back. The vertical speed follows a cosine, positive up to 90 degrees and negative after, so
    // the height gained in the first half is given back in the second.
    o.params[0] -= 1.5f;
    o.vx = o.params[0];
    o.vy = o.params[1] * CosDeg(o.values[0]);
    o.values[0] += 10.0f;
    if (o.values[0] <= 180.0f) {
        if (o.CheckOwnerHit(0, 0, 4)) {
            Die(o);
            return false;
        }
    } else {
        // The invisible star is kept alive only to carry its ribbon. The trail alpha starts at 255
        // and loses 20 per update; after twelve updates 15 is left, and the next one ends the
        // star.
        o.vx = o.vy = 0.0f;
        SetAlpha(o, 0);  // the star is gone; its trail fades
        if (o.values[1] < 20.0f) {
            Die(o);
            return false;
        }
        o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.values[1]));
        o.values[1] -= 20.0f;
    }
    Move(o);
    return true;
}

bool FlyCentreStar(Object& o) {
    o.values[0] += 10.0f;
    // This test comes before the look at the owner's action, so a star due to burst does so even
    // if the owner has just entered the range that would remove it. The last argument of each
    // spawn is the new star's part.
    if (o.values[0] >= 180.0f) {
        o.Owner().PlayCharacterSound(kSoundStarBurst);
        Spawn(o, kObjectStar, o.x, o.y, o.facing, 1, 0.0f, 0.0f, 1.0f);
        Spawn(o, kObjectStar, o.x, o.y, o.facing, 1, 0.0f, 0.0f, 2.0f);
        Spawn(o, kObjectStar, o.x, FloorUnder(o), o.facing, -1, 0.0f, 0.0f, 3.0f);
        for (int i = 0; i < 8; ++i) {
            Spawn(o, kObjectStar, o.x, o.y, o.facing, 1, 45.0f * static_cast<float>(i), 8.0f, 7.0f);
        }
        Die(o);
        return false;
    }
    const std::int16_t ownerAction = o.Owner().action;
    // An owner action from 50 to 149 removes the star without a burst.
    if (ownerAction >= 50 && ownerAction <= 149) {
        Die(o);
        return false;
    }
    o.params[0] -= 1.5f;
    o.vx = o.params[0];
    Move(o);
    return true;
}

// The blast grows in, hits every fourth frame up to four times, sparkling, then fades.
bool HoldBlast(Object& o) {
    // Starting from scale 0, the blast needs about five updates to grow. The early return skips
    // grazing, hits and sparkles until it is full size, when it receives its four hits.
    if (o.scaleX < 1.0f) {
        o.scaleX += 0.2f;
        if (o.scaleX < 1.0f) {
            o.scaleY = o.scaleX;
        } else {
            SetScale(o, 1.0f);
            o.hitsLeft = 4;
        }
        return true;
    }
    o.CheckGrazed(0);
    if (o.hitResult != kHitNone) {
        if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
        // A hit result stays for three updates before it is cleared, which spaces out the hits. A
        // blast destroyed in a clash loses its remaining hits and starts to fade in this same
        // update.
        if (++o.counters[0] >= 3) {
            o.counters[0] = 0;
            o.hitResult = kHitNone;
        }
    }
    if (o.partTicks > 44 || o.hitsLeft < 1) {
        // Zeroing the hits disarms the blast and also keeps this branch chosen on later updates,
        // until the fade ends it.
        o.hitsLeft = 0;
        return FadeBy(o, 10);
    }
    const float angle = static_cast<float>(RandomInt(360));
    const float speed = 10.0f + static_cast<float>(RandomInt(250)) * 0.01f;
    Spawn(o, kObjectStar, o.x, o.y, o.facing, 1, angle, speed, 5.0f);
    return true;
}

// The radial stars arm at sequence time 10 and stop at 10 (20, 30, 40, 50 by level).
bool FlyRadialStar(Object& o) {
    o.rotationZ += o.values[0];
    o.values[0] = std::max(o.values[0] - 0.5f, 2.0f);
    // The first counter is the state: 0 while flying, 1 while slowing, shrinking and fading.
    if (o.counters[0] == 0) {
        if (o.CheckOwnerHit(0, 0, 4)) {
            Die(o);
            return false;
        }
        o.params[1] *= 0.98f;
        o.CheckGrazed(5);
        if (o.partTicks == 10) o.hitsLeft = 1;
        // The hit count is looked at only past tick 10, after arming, so a star not yet armed
        // isn't taken for a spent one. For the same reason a level 0 star with limit 10 stops on
        // tick 11.
        if (o.partTicks > 10 && (o.hitsLeft < 1 || o.partTicks >= o.counters[1])) {
            o.hitsLeft = 0;
            o.counters[0] = 1;
            // The star is still alive here; false only skips its movement and animation step for
            // this update, and the fade starts on the next.
            return false;
        }
    } else {
        o.params[1] *= 0.92f;
        ScaleBy(o, 0.95f);
        if (!FadeBy(o, 10)) return false;
        LowerChannels(o, 10, true, false, true);
    }
    MovePolar(o, o.params[0], o.params[1]);
    return true;
}

// An overpowered star dies before its part runs. The part functions return false when the star has
// died or should skip its step, so StepOrDie never touches a dead one.
void UpdateStar(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kSideStar:
        case kSideStarStrong:
            goesOn = SwingSideStar(o);
            break;
        case kCentreStar:
            goesOn = FlyCentreStar(o);
            break;
        case kStarBlast:
            goesOn = HoldBlast(o);
            break;
        case kStarSparkle:
            ScaleBy(o, 0.99f);
            goesOn = FadeBy(o, 10);
            if (goesOn) {
                o.params[1] = std::max(o.params[1] * 0.9f, 0.5f);
                MovePolar(o, o.params[0], o.params[1]);
            }
            break;
        case kRadialStar:
            goesOn = FlyRadialStar(o);
            break;
        default:  // the flashes
            ScaleUp(o, 0.3f);
            goesOn = FadeBy(o, 20);
            break;
    }
    if (!goesOn) return;
    StepOrDie(o);
}

constexpr Object::Entry kStarObjectsEntries[] = {
    {kObjectStar, kObjectStar, EnterStar, UpdateStar},
};

}  // namespace star_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> StarObjects() {
    return star_objects_local::kStarObjectsEntries;
}

}  // namespace qolbey
