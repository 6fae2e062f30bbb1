// The rising shot 817 of 530 and 531: the shot (part 0) that trails sparkles and bursts at
// sequence time 15 into a blast (part 1, or 6 from level 3) hitting every fifth frame, a
// flash (2) and six sparkles of the bomb 820.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace rising_shot_objects_local {

using namespace qolbey;
using namespace object_kit;
using fighter_kit::SkillLevel;
using Object = QolbeyObject;

// Runs one object action whose part decides its role: shot, blast, flash or sparkle. An object is
// spawned with an angle, a speed and a starting part, sets itself up for that part on entry and is
// then updated frame by frame. The flying shot leaves sparkles behind and, at its burst, makes the
// blast and the flash as new objects of the same action before it dies. The blast keeps its state
// in `counters`[1]: it can hit while this is 0 and fades once it is set.
constexpr std::int8_t kRisingIndex = 9;
constexpr int kRisingFlying = 0;
constexpr int kRisingBlast = 1;
constexpr int kRisingFlash = 2;
constexpr int kRisingSparkle = 5;
constexpr int kRisingBigBlast = 6;
constexpr std::int32_t kRisingBurstTime = 15;
constexpr int kSoundBurst = 31;

void EnterRisingShot(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kRisingIndex;
    o.rotationZ = o.params[0];
    // Must come before the tests below, which read the part it chooses.
    GotoStartPart(o);
    if (o.part == kRisingFlying) o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.part == kRisingBlast || o.part == kRisingBigBlast) o.hitsLeft = 6;
    if (o.part == kRisingSparkle) {
        SetScale(o, 1.0f + static_cast<float>(RandomU32() % 100) * 0.01f);
        // Replaces the rotation taken from `params`[0] above; that angle still steers the sparkle.
        o.rotationZ = static_cast<float>(RandomU32() % 360);
    }
}

void SetRedGreen(Object& o, std::uint32_t value) {
    // Keeps alpha and blue; red lies in bits 16-23, green in bits 8-15.
    o.color = (o.color & 0xFF0000FFu) | (value & 0xFFu) << 16 | (value & 0xFFu) << 8;
}

// Fades by `step`, lowering green and red by twice that while green allows; true when it died.
bool FadeGlow(Object& o, std::int32_t step, bool inclusive) {
    // With alpha 10 and step 10 the inclusive test ends it now; the other lets alpha reach 0 and
    // ends it on the next call.
    if (inclusive ? Alpha(o) <= step : Alpha(o) < step) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    // LowerChannels wraps, so green stops short of zero: from 255 it ends at 15. The blast sets
    // red equal to green, so this one test covers both there.
    if (((o.color >> 8) & 0xFFu) >= 20) LowerChannels(o, 20, true, true, false);
    return false;
}

void Burst(Object& o) {
    Qolbey& owner = o.Owner();
    owner.PlayCharacterSound(kSoundBurst);
    const float blast = SkillLevel(owner, kRisingIndex) >= 3 ? 6.0f : 1.0f;
    Spawn(o, kObjectRisingShot, o.x, o.y, o.facing, 1, 0.0f, 0.0f, blast);
    Spawn(o, kObjectRisingShot, o.x, o.y, o.facing, 1, 0.0f, 0.0f, 2.0f);
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(RandomU32() % 360) - 180.0f;
        const float speed = 15.0f + static_cast<float>(RandomU32() % 50) * 0.1f;
        const float params[3] = {angle, speed, 5.0f};
        owner.CreateObject(kObjectSkillBomb, o.x, o.y, o.facing,
                           static_cast<std::int8_t>(angle < 0.0f ? 1 : -1), params, 3);
    }
    Die(o);
}

// False when the shot ended its frame.
bool Fly(Object& o) {
    if (o.CheckOwnerHit(0, 3, 7)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    if (o.partTicks % 3 == 0) {
        // 165 to 194 degrees off the heading, so the sparkles stream out behind the shot.
        const float angle = o.params[0] + 165.0f + static_cast<float>(RandomInt(30));
        const float speed = 15.0f + static_cast<float>(RandomInt(15));
        Spawn(o, kObjectRisingShot, o.x, o.y, o.facing, 1, angle, speed, 5.0f);
    }
    if (o.partTicks >= kRisingBurstTime) {
        Burst(o);
        return false;
    }
    // Stored back, so the slowing compounds: a speed of 20 becomes 18, then 16.2.
    o.params[1] *= 0.9f;
    MovePolar(o, o.params[0], o.params[1]);
    return true;
}

// The blast hits every fifth frame, six times at most, for 60 frames (80 at level 4), and
// stops once the fighter is hit or launches again; then it grows and fades.
bool HoldBlast(Object& o) {
    const Qolbey& owner = o.Owner();
    if (o.counters[1] != 0) {
        o.hitsLeft = 0;
        ScaleUp(o, 0.02f);
        return !FadeGlow(o, 10, true);
    }
    // Pulses over 30 frames: 195 at tick 0, 125 at tick 15. The cast through int is needed because
    // converting a negative float straight to unsigned is undefined.
    SetRedGreen(o, 160u + static_cast<std::uint32_t>(static_cast<int>(
                              35.0f * CosDeg(12.0f * static_cast<float>(o.partTicks)))));
    if (o.CheckOwnerHit(1, 4, 5)) o.counters[1] = 1;
    // A blast that appears while the fighter is still in part 0 of these actions is ended by this
    // too.
    if (owner.action >= 530 && owner.action <= 534 && owner.part == 0) o.counters[1] = 1;
    const std::int32_t span = SkillLevel(owner, kRisingIndex) == 4 ? 80 : 60;
    if (o.hitsLeft > 0 && o.partTicks <= span) {
        o.CheckGrazed(0);
        if (o.hitResult != kHitNone) {
            if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
            // Counts only while a hit result stands; clearing the result on the fifth frame lets
            // the blast hit again.
            if (++o.counters[0] >= 5) {
                o.counters[0] = 0;
                o.hitResult = kHitNone;
            }
        }
    } else {
        // The fade begins on the next call, from full red and green.
        o.counters[1] = 1;
        SetRedGreen(o, 255u);
    }
    return true;
}

void UpdateRisingShot(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    switch (o.part) {
        case kRisingFlying:
            if (!Fly(o)) return;
            break;
        case kRisingBlast:
        case kRisingBigBlast:
            if (!HoldBlast(o)) return;
            break;
        case kRisingFlash:
            ScaleUp(o, 0.25f);
            if (Alpha(o) <= 20) {
                Die(o);
                return;
            }
            SetAlpha(o, Alpha(o) - 20);
            LowerChannels(o, 20, true, true, false);
            break;
        case kRisingSparkle:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.5f, 0.5f);
            // Moved by hand, with the height change cut to a quarter; adding Move here would shift
            // it twice.
            o.x += o.vx * o.facing * CosDeg(-o.params[0]);
            o.y += o.vy * 0.25f * SinDeg(-o.params[0]);
            ScaleUp(o, 0.01f);
            if (FadeGlow(o, 10, false)) return;
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    // Ends a blast whose animation runs on into the flash's part, since Burst has already spawned
    // a separate flash.
    if (PartJustBegun(o, kRisingFlash)) Die(o);
}

constexpr Object::Entry kRisingShotObjectsEntries[] = {
    {kObjectRisingShot, kObjectRisingShot, EnterRisingShot, UpdateRisingShot},
};

}  // namespace rising_shot_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> RisingShotObjects() {
    return rising_shot_objects_local::kRisingShotObjectsEntries;
}

}  // namespace qolbey
