// The objects of the skills of slots 0 and 1: the exhaust puff 810, the shot 811 of 505 and
// 506 with its sparks, the swirl 812 that spins with 510-513, and the aura 849 that rides in
// front of the dash and the rushes.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace skill_objects_slot01_local {

using namespace qolbey;
using namespace object_kit;
using fighter_kit::SkillLevel;
using Object = QolbeyObject;

// True (after dying) when the alpha is `floor` or less; else the alpha drops by `step`.
bool FadeOrDie(Object& o, std::int32_t step, std::int32_t floor) {
    // The test comes before the subtraction, so alpha stays at zero or above as long as `floor` is
    // at least step - 1. With step 10 and floor 10, 255 falls to 5 in 25 frames and the object
    // dies on the 26th.
    if (Alpha(o) <= floor) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

// 810 --------------------------------------------------------------------------------
void EnterPuff(Object& o) {
    // The parameters are angle, speed and look, and the look is the part to start in. Size and
    // first rotation are random, so that puffs of one trail differ.
    EnsureParams(o, 3);
    o.rotationZ = static_cast<float>(RandomInt(360));
    GotoStartPart(o);
    SetScale(o, 0.5f + static_cast<float>(RandomInt(50)) * 0.01f);
}
void UpdatePuff(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // Lowered after the velocity is set, so the first frame uses the full speed. A dash puff of
    // speed 15 would need 30 frames to stop, and from full alpha it has faded before that.
    o.params[1] = std::max(o.params[1] - 0.5f, 0.0f);
    o.rotationZ += 8.0f;
    // The order matters: once the fade has killed the puff, the stage test, the move and the
    // animation step are all skipped.
    if (FadeOrDie(o, 10, 10) || DiesOffStage(o)) return;
    Move(o);
    StepOrDie(o);
}

// 811 --------------------------------------------------------------------------------
constexpr std::int8_t kShotIndex = 4;
// These numbers travel as the third parameter of a spawn. Part 2 has no name here because it is
// just what follows the spent shot, and UpdateSkillShot ends the object there.
constexpr int kShotFlying = 0;
constexpr int kShotSpent = 1;
constexpr int kShotSpark = 3;
constexpr int kShotFlash = 4;
constexpr int kShotSparkle = 5;
constexpr std::int32_t kShotLife = 120;

// The shot, its sparks, its flash and its sparkles are one object number told apart by part. Only
// the flying part spawns more from here, so the sparks and the flash do not multiply. The fourth
// parameter is a spark's fade delay; the throw and SparkleBurst pass just three, hence
// EnsureParams.
void EnterSkillShot(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kShotIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kShotFlying: {
            o.values[0] = 5.0f;
            o.hitsLeft = 1;
            for (int i = 0; i < 16; ++i) {
                // Angle up to 80 degrees to either side of straight ahead, speed from 10 to about
                // 35, the part, and the number of frames before the spark starts to fade.
                const float params[4] = {80.0f - static_cast<float>(RandomInt(160)),
                                         10.0f + static_cast<float>(RandomInt(250)) * 0.1f,
                                         static_cast<float>(kShotSpark),
                                         static_cast<float>(RandomInt(45))};
                o.CreateObject(kObjectSkillShot, o.x, o.y, o.facing, 1, params, 4);
            }
            const float flash[4] = {0.0f, 0.0f, static_cast<float>(kShotFlash), 0.0f};
            o.CreateObject(kObjectSkillShot, o.x, o.y, o.facing, 1, flash, 4);
            // Set once: FlySkillShot moves the shot without touching the velocity, so it flies
            // straight at a constant speed.
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.rotationZ = o.params[0];
            break;
        }
        case kShotSpark:
            o.rotationZ = static_cast<float>(RandomInt(360));
            SetScale(o, 1.0f + static_cast<float>(RandomInt(100)) * 0.04f);
            o.values[0] = static_cast<float>(RandomInt(20)) - 10.0f;
            o.values[1] = static_cast<float>(RandomInt(20)) + 5.0f;
            break;
        case kShotFlash:
            // The flash's growth per frame, which UpdateSkillShot lowers as it goes.
            o.values[0] = 1.0f;
            break;
        case kShotSparkle:
            SetScale(o, 1.0f + static_cast<float>(RandomU32() % 100) * 0.01f);
            o.rotationZ = static_cast<float>(RandomU32() % 360);
            break;
        default:
            break;
    }
}

// Six sparkles through the fighter, 20 units ahead per frame of the shot's flight.
void SparkleBurst(Object& o) {
    // The two bursts come at ticks 5 and 10, so they sit 100 and 200 units ahead of the shot's own
    // place.
    const float ahead = 20.0f * static_cast<float>(o.partTicks);
    for (int i = 0; i < 6; ++i) {
        // Shifted to run from -180 to 179, so that the sign can choose the layer below: negative
        // angles go to layer 1, the others to -1.
        const float angle = static_cast<float>(RandomU32() % 360) - 180.0f;
        const float speed = 15.0f + static_cast<float>(RandomU32() % 50) * 0.1f;
        const float params[3] = {angle, speed, static_cast<float>(kShotSparkle)};
        o.Owner().CreateObject(kObjectSkillShot, o.x + ahead * o.facing, o.y, o.facing,
                               static_cast<std::int8_t>(angle < 0.0f ? 1 : -1), params, 3);
    }
}

// False when the shot's frame ended early.
bool FlySkillShot(Object& o) {
    // Losing a clash kills the shot outright, without the slowing spent part that follows a
    // used-up hit or a run-out life.
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return false;
    }
    if (o.CheckOwnerHit(1, 3, 7)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(0);
    // Only the level 4 shot is tested against bullets.
    if (SkillLevel(o.Owner(), kShotIndex) == 4) o.CheckBulletClash(1);
    if (o.partTicks == 5 || o.partTicks == 10) SparkleBurst(o);
    // The shot starts with one hit, so using it up ends the flight, as does tick 121. Returning
    // false keeps UpdateSkillShot from stepping the new part in the same frame.
    if (o.partTicks > kShotLife || o.hitsLeft < 1) {
        o.NextPart();
        return false;
    }
    Move(o);
    return true;
}

// A branch that returns has killed the object or already changed its part; one that breaks goes on
// to the shared animation step at the end.
void UpdateSkillShot(Object& o) {
    switch (o.part) {
        case kShotFlying:
            if (!FlySkillShot(o)) return;
            break;
        case kShotSpent:
            // The spent shot coasts on along its old angle, losing a tenth of its speed a frame:
            // 27.5 becomes 24.75, then about 22.3.
            o.params[1] *= 0.9f;
            MovePolar(o, o.params[0], o.params[1]);
            break;
        case kShotSpark:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.5f, 0.0f);
            ScaleBy(o, 0.95f);
            // Until its own random delay has passed, the spark keeps its full alpha and just slows
            // and shrinks. This keeps the sixteen from vanishing together.
            if (static_cast<float>(o.partTicks) > o.params[3]) {
                if (FadeOrDie(o, 15, 15)) return;
                LowerChannels(o, 15, true, true, false);
            }
            Move(o);
            break;
        case kShotFlash:
            ScaleUp(o, o.values[0]);
            // The growth runs 1.0, 0.8, 0.6, 0.4, 0.2 and then stays at 0.1, so the flash bursts
            // open and then swells slowly while it fades.
            o.values[0] = std::max(o.values[0] - 0.2f, 0.1f);
            if (FadeOrDie(o, 20, 20)) return;
            LowerChannels(o, 20, true, true, false);
            break;
        case kShotSparkle:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.5f, 0.5f);
            o.x += o.vx * o.facing;
            o.y += o.vy * 0.25f;
            ScaleUp(o, 0.01f);
            // A floor of 9 lets an alpha of exactly 10 take one more step to 0; the sparkle dies
            // on the next frame.
            if (FadeOrDie(o, 10, 9)) return;
            // The colour is lowered only while the green byte still holds a whole step of 20.
            if (((o.color >> 8) & 0xFFu) >= 20) LowerChannels(o, 20, true, true, false);
            break;
        default:
            break;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 2)) Die(o);  // the spent shot ran out
}

// 812 --------------------------------------------------------------------------------
constexpr std::int8_t kSwirlIndex = 8;
constexpr std::int16_t kFirstSpin = 510;
constexpr std::int16_t kLastSpin = 513;

// UpdateSpin asks for part 4, or part 6 at level 4. These two carry the four hits of the skill, as
// the fighter itself enters the spin with none.
void EnterSwirl(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kSwirlIndex;
    GotoStartPart(o);
    if (o.part == 4 || o.part == 6) {
        o.hitsLeft = 4;
        o.rotationZ = o.params[0];
    }
}
// counters[1] splits the life in two: at 0 the swirl is tied to the fighter and can make contact,
// and at 2 it has let go and only turns and fades.
void UpdateSwirl(Object& o) {
    Qolbey& owner = o.Owner();
    if (o.counters[1] == 0) {
        if (owner.action < kFirstSpin || owner.action > kLastSpin) {
            Die(o);
            return;
        }
        o.x = owner.x;
        // The same 135 as kSpinPivotY in the spin, so the swirl's centre stays on the point the
        // fighter turns about. Change both together.
        o.y = owner.y + 135.0f;
        o.rotationZ = owner.rotationZ + 75.0f;
        o.CheckGrazed(0);
        if (o.hitResult != kHitNone) {
            // The fighter has no hits of its own here, so without this copy its action would not
            // learn of the swirl's contact.
            owner.hitResult = o.hitResult;  // the skill made contact
            // A contact is kept for ten updates and then cleared, and the count starts again for
            // the next one.
            if (++o.counters[0] >= 10) {
                o.hitResult = kHitNone;
                o.counters[0] = 0;
            }
        }
        // UpdateSpin leaves part 1 after its three turns or on landing. Clearing hitsLeft takes
        // the remaining hits away from the fading swirl.
        if (owner.part != 1) {
            o.counters[1] = 2;  // the swirl lets go
            o.hitsLeft = 0;
        }
    } else {
        // The same 25 degrees a frame as the fighter's spin, so the swirl keeps its pace after
        // letting go.
        o.rotationZ -= 25.0f;
        if (Alpha(o) < 30) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - 30);
        // The mask would wrap a channel that went below zero. Starting from full values the fade
        // takes eight steps, which leaves green at 15 and red at 95, so neither gets that far.
        const std::uint32_t green = ((o.color >> 8) - 30u) & 0xFFu;
        const std::uint32_t red = ((o.color >> 16) - 20u) & 0xFFu;
        o.color = (o.color & 0xFF0000FFu) | red << 16 | green << 8;
    }
    // The fighter's hit stop freezes the animation alone; the following, the contact count and the
    // fade above still run.
    if (owner.hitStop != 0) return;
    StepOrDie(o);
}

// 849 --------------------------------------------------------------------------------
constexpr std::int8_t kAuraIndex = 5;

// Each look of the aura rides on its actions' part 1 at its place before the fighter.
struct AuraRide {
    std::int16_t first;
    std::int16_t last;
    float ahead;
    float up;
};
// Indexed by the aura's part, with parts 3 to 5 sharing the last row, so the order of the rows
// matters. The first two offsets repeat the spawn points in UpdateDash and UpdateRush.
constexpr AuraRide kAuraRides[] = {
    {500, 500, 109.0f, 84.0f},
    {520, 521, 61.0f, 232.0f},
    {606, 606, 61.0f, 232.0f},
    {525, 526, 38.0f, 54.0f},
};

void EnterAura(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == 2) SetScale(o, 2.0f);
    // Parts 3 to 5 belong to the rushes 525 and 526, where the aura hits in place of the fighter;
    // the lower parts get no hits here.
    if (o.part >= 3 && o.part <= 5) {
        o.skillSlot = kAuraIndex;
        o.hitsLeft = 5;
    }
}
void UpdateAura(Object& o) {
    const Qolbey& owner = o.Owner();
    const AuraRide& ride = kAuraRides[std::min(o.part, std::int16_t{3})];
    if (o.part >= 3) {
        o.skillSlot = kAuraIndex;
        // A graze gives one hit back and is cleared at once, so it neither wears down the five
        // hits nor starts the count below.
        if (o.hitResult == kHitGrazed) {
            ++o.hitsLeft;
            o.hitResult = kHitNone;
        }
        // The count runs only while a contact is recorded, and the result is cleared on the sixth
        // such update.
        if (o.hitResult != kHitNone && ++o.counters[0] > 5) {
            o.hitResult = kHitNone;
            o.counters[0] = 0;
        }
        o.FollowOwner(static_cast<std::int32_t>(ride.ahead), static_cast<std::int32_t>(ride.up));
    } else {
        o.x = owner.x + ride.ahead * owner.facing;
        o.y = owner.y + ride.up;
    }
    // The aura lives for part 1 of its own actions and no longer, so any change of action or part
    // ends it, such as the dash's rebound or its hop.
    if (owner.action < ride.first || owner.action > ride.last || owner.part != 1) {
        Die(o);
        return;
    }
    if (owner.hitStop != 0) return;
    StepOrDie(o);
}

constexpr Object::Entry kSkillObjectsSlot01Entries[] = {
    {kObjectPuff, kObjectPuff, EnterPuff, UpdatePuff},
    {kObjectSkillShot, kObjectSkillShot, EnterSkillShot, UpdateSkillShot},
    {kObjectSwirl, kObjectSwirl, EnterSwirl, UpdateSwirl},
    {kObjectAura, kObjectAura, EnterAura, UpdateAura},
};

}  // namespace skill_objects_slot01_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> SkillObjectsSlot01() {
    return skill_objects_slot01_local::kSkillObjectsSlot01Entries;
}

}  // namespace qolbey
