// The objects of Grubbar's cards 101 and 105. 815: the core (kind 0) and the five beams (1)
// that stand 95 ahead of the boss, swing out to their headings and thicken, hitting up to
// five times, and close when the boss leaves the skill or passes its frame 14. 816: the wave
// (12) that runs ahead growing, sprays wave bullets (16) back in a swaying fan (more and
// faster with the card's level), leaves pulses (15), a flash (13) and a ring (14); the
// bullets' glows (8-11).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shot_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_skill_objects_beams_local {

using namespace grubbar;
using namespace shot_steps;
using object_kit::Die;
using object_kit::FadeOut;

constexpr std::int8_t kBeamCard = 1;
constexpr std::int8_t kWaveCard = 5;
constexpr std::int32_t kGraze = 6;

const Grubbar& Boss(const GrubbarObject& o) {
    return o.Owner();
}

bool BossInBeams(const GrubbarObject& o) {
    return Boss(o).action >= 520 && Boss(o).action <= 523;
}

// Reads the boss anew on each call, so whatever calls it every frame moves along and changes
// sides: x plus 95 at facing 1, x minus 95 at facing -1.
void StandAtTheHand(GrubbarObject& o) {
    o.x = Boss(o).x + 95.0f * Boss(o).facing;
    o.y = Boss(o).y + 145.0f;
}

// 815.
void EnterBeam(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.hitsLeft = 5;
    o.skillSlot = kBeamCard;
    StartInPart(o);
    if (Kind(o) == 1) {
        // Starts long and nearly flat; StepOpenBeam leaves this thickness alone until the beam's
        // frame 1, then works it out from value 1.
        o.scaleX = 10.0f;
        o.scaleY = 0.1f;
    }
}

// The core stays at the hand while the beams are out, then shrinks for 10 frames and
// swells out pale. False when it ended.
bool StepCore(GrubbarObject& o) {
    if (Boss(o).IsInHitStun()) {
        Die(o);
        return false;
    }
    const bool out = BossInBeams(o) && Boss(o).frame >= 1 && Boss(o).frame <= 16;
    if (out && o.counters[0] == 0) {
        StandAtTheHand(o);
        return true;
    }
    // Counter 0 is a latch: once the core has left the hand it keeps closing, even if the boss
    // comes back into the frame range. Ten steps of 0.9 leave about 35 percent of its size.
    o.counters[0] = 1;
    if (o.counters[1] < 10) {
        ++o.counters[1];
        object_kit::ScaleBy(o, 0.9f);
        return true;
    }
    object_kit::ScaleUp(o, 0.01f);
    // Tested before the subtraction, so alpha can't drop below 1. From 255, sixteen steps of 15
    // leave 15, and the next call ends the core.
    if (object_kit::Alpha(o) < 16) {
        Die(o);
        return false;
    }
    object_kit::SetAlpha(o, object_kit::Alpha(o) - 15);
    object_kit::LowerGreenBlue(o, 15);
    return true;
}

// Moving to frame 2 is what makes UpdateBeam take its closing branch from the next update on. The
// tick count restarts because that branch measures the closing time with it.
void CloseBeam(GrubbarObject& o) {
    o.partTicks = 0;
    o.SetFrame(2);
}

// An open beam (its frames 0 and 1). False when it ended.
bool StepOpenBeam(GrubbarObject& o) {
    const Grubbar& boss = Boss(o);
    if (boss.IsInHitStun()) {
        for (int i = 0; i < 12; ++i) {
            const float along = 130.0f * static_cast<float>(i) * CosDeg(o.rotationZ);
            o.CreateEffect(kEffectHitFlash, o.x + o.facing * along,
                           o.y + 130.0f * SinDeg(o.rotationZ), o.facing, kLayerFront);
        }
        Die(o);
        return false;
    }
    if (!BossInBeams(o)) {
        CloseBeam(o);
        return true;
    }
    StandAtTheHand(o);
    if (boss.frame == 0 || boss.frame > 14) {
        CloseBeam(o);
        return true;
    }
    // The sine makes the swing quick at first and soft at the end: after 10 updates value 0 is 30
    // and the beam stands at half its heading, after 30 it is 90 and the beam rests on the full
    // heading.
    o.values[0] = std::min(o.values[0] + 3.0f, 90.0f);
    o.rotationZ = SinDeg(o.values[0]) * o.Param(0);
    if (o.frame >= 1) {
        // The same easing for thickness, in ten updates: sin 9 gives about 0.31 at first, and sin
        // 90 holds it at 2.0.
        o.values[1] = std::min(o.values[1] + 9.0f, 90.0f);
        o.scaleY = SinDeg(o.values[1]) * 2.0f;
    }
    // A graze gives a hit back and clears the result, so it isn't counted again next frame; ReArm
    // is left out for that frame.
    if (o.hitResult == kGraze) {
        ++o.hitsLeft;
        o.hitResult = 0;
    } else {
        object_kit::ReArm(o, 9, o.counters[0]);
    }
    return true;
}

// The step functions return false once the object has died, and the sequence must not be stepped
// after that. While closing, twenty updates at 0.85 bring the thickness down to about 4 percent.
void UpdateBeam(GrubbarObject& o) {
    o.skillSlot = kBeamCard;
    bool goesOn = true;
    if (Kind(o) == 0) {
        goesOn = StepCore(o);
    } else if (o.frame <= 1) {
        goesOn = StepOpenBeam(o);
    } else {
        o.scaleY *= 0.85f;
        if (o.partTicks > 19) {
            Die(o);
            goesOn = false;
        }
    }
    if (goesOn) object_kit::StepOrDie(o);
}

// 816.
constexpr int kWave = 12;
constexpr int kFlash = 13;
constexpr int kRing = 14;
constexpr int kPulse = 15;
constexpr int kWaveBullet = 16;

// The second spawn parameter means something different by kind: the ring's growth per frame, the
// pulse's scale, the bullet's speed. A bullet starts invisible and without hits; StepWaveBullet
// arms it once it has faded in.
void EnterWave(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = kWaveCard;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    switch (Kind(o)) {
        case kWave:
            HeadingMotion(o);
            object_kit::Spawn(o, kObjectWave, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kFlash);
            object_kit::Spawn(o, kObjectWave, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.5f, kRing);
            break;
        case kPulse:
            object_kit::SetScale(o, o.Param(1));
            break;
        case kWaveBullet:
            object_kit::SetAlpha(o, 0);
            o.hitsLeft = 0;
            o.rotationZ = o.Param(0) + 180.0f;
            SpawnPartChild(o, kLayerBack, 8);
            break;
        default:
            break;
    }
}

// The bullets' rhythm by card 105's level: every 3rd frame at 4.0, every 2nd at 7.0 (level
// 3), every frame at 10.0 (level 4 and above).
void SprayWaveBullets(GrubbarObject& o) {
    const int level = OwnerCardLevel(o, kWaveCard);
    const std::int32_t every = level >= 4 ? 1 : (level == 3 ? 2 : 3);
    const float speed = level >= 4 ? 10.0f : (level == 3 ? 7.0f : 4.0f);
    if (o.partTicks % every != 0) return;
    // The two phases give opposite sines, so each pair opens evenly about 180, straight back. At
    // tick 3 the angle is 81 and the headings are about 224 and 136; at tick 0 both are 180.
    const float t = 27.0f * static_cast<float>(o.partTicks);
    const float front = o.x + o.facing * o.scaleX * 100.0f;
    for (const float phase : {0.0f, 180.0f}) {
        object_kit::Spawn(o, kObjectWave, front, o.y, o.facing, kLayerFront,
                          SinDeg(t + phase) * 45.0f + 180.0f, speed, kWaveBullet);
    }
}

bool StepWave(GrubbarObject& o) {
    if (EndedByOwnerHit(o, 3, 4)) return false;
    if (o.counters[0] == 0) {
        // Growth is fast up to scale 6.0 and then nearly stops: 5.75 still gets 0.25, 6.0 gets
        // only 0.02.
        object_kit::ScaleUp(o, o.scaleX < 6.0f ? 0.25f : 0.02f);
    } else {
        object_kit::ScaleBy(o, 0.92f);
    }
    o.CheckGrazed(0);
    // A clash sets counter 0 for good, so from the next update the wave shrinks and doesn't grow
    // again.
    if (o.CheckBulletClash(1)) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    bool goesOn = true;
    if (o.hitsLeft < 0) {
        object_kit::ScaleBy(o, 0.95f);
        goesOn = !FadeOut(o, 10);
    } else {
        if (o.partTicks % 2 == 0) {
            // The pulse is given the wave's present scaleX, so it starts at the size the wave has
            // at that moment.
            object_kit::Spawn(o, kObjectWave, o.x, o.y, o.facing, kLayerFront, 0.0f, o.scaleX,
                              kPulse);
        }
        SprayWaveBullets(o);
    }
    if (goesOn) {
        // Set again each update because the box follows the scale: at 6.0 it reaches 600 ahead and
        // 30 to either side. SprayWaveBullets uses the same 100 per unit of scale to find the
        // front.
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(5.0f * o.scaleY),
                            static_cast<std::int32_t>(100.0f * o.scaleX),
                            static_cast<std::int32_t>(-5.0f * o.scaleY),
                            static_cast<std::int16_t>(o.rotationZ), 0, 0);
    }
    return goesOn;
}

// Fades in, hits for a few frames while it slows, then fades out.
bool StepWaveBullet(GrubbarObject& o) {
    bool goesOn = true;
    if (o.counters[0] == 0) {
        if (EndedByOwnerHit(o, 0, 2)) return false;
        const std::int32_t alpha = object_kit::Alpha(o) + 20;
        object_kit::SetAlpha(o, std::min(alpha, 255));
        // With 20 a call from 0, the twelfth call reaches 240 and arms the bullet. The block below
        // runs in that same call and takes the counter to 2, so the hit stays open through call 19
        // and the fade starts on call 20. From then on a hit on the boss no longer ends the
        // bullet.
        if (alpha >= 236) {
            object_kit::SetAlpha(o, 255);
            o.counters[0] = 1;
            o.hitsLeft = 1;
        }
    }
    if (o.counters[0] > 0) {
        ++o.counters[0];
        o.params[1] *= 0.9f;
        if (o.hitsLeft < 1 || o.counters[0] > 9) {
            o.hitsLeft = 0;
            goesOn = !FadeOut(o, 10);
        } else if (EndedByOwnerHit(o, 0, 2)) {
            return false;
        }
    }
    o.params[1] = std::max(o.params[1], 1.0f);
    HeadingMotion(o);
    return goesOn;
}

// False means the piece has ended. The order within each condition matters: FadeOut isn't called
// until the flash is down to 0.2 or the ring has reached tick 10. The ring's growth decays from
// 0.5 to 0.425, 0.36 and on to a floor of 0.05.
bool StepWavePiece(GrubbarObject& o) {
    switch (Kind(o)) {
        case kWave:
            return StepWave(o);
        case kFlash:
            object_kit::ScaleBy(o, 0.9f);
            return o.scaleX > 0.2f || !FadeOut(o, 10);
        case kRing:
            object_kit::ScaleUp(o, o.Param(1));
            o.params[1] = std::max(o.params[1] * 0.85f, 0.05f);
            return o.partTicks < 10 || !FadeOut(o, 10);
        case kPulse:
            o.scaleX += 0.15f;
            o.scaleY *= 0.9f;
            return !FadeOut(o, 20);
        case kWaveBullet:
            return StepWaveBullet(o);
        default:
            // ParentGlow must come first, as the parent is read right after it. Copying alpha lets
            // a glow fade in and out with its bullet.
            if (!ParentGlow(o)) return false;
            object_kit::SetAlpha(o, object_kit::Alpha(*o.parentObject));
            return true;
    }
}

void UpdateWave(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    if (StepWavePiece(o)) WideTail(o);
}

constexpr GrubbarObject::Entry kGrubbarBeamSkillObjects[] = {
    {kObjectBeam, kObjectBeam, EnterBeam, UpdateBeam},
    {kObjectWave, kObjectWave, EnterWave, UpdateWave},
};

}  // namespace grubbar_skill_objects_beams_local
using namespace grubbar_skill_objects_beams_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> BeamSkillObjects() {
    return kGrubbarBeamSkillObjects;
}

}  // namespace grubbar
