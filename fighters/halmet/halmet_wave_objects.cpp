// The waves and ghost 801 of the C attacks: the flash beside each shot (part 0), the rising
// wave that weaves toward the opponent's height (1), the falling spark (2), the homing ghost
// that strikes again four frames after each contact (3) with its sparkles (4), and the
// sinking wave (5).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr std::int16_t kFlash = 0;
constexpr std::int16_t kRising = 1;
constexpr std::int16_t kSpark = 2;
constexpr std::int16_t kGhost = 3;
constexpr std::int16_t kSparkle = 4;
constexpr std::int16_t kSinking = 5;
constexpr std::int32_t kWaveGrazes = 5;
constexpr std::int32_t kGhostLife = 150;
constexpr std::int16_t kGhostStrikeAgain = 3;
constexpr std::int16_t kGhostShots[] = {411, 415};

void EnterWave(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == kRising || o.part == kSinking) {
        // Sets the starting velocity from heading params[0] and speed params[1]. Rising then
        // steers vx and vy itself, while Sinking rebuilds them from the parameters on each call.
        HeadingMotion(o);
        o.hitsLeft = 1;
    }
    if (o.part == kGhost) o.hitsLeft = 3;
    if (o.part == kSparkle) o.vy = 2.0f;
}

void WaveTrailAndPulse(Object& o) {
    if (o.partTicks == 0) o.AttachRibbonTrail(kObjectTrail, 20.0f, 10, 1, 2);
    // Swings the scale between 0.7 and 0.9 over 60 ticks: 0.9 at tick 15, 0.7 at tick 45.
    SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 6.0f) * 0.1f + 0.8f);
}

// False when the wave ended.
bool Rising(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    WaveTrailAndPulse(o);
    o.vx += 0.3f;
    // Without a target the wave makes for height 0. Steering changes vy by 0.2 a call, up to 6
    // either way, so the wave overshoots the height and swings back.
    const float height = o.target ? o.target->y + 100.0f : 0.0f;
    o.vy = o.y <= height ? std::min(6.0f, o.vy + 0.2f) : std::max(-6.0f, o.vy - 0.2f);
    o.CheckGrazed(kWaveGrazes);
    if (o.hitResult == 0) return true;
    Die(o);
    return false;
}

bool Sinking(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    WaveTrailAndPulse(o);
    o.CheckGrazed(kWaveGrazes);
    if (o.hitResult != 0) {
        Die(o);
        return false;
    }
    // The speed loses 2 percent a call, about half in 34 calls. HeadingMotion overwrites vy, so
    // the growing upward pull is kept in values[0] and added afterwards; added before, it would be
    // lost.
    o.params[1] *= 0.98f;
    HeadingMotion(o);
    o.values[0] += 0.1f;
    o.vy += o.values[0];
    return true;
}

// True while the owner is on the first frame of action 411 or 415. A ghost already out then begins
// to fade, so a new one has to be released after that frame or it would retire itself.
bool OwnerStartsGhost(const Object& o) {
    const CharacterEx& owner = o.Owner();
    return std::find(std::begin(kGhostShots), std::end(kGhostShots), owner.action) !=
               std::end(kGhostShots) &&
           owner.part == 0 && owner.frame == 0;
}

// The ghost slows to a halt, then homes on the point 100 above the target; a new ghost or
// its spent hits make it fade.
bool Ghost(Object& o) {
    if (o.CheckOwnerHit(0, 3, 5)) {
        Die(o);
        return false;
    }
    // counters[0] is the ghost's state: 0 slowing, 1 homing, 2 fading. The pulse stops at 2
    // because SetScale would undo the shrinking done by ScaleBy.
    if (o.counters[0] < 2) {
        SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 10.0f) * 0.1f + 0.9f);
        if (o.hitsLeft == 0 || o.partTicks >= kGhostLife || OwnerStartsGhost(o)) {
            o.counters[0] = 2;
        }
    }
    o.CheckGrazed(0);
    // Counts calls while a contact stands; the fourth clears the result for another strike if hits
    // are left. After the last hit the result stays.
    if (o.hitResult != 0 && ++o.counters[1] > kGhostStrikeAgain && o.hitsLeft > 0) {
        o.counters[1] = 0;
        o.hitResult = 0;
    }
    if (o.partTicks % 5 == 0) {
        const float dy = DrawF(70) - 35.0f;
        const float dx = DrawF(70) - 35.0f;
        Spawn(o, kObjectWave, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, kSparkle);
    }
    switch (o.counters[0]) {
        case 0:
            // A launch speed of 10 takes 20 calls to reach 0. The clamp keeps the ghost from
            // moving backwards along its heading.
            o.params[1] -= 0.5f;
            if (o.params[1] <= 0.0f) {
                o.params[1] = 0.0f;
                o.counters[0] = 1;
            }
            break;
        case 1:
            o.TurnTowardTarget(0.0f, 10.0f, 100.0f);
            o.params[1] = std::min(3.0f, o.params[1] + 0.05f);
            break;
        default:
            // A ghost that ran out of time may still have hits; they are taken away so that it
            // fades without them.
            o.hitsLeft = 0;
            ScaleBy(o, 0.9f);
            if (FadeOut(o, 15)) return false;
            break;
    }
    HeadingMotion(o);
    return true;
}

bool WaveSpark(Object& o) {
    if (FadeOut(o, 13)) return false;
    HeadingMotion(o);
    // The pull grows after it is used, so the calls add 0, then 0.2, then 0.4 and so on.
    o.vy += o.values[0];
    o.values[0] += 0.2f;
    return true;
}

bool Sparkle(Object& o) {
    if (FadeOut(o, 10)) return false;
    ScaleBy(o, 0.97f);
    o.vy += 0.5f;
    return true;
}

bool Flash(Object& o) {
    ScaleUp(o, -0.03f);
    return !FadeOut(o, 15);
}

void UpdateWave(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kFlash:
            goesOn = Flash(o);
            break;
        case kRising:
            goesOn = Rising(o);
            break;
        case kSpark:
            goesOn = WaveSpark(o);
            break;
        case kGhost:
            goesOn = Ghost(o);
            break;
        case kSparkle:
            goesOn = Sparkle(o);
            break;
        case kSinking:
            goesOn = Sinking(o);
            break;
        default:
            break;
    }
    // A part that reports false has ended and must not go through the tail.
    if (goesOn) StandardTail(o);
}

constexpr HalmetObject::Entry kHalmetWaveObjects[] = {
    {kObjectWave, kObjectWave, EnterWave, UpdateWave},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> WaveObjects() {
    return kHalmetWaveObjects;
}

}  // namespace halmet
