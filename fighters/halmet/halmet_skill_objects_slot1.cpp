// The objects of the slot-1 skills: the beams 815 that swing out of the hand and close when
// the owner's skill ends, the great orb 816 that sweeps bullets behind it, and the hopping
// spirits 817 that re-form and hop again.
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

constexpr std::int32_t kEffectShard = 201;
// From this animation frame on the beam is closing; the frames before it are the swing.
constexpr std::int16_t kBeamClosingFrame = 2;

bool OwnerIn(const Object& o, std::int16_t first, std::int16_t last) {
    return o.Owner().action >= first && o.Owner().action <= last;
}

// 815.
void EnterBeam(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 5;
    o.skillSlot = kBeamCardIndex;
    StartInPart(o);
    if (o.part >= 1) {
        // A beam starts long and nearly flat; Beam opens its height over the following frames.
        o.scaleX = 10.0f;
        o.scaleY = 0.1f;
    }
}

void SitAtHand(Object& o) {
    // Called every frame in place of a velocity, so the flash and the beams follow the owner as it
    // moves.
    const CharacterEx& owner = o.Owner();
    o.x = owner.x + 95.0f * o.facing;
    o.y = owner.y + 145.0f;
}

// The hand flash stays while the beams swing, then shrinks and fades, reddening.
bool HandFlash(Object& o) {
    if (o.Owner().IsInHitStun()) {
        Die(o);
        return false;
    }
    const std::int16_t ownerFrame = o.Owner().frame;
    // counters[0] is a latch: the first frame outside this window sets it, and the flash then
    // closes for good even if the owner comes back into the window.
    if (o.counters[0] == 0 && OwnerIn(o, 520, 523) && ownerFrame >= 1 && ownerFrame <= 16) {
        SitAtHand(o);
        return true;
    }
    o.counters[0] = 1;
    // Ten frames at 0.9 leave about 35 percent of the size; only then does the fade begin.
    if (o.counters[1] < 10) {
        ++o.counters[1];
        ScaleBy(o, 0.9f);
        return true;
    }
    ScaleUp(o, 0.01f);
    return !FadeOutDarkening(o, 15, 0x0000FFFFu);
}

bool Beam(Object& o) {
    // Tested first, so a closing beam no longer reacts to the owner. Its height falls to about 4
    // percent in 20 ticks before it dies.
    if (o.frame >= kBeamClosingFrame) {
        o.scaleY *= 0.85f;
        if (o.partTicks < 20) return true;
        Die(o);
        return false;
    }
    if (o.Owner().IsInHitStun()) {
        // A hit on the owner shatters the beam: twelve shards stand 130 units apart along its
        // current angle, from the hand out to 1430.
        for (int i = 0; i < 12; ++i) {
            const float reach = static_cast<float>(i) * 130.0f;
            o.CreateEffect(kEffectShard, o.x + o.facing * reach * CosDeg(o.rotationZ),
                           o.y + reach * SinDeg(o.rotationZ), o.facing, kLayerFront);
        }
        Die(o);
        return false;
    }
    if (!OwnerIn(o, 520, 523)) {
        // Jumps to the closing frame and restarts partTicks, because the closing branch counts its
        // 20 ticks from here. False does not mean death in this case; it only skips this frame's
        // animation step.
        o.SetFrame(kBeamClosingFrame);
        o.partTicks = 0;
        return false;
    }
    SitAtHand(o);
    const std::int16_t ownerFrame = o.Owner().frame;
    if (ownerFrame >= 1 && ownerFrame <= 14) {
        // The phase gains 3 degrees a frame and the sine eases the swing: after 10 frames sin(30)
        // puts the beam at half of Param(0). The swing stops where it is when the owner leaves
        // frames 1 to 14.
        o.values[0] = std::min(90.0f, o.values[0] + 3.0f);
        o.rotationZ = SinDeg(o.values[0]) * o.Param(0);
    }
    if (o.frame >= 1) {
        // The height opens from 0 to 2 in ten frames of 9 degrees.
        o.values[1] = std::min(90.0f, o.values[1] + 9.0f);
        o.scaleY = 2.0f * SinDeg(o.values[1]);
    }
    o.CheckGrazed(0);
    ReArm(o, 9, o.counters[0]);
    return true;
}

void UpdateBeam(Object& o) {
    o.skillSlot = kBeamCardIndex;
    const bool goesOn = o.part == 0 ? HandFlash(o) : Beam(o);
    if (goesOn) StepOrDie(o);
}

// 816.
void EnterGreatOrb(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = kGreatOrbCardIndex;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    // Parts 0 to 3 are bullets, 4 to 7 shards, 8 to 11 glows, 12 the orb, 13 and 14 its flashes,
    // 15 the marks it leaves and 16 the bullets that fade in.
    if (o.part <= 3) {
        SetScale(o, DrawF(4) * 0.1f + 0.8f);
        SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part + 8));
    } else if (o.part <= 7) {
        EnterScatter(o, 2);
    } else if (o.part == 12) {
        HeadingMotion(o);
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 13.0f);
        // For part 14 the second param is no speed but the first growth step of its scale.
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.5f, 14.0f);
    } else if (o.part == 15) {
        // The orb passes its own scale as the second param, so each mark starts as large as the
        // orb was.
        SetScale(o, o.Param(1));
    } else if (o.part == 16) {
        // Starts unseen and unable to hit; FadingInBullet arms it once it is opaque. Its glow
        // copies this alpha in the update below.
        SetAlpha(o, 0);
        o.hitsLeft = 0;
        o.rotationZ = o.Param(0) + 180.0f;
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 8.0f);
    }
}

bool OrbBullet(Object& o) {
    if (o.CheckOwnerHit(0, 0, 2)) {
        Die(o);
        return false;
    }
    return FlyOrBurst(o, 180, -0.02f, 2.0f);
}

// Two bullets sweeping behind the orb: every third frame at level 2 or below, every second
// at 3, every frame from 4, faster with the level.
void SweepBullets(Object& o) {
    const int level = OwnerCardLevel(o, kGreatOrbCardIndex);
    const int every = level >= 4 ? 1 : (level == 3 ? 2 : 3);
    const float speed = level >= 4 ? 10.0f : (level == 3 ? 7.0f : 4.0f);
    // At level 3, with every at 2, odd ticks fire nothing.
    if (o.partTicks % every != 0) return;
    // The two phases are half a turn apart, so the bullets swing as mirror images about 180,
    // straight back. At tick 10 the sweep is 270, which gives headings 135 and 225.
    const float sweep = static_cast<float>(o.partTicks) * 27.0f;
    const float x = o.x + o.facing * o.scaleX * 100.0f;
    for (float phase : {0.0f, 180.0f}) {
        Spawn(o, o.action, x, o.y, o.facing, kLayerFront, SinDeg(sweep + phase) * 45.0f + 180.0f,
              speed, 16.0f);
    }
}

bool GreatOrb(Object& o) {
    if (o.CheckOwnerHit(0, 3, 4)) {
        Die(o);
        return false;
    }
    // counters[0] is 0 while the orb grows, quickly up to scale 6 and slowly after, and becomes 1
    // when a bullet clash turns the growth into shrinking.
    if (o.counters[0] == 0) {
        ScaleUp(o, o.scaleX < 6.0f ? 0.25f : 0.02f);
    } else {
        ScaleBy(o, 0.92f);
    }
    o.CheckGrazed(0);
    if (o.CheckBulletClash(1)) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    if (o.hitsLeft < 0) {
        ScaleBy(o, 0.95f);
        return !FadeOut(o, 10);
    }
    if (o.partTicks % 2 == 0) {
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, o.scaleX, 15.0f);
    }
    SweepBullets(o);
    // The box is derived from the scale, which changes each frame, so it is set anew each time:
    // scale 6 gives 94, 600 and -94.
    o.SetExtraAttackBox(0, static_cast<std::int32_t>(14.0f * o.scaleY + 10.0f),
                        static_cast<std::int32_t>(100.0f * o.scaleX),
                        static_cast<std::int32_t>(-14.0f * o.scaleY - 10.0f),
                        static_cast<std::int16_t>(o.rotationZ), 0, 0);
    return true;
}

bool FadingInBullet(Object& o) {
    // While counters[0] is 0 the bullet fades in; from 1 on it counts the frames since it was
    // armed.
    if (o.counters[0] == 0) {
        if (o.CheckOwnerHit(0, 0, 2)) {
            Die(o);
            return false;
        }
        // Below 236 a step of 20 cannot pass 255. Starting from 0, twelve steps reach 240, and the
        // thirteenth frame sets 255 and arms the bullet.
        if (Alpha(o) < 236) {
            SetAlpha(o, Alpha(o) + 20);
        } else {
            SetAlpha(o, 255);
            o.counters[0] = 1;
            o.hitsLeft = 1;
        }
    } else {
        ++o.counters[0];
        o.params[1] *= 0.9f;
        // A bullet that has spent its hit or reached its ninth armed frame is disarmed and fades;
        // setting hitsLeft to 0 keeps it in this branch from then on.
        if (o.hitsLeft < 1 || o.counters[0] > 9) {
            o.hitsLeft = 0;
            if (FadeOut(o, 10)) return false;
        } else if (o.CheckOwnerHit(0, 0, 2)) {
            Die(o);
            return false;
        }
    }
    // The floor of 1 keeps the 0.9 slowdown above from bringing the bullet to a standstill.
    o.params[1] = std::max(1.0f, o.params[1]);
    HeadingMotion(o);
    return true;
}

bool GreatOrbFlash(Object& o) {
    if (o.part == 13) {
        ScaleBy(o, 0.9f);
        // The short circuit holds the fade back until the flash has shrunk to 0.2; part 14 below
        // waits for tick 10 in the same way.
        return o.scaleX > 0.2f || !FadeOut(o, 10);
    }
    if (o.part == 14) {
        ScaleUp(o, o.Param(1));
        // Growth slows by 15 percent a frame but never falls under 0.05, so the flash keeps
        // spreading while it fades.
        o.params[1] = std::max(0.05f, o.params[1] * 0.85f);
        return o.partTicks < 10 || !FadeOut(o, 10);
    }
    o.scaleX += 0.15f;
    o.scaleY *= 0.9f;
    return !FadeOut(o, 20);
}

void UpdateGreatOrbObject(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = OrbBullet(o);
    } else if (o.part <= 7) {
        StepScatter(o);
        goesOn = o.alive > 0;
    } else if (o.part <= 11) {
        goesOn = ParentGlow(o);
        // ParentGlow returned true, so the parent is not null here.
        if (goesOn) SetAlpha(o, Alpha(*o.parent));
    } else if (o.part == 12) {
        goesOn = GreatOrb(o);
    } else if (o.part == 16) {
        goesOn = FadingInBullet(o);
    } else {
        goesOn = GreatOrbFlash(o);
    }
    // The wide box lets the orb and its bullets live up to 500 units beyond the stage box.
    if (goesOn) WideTail(o);
}

// 817.
void EnterSpirit(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kSpiritCardIndex;
    StartInPart(o);
    if (o.part == 1) {
        // A freshly spawned spirit skips the growing stage 0 and starts in the air. Its first two
        // params are the velocity itself, not a heading and a speed.
        o.counters[0] = 1;
        o.vx = o.Param(0);
        o.vy = o.Param(1);
        o.hitsLeft = 1;
    } else if (o.part == 2) {
        HeadingMotion(o);
        SetScale(o, DrawF(75) * 0.01f + 0.75f);
    } else if (o.part == 3) {
        HeadingMotion(o);
        o.vy += 2.0f;
    }
}

bool OwnerStartsSpirits(const Object& o) {
    // The first frame of the owner's next cast, which makes the spirits still about give way.
    return OwnerIn(o, 530, 531) && o.Owner().frame == 0;
}

// The graze limit by the level: none at 1 or below, then 2, 5 and 10.
void GrazeByLevel(Object& o) {
    const int level = OwnerCardLevel(o, kSpiritCardIndex);
    if (level <= 1) return;
    o.CheckGrazed(level == 2 ? 2 : (level == 3 ? 5 : 10));
}

bool Spirit(Object& o) {
    if (o.CheckOwnerHit(1, 0, 4)) {
        Die(o);
        return false;
    }
    GrazeByLevel(o);
    if (o.hitResult != 0 || OwnerStartsSpirits(o)) {
        for (int i = 0; i < 5; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(40) * 0.1f + 2.0f;
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 2.0f);
        }
        Die(o);
        return false;
    }
    // Stage 0 grows the spirit and launches it, stage 1 is the hop, and the default stage shrinks
    // it after landing.
    switch (o.counters[0]) {
        case 0:
            ScaleUp(o, 0.2f);
            if (o.scaleX > 1.0f) {
                SetScale(o, 1.0f);
                o.counters[0] = 1;
                o.vx = DrawF(40) * 0.1f + 10.0f;
                o.vy = DrawF(60) * 0.1f + 10.0f;
                o.hitsLeft = 1;
            }
            break;
        case 1:
            if (o.partTicks % 6 == 0) {
                const float heading = DrawF(360);
                const float dy = 20.0f - DrawF(40);
                const float dx = 20.0f - DrawF(40);
                Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerFront, heading, 2.0f, 3.0f);
            }
            o.vy -= 0.75f;
            // Looks one move ahead, so the spirit halts before it would pass the floor, and only
            // while falling, so a hop that starts on the floor does not land at once.
            if (o.vy < 0.0f && o.y + o.vy <= FloorUnder(o)) {
                o.vx = 0.0f;
                o.vy = 0.0f;
                o.counters[0] = 2;
                o.hitsLeft = 0;
            }
            break;
        default:
            ScaleUp(o, -0.2f);
            if (o.scaleX >= 0.0f) break;
            // Param(3) holds the hops still to come: with 2 the spirit hops three times in all,
            // spending one at each landing but the last.
            if (o.Param(3) <= 0.0f) {
                Die(o);
                return false;
            }
            o.params[3] -= 1.0f;
            SetScale(o, 0.0f);
            o.GotoPart(5);
            break;
    }
    return true;
}

// Unseen, the spirit walks back for 20 frames and re-forms to hop again.
bool WalkBack(Object& o) {
    if (o.CheckOwnerHit(0, 0, 0) || OwnerStartsSpirits(o)) {
        Die(o);
        return false;
    }
    // Set every frame; 20 frames at 6 units carry it about 120 units back.
    o.vx = -6.0f;
    if (o.partTicks < 20) return true;
    o.GotoPart(1);
    SetScale(o, 0.0f);
    o.hitsLeft = 1;
    o.vx = 0.0f;
    o.vy = 0.0f;
    // Stage 0 must be chosen by hand here, so that the spirit grows from scale 0 and draws a new
    // launch velocity.
    o.counters[0] = 0;
    return true;
}

bool SpiritBit(Object& o) {
    if (o.part == 0) {
        ScaleUp(o, -0.03f);
        return !FadeOut(o, 15);
    }
    if (o.part == 2) {
        ScaleBy(o, 0.99f);
        if (FadeOut(o, 10)) return false;
        HeadingMotion(o);
        // HeadingMotion has just rebuilt vy, so the growing lift is kept in values[0] and added
        // after it. Part 3 below never calls it and can add straight to vy.
        o.vy += o.values[0];
        o.values[0] += 0.2f;
        return true;
    }
    if (FadeOut(o, 10)) return false;
    ScaleBy(o, 0.97f);
    o.vy += 0.5f;
    return true;
}

void UpdateSpirit(Object& o) {
    bool goesOn = true;
    if (o.part == 1) {
        goesOn = Spirit(o);
    } else if (o.part == 5) {
        goesOn = WalkBack(o);
    } else {
        goesOn = SpiritBit(o);
    }
    if (goesOn) StandardTail(o);
}

constexpr HalmetObject::Entry kHalmetSkillObjectsSlot1[] = {
    {kObjectBeam, kObjectBeam, EnterBeam, UpdateBeam},
    {kObjectGreatOrb, kObjectGreatOrb, EnterGreatOrb, UpdateGreatOrbObject},
    {kObjectHoppingSpirit, kObjectHoppingSpirit, EnterSpirit, UpdateSpirit},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> SkillObjectsSlot1() {
    return kHalmetSkillObjectsSlot1;
}

}  // namespace halmet
