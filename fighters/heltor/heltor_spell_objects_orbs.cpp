// The orbs: the orb 856 of card 206 that grows above the opponent and turns into a cloud
// raining bullets; the rising orb 857 of card 207 that calls a great body at the top of the
// stage; the particle 859 of the stream of card 208.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spell_object_kit.h"
#include "fighters/heltor/heltor_spells_objects.h"

namespace {

using namespace heltor;
using namespace object_kit;
using fighter_kit::Roll;

// 856 ----------------------------------------------------------------------------------
constexpr BulletRule kCloudBullet = {15, true, true, false};
constexpr std::int16_t kCloud = 2;
constexpr std::int16_t kPuff = 3;

// Creators in this code pass angle, speed and part, in that order, so one id serves the orb, its
// puffs and its bullets. The parameters are secured before anything below reads them.
void EnterCloudOrb(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == 0) {
        // The orb starts at scale zero and gets its size from the Grow calls in RunCloudOrb, which
        // also scale its attack box.
        SetScale(o, 0.0f);
        o.hitsLeft = 1;
        o.rotationZ = Roll(360);
        Child(o, kObjectCloudOrb, kLayerBack, {o.params[0], 0.35f, kPuff});
        return;
    }
    if (o.part == kBurstBullet) o.values[0] = Roll(50) * 0.01f + 0.75f;
    EnterBurstPart(o);
}

void CloudPuff(HeltorObject& o) {
    Child(o, kObjectCloudOrb, kLayerFront, {0.0f, Roll(20) * 0.1f, kPuff});
}

// False when the orb ended this frame's update.
bool RunCloudOrb(HeltorObject& o) {
    const Heltor& owner = o.Owner();
    // When the owner leaves the spell, counters[0] is set and this update stops here. From the
    // next one UpdateCloudOrb tests that counter before the part, so the orb only shrinks and
    // fades.
    if (owner.action != kSpellCloud) {
        SetAlpha(o, 255);
        o.counters[0] = 1;
        return false;
    }
    // The owner's part passing 2 is the signal to become the cloud. The rest of this function
    // still runs once, and RunCloud takes over on the next update.
    if (owner.part > 2) {
        o.GotoPart(kCloud);
        o.hitsLeft = 0;
        Grow(o, 0.5f);
    }
    Grow(o, 0.05f);
    const float s = o.scaleX;
    // The box follows the current scale and so must be set again after growth: at scale 1 it
    // reaches 35 units to each side, at scale 2 it reaches 70. The casts drop the fraction.
    o.SetExtraAttackBox(static_cast<std::int32_t>(-35.0f * s),
                        static_cast<std::int32_t>(-35.0f * s), static_cast<std::int32_t>(35.0f * s),
                        static_cast<std::int32_t>(35.0f * s), 0, 0, 0);
    o.CheckGrazed(0);
    // A contact blocks the next one until hitResult is cleared. The counter rises only while a
    // result is pending, so the seventh such update clears it and grants one more hit.
    if (o.hitResult != 0 && ++o.counters[1] > 6) {
        o.counters[1] = 0;
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    if (o.partTicks % 20 == 0) CloudPuff(o);
    return true;
}

constexpr std::int32_t kRainUntil = 150;
constexpr std::int32_t kCloudFadeAfter = 169;

// Fires one bullet and widens the cone a little for the next one. The growing values[0] raises the
// upper edge and, through the spread, lowers the other, so the cone stays centred near 90 degrees.
void RainBullet(HeltorObject& o) {
    o.Owner().PlayCharacterSound(kVoiceCloudBullet);
    o.values[0] += 0.5f;
    // With values[0] at 10 the spread is 2 * 30 = 60, and the angle below is 120 minus a roll with
    // bound 60. Truncating before doubling makes the spread an even whole number, so it grows by 2
    // on every second bullet.
    const auto spread =
        static_cast<std::uint32_t>(2 * static_cast<int>(std::trunc(o.values[0] + 20.0f)));
    const float angle = (o.values[0] + 110.0f) - Roll(spread);
    const float speed = Roll(5) + 15.0f;
    Free(o, kObjectCloudOrb, kLayerFront, {angle, speed, static_cast<float>(kBurstBullet)});
}

// The rain stops after tick 150 and the fade starts at tick 170, which leaves a short pause with
// puffs but no new bullets. vy keeps rising slightly throughout.
void RunCloud(HeltorObject& o) {
    o.vy += 0.025f;
    if (o.partTicks % 5 == 0) CloudPuff(o);
    if (o.partTicks <= kRainUntil && o.partTicks % 3 == 0) RainBullet(o);
    if (o.partTicks > kCloudFadeAfter) o.counters[0] = 1;
}

void UpdateCloudOrb(HeltorObject& o) {
    // Puffs and burst parts share this id but have their own update, so they must leave before the
    // orb logic, which would read their counters as its own fade state.
    if (o.part >= kPuff && o.part <= kBurstLast) {
        RunBurstPart(o, kCloudBullet);
        return;
    }
    if (o.partTicks % 4 == 0) o.rotationZ = Roll(360);
    // The fade flag is tested before the part, so it overrides both the growing orb and the cloud.
    // FadeOut returning true means the object is finished and must not be moved or stepped.
    if (o.counters[0] != 0) {
        Shrink(o, 0.9f);
        if (FadeOut(o, 10)) return;
    } else if (o.part == kCloud) {
        RunCloud(o);
    } else if (!RunCloudOrb(o)) {
        return;
    }
    if (OutsideBoundsA(o)) return;
    Move(o);
    StepOrDie(o);
}

// 857 ----------------------------------------------------------------------------------
constexpr std::int16_t kRising = 0;
constexpr std::int16_t kOrbSpark = 1;
constexpr std::int16_t kBody = 2;
constexpr std::int16_t kBlow = 3;
constexpr std::int16_t kHaloIn = 4;
constexpr std::int16_t kHaloOut = 5;
constexpr std::int16_t kHaloSpark = 6;
constexpr std::int16_t kHaloSpark2 = 7;
constexpr float kBodyCallY = 960.0f;
constexpr float kBodyX = 640.0f;
constexpr float kBodyY = 900.0f;

// One id covers the orb, its sparks, the body, the halos and the halo sparks; the part chosen at
// the start decides the setup. Parts without a case, such as the blow, keep what they already
// have.
void EnterRisingOrb(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kRising:
            o.rotationZ = -90.0f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, 0.1f);
            break;
        case kOrbSpark:
            SetScale(o, Roll(15) * 0.1f + 0.5f);
            break;
        case kBody:
            SetScale(o, 0.75f);
            SetAlpha(o, 0);
            // The halos are children of the body because RunHalo watches the parent's counters[0]
            // to know when to fade.
            Child(o, kObjectRisingOrb, kLayerFront, {0.0f, 0.0f, kHaloIn});
            Child(o, kObjectRisingOrb, kLayerFront, {0.0f, 0.0f, kHaloOut});
            break;
        case kHaloIn:
        case kHaloOut:
            SetScale(o, 0.75f);
            break;
        case kHaloSpark:
        case kHaloSpark2:
            o.rotationZ = o.params[0];
            SetAlpha(o, 0);
            SetScale(o, Roll(4) * 0.1f + 0.8f);
            break;
        default:
            break;
    }
}

// False when the orb called the body.
bool RunRising(HeltorObject& o) {
    // The spin itself speeds up by 0.5 per update, and vy by 0.75, so the orb turns and climbs
    // faster the longer it rises.
    o.rotationZ += o.values[0];
    o.values[0] += 0.5f;
    o.vy += 0.75f;
    Grow(o, 0.15f);
    if (o.partTicks % 2 == 0)
        Free(o, kObjectRisingOrb, kLayerFront, {Roll(360), Roll(7) + 3.0f, kOrbSpark});
    if (o.y < kBodyCallY) return true;
    // The body appears at a fixed stage point, wherever the orb crossed the height. It is created
    // free rather than as a child, since the orb dies right after.
    FreeAt(o, kObjectRisingOrb, kBodyX, kBodyY, o.facing, kLayerFront, {0.0f, 0.0f, kBody});
    o.Owner().PlayCharacterSound(kVoiceGreatBody);
    Die(o);
    return false;
}

// Creates a spark 480 above the body with a random facing, start angle and spin. The second
// parameter is not a speed here: RunHaloSpark subtracts it from the rotation on each update.
void HaloSpark(HeltorObject& o, std::int16_t part) {
    const std::int8_t facing = RandomInt(100) > 49 ? -1 : 1;
    const float angle = Roll(60);
    const float spin = Roll(10) * 0.1f;
    const float params[3] = {angle, spin, static_cast<float>(part)};
    o.CreateChildObject(kObjectRisingOrb, o.x, o.y + 480.0f, facing, kLayerFront, params, 3);
}

// False when the body ended this frame's update.
bool RunBody(HeltorObject& o) {
    // Once set, counters[0] keeps the body fading without hits. The halos read the same field from
    // their parent, so setting it also dismisses them.
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        Shrink(o, 0.98f);
        return !FadeOut(o, 12);
    }
    const Heltor& owner = o.Owner();
    if (owner.action != kSpellRisingOrb) {
        o.counters[0] = 1;
        return false;
    }
    // The strike clears the old result and grants one hit before NextPart, so an earlier contact
    // does not use up the blow. kBlow then has its own branch in UpdateRisingOrb.
    if (owner.part > 2) {
        o.Owner().PlayCharacterSound(kVoiceGreatBlow);
        o.hitResult = 0;
        o.hitsLeft = 1;
        o.counters[0] = 1;
        o.NextPart();
        return false;
    }
    // From alpha 0, eight updates reach 240 and the ninth sets 255. That last branch then repeats,
    // refilling hitsLeft to 99 and holding partTicks at zero while the body waits for its owner.
    if (Alpha(o) < 225) {
        SetAlpha(o, Alpha(o) + 30);
    } else {
        SetAlpha(o, 255);
        o.hitsLeft = 99;
        o.partTicks = 0;
    }
    SetScale(o, std::min(1.0f, o.scaleX + 0.01f));
    if (o.hitsLeft > 0) {
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        // The fourth update with a pending result clears it, so contacts repeat at that interval.
        if (o.hitResult != 0 && ++o.counters[1] >= 4) {
            o.counters[1] = 0;
            o.hitResult = 0;
        }
        HaloSpark(o, kHaloSpark);
        HaloSpark(o, kHaloSpark2);
    }
    return true;
}

bool RunHalo(HeltorObject& o) {
    if (o.counters[0] != 0) {
        Grow(o, 0.1f);
        return !FadeOut(o, 12);
    }
    if (!o.parent || o.parent->counters[0] != 0) o.counters[0] = 1;
    o.values[0] = std::min(0.5f, o.values[0] + 0.05f);
    // Six degrees per tick make one pulse last 60 ticks. With values[0] at its limit of 0.5, the
    // inner halo swings between 0.1 and 0.15 and the outer one between 0.0875 and 0.1625, in
    // opposite phase.
    const float t = static_cast<float>(o.partTicks) * 6.0f;
    if (o.part == kHaloIn) {
        SetScale(o, (SinDeg(t) * 0.05f + 0.25f) * o.values[0]);
        o.rotationZ += 1.0f;
    } else {
        SetScale(o, (SinDeg(-t) * 0.075f + 0.25f) * o.values[0]);
        o.rotationZ -= 0.5f;
    }
    return true;
}

bool RunHaloSpark(HeltorObject& o) {
    if (!o.parent) {
        // Ten is already past the limit tested below, so a spark without a parent starts fading in
        // this same update.
        o.counters[0] = 10;
    } else if (o.parent->counters[0] != 0) {
        o.counters[0] = 1;
    }
    Grow(o, 0.005f);
    o.rotationZ -= o.params[1];
    if (o.counters[0] != 0) {
        // After reaching full alpha, the counter goes from 1 to 10 over nine updates before the
        // fade begins.
        if (++o.counters[0] > 9) return !FadeOut(o, 10);
    } else if (Alpha(o) < 246) {
        SetAlpha(o, Alpha(o) + 10);
    } else {
        SetAlpha(o, 255);
        o.counters[0] = 1;
    }
    return true;
}

void UpdateRisingOrb(HeltorObject& o) {
    bool goesOn = true;
    switch (o.part) {
        case kRising:
            goesOn = RunRising(o);
            break;
        case kOrbSpark:
            goesOn = !RunSparkle(o, 10);
            break;
        case kBody:
            goesOn = RunBody(o);
            break;
        case kBlow:
            Shrink(o, 0.98f);
            goesOn = !FadeOut(o, 12);
            // The blow can connect only in its first ticks; the fading picture after that has no
            // hits left.
            if (o.partTicks > 3) o.hitsLeft = 0;
            break;
        case kHaloIn:
        case kHaloOut:
            goesOn = RunHalo(o);
            break;
        case kHaloSpark:
        case kHaloSpark2:
            goesOn = RunHaloSpark(o);
            break;
        default:
            break;
    }
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

// 859 ----------------------------------------------------------------------------------
// The stream's particle flies along its heading, hits once and fades: after its contact
// quickly, or from tick 40 on.
constexpr std::int32_t kParticleLife = 40;

void EnterStreamParticle(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    o.hitsLeft = 1;
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

void UpdateStreamParticle(HeltorObject& o) {
    if (o.hitResult == 5) {
        Die(o);
        return;
    }
    o.CheckGrazed(0);
    // The test on counters[0] makes this switch happen once, whether contact or age comes first.
    if (o.counters[0] == 0 && (o.hitResult != 0 || o.partTicks >= kParticleLife)) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    if (o.counters[0] != 0 && FadeOut(o, 20)) return;
    Grow(o, 0.01f);
    if (OutsideBoundsA(o)) return;
    Move(o);
    StepOrDie(o);
}

// The parts of an id share one enter and one update function, which is why those functions branch
// on o.part.
constexpr HeltorObject::Entry kOrbObjectEntries[] = {
    {kObjectCloudOrb, kObjectCloudOrb, EnterCloudOrb, UpdateCloudOrb},
    {kObjectRisingOrb, kObjectRisingOrb, EnterRisingOrb, UpdateRisingOrb},
    {kObjectStreamParticle, kObjectStreamParticle, EnterStreamParticle, UpdateStreamParticle},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> OrbSpellObjects() {
    return kOrbObjectEntries;
}

}  // namespace heltor
