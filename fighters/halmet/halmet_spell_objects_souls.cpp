// The spells' souls: a bullet that settles on the opponent it hits. The soul drain 852 (602)
// then drains the opponent down to 1 hit point, circled by sparkles; the haunting spirit 855
// (605) draws spirits in and explodes at part time 360.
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

// Runs both souls through one templated update, whose flag picks the behaviour of part 3, the
// settled part and the parts after it. The bullet is part 0, and on a hit the same object jumps to
// part 4, so it can be the parent of the spirits or sparkles around the target. When the settled
// soul sets its first counter to 1, it starts to fade itself, and its children see that and end
// too. Part helpers return false once the object is finished or must skip the closing movement
// step.
constexpr std::int16_t kBullet = 0;
constexpr std::int16_t kSettled = 4;
constexpr int kOwnSoundSettle = 53;
constexpr int kOwnSoundExplode = 54;
// With the limit at part time 299, one soul takes roughly 1200 hit points at most.
constexpr std::int16_t kDrainPerFrame = 4;
constexpr std::int32_t kDrainLast = 299;
constexpr std::int32_t kHauntLast = 360;

// A missing target counts as down, so code after this check may use the pointer.
bool TargetDown(const Object& o) {
    return !o.target || o.target->hp <= 0;
}

// Layer -1 on the far half of a circle, 1 on the near half, by the whole degrees of `angle`.
std::int8_t LayerOfSide(float angle) {
    // The remainder keeps its sign in C++, so negative angles need their own test: -200 stays -200
    // and lands in front, just like 160. Callers place the object at the negated angle, which puts
    // the upper half of the ellipse behind the target.
    const int a = static_cast<int>(angle) % 360;
    if (angle > 0.0f) return a >= 180 ? kLayerBack : kLayerFront;
    return a < -180 ? kLayerFront : kLayerBack;
}

void EnterSpark(Object& o) {
    o.rotationZ = DrawF(360);
    SetScale(o, DrawF(50) * 0.01f + 1.0f);
}

bool FadingSpark(Object& o, bool falls) {
    if (FadeOut(o, 13)) return false;
    HeadingMotion(o);
    if (falls) {
        // The push on vy grows by 0.2 after each use, so it strengthens as the spark ages.
        o.vy += o.values[0];
        o.values[0] += 0.2f;
    }
    return true;
}

// The bullet: sparks on its way; on a hit it settles on the target (true); spent by a
// graze or clash it bursts.
bool SoulBullet(Object& o, bool hauntsWithSpirits) {
    // Ends a bullet that has left the stretch from -200 to 1480 without hitting.
    if (o.x > 1480.0f || o.x < -200.0f) {
        Die(o);
        return false;
    }
    if (o.partTicks % 2 == 0) {
        const float heading = DrawF(360);
        const float speed = DrawF(10);
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 1.0f);
    }
    o.CheckGrazed(0);
    // Tested before the spent check below, since a bullet that has hit may have no hits left
    // either and would then burst instead of settling.
    if (o.hitResult == kHitResultHit || o.hitResult == kHitResultHitNoStagger) {
        if (o.target) {
            o.x = o.target->x;
            o.y = o.target->y + 100.0f;
        }
        // Starts invisible; the settled part raises the alpha step by step.
        SetAlpha(o, 0);
        o.layer = kLayerBack;
        o.GotoPart(kSettled);
        o.PlayCharacterSound(kOwnSoundSettle);
        if (hauntsWithSpirits) {
            for (int i = 0; i < 8; ++i) {
                // The eight spirits stand 45 degrees apart, and their second parameter is the part
                // time of their burst: 40, 80 and so on up to 320, all before the explosion at
                // 360.
                SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 45.0f * i,
                           40.0f * i + 40.0f, 3.0f);
            }
        }
        return false;
    }
    if (o.hitsLeft < 1) {
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 360.0f, DrawF(7) + 7.0f, 2.0f);
        Die(o);
        return false;
    }
    HeadingMotion(o);
    return true;
}

// Settled on the target, pulsing.
void StayOnTarget(Object& o) {
    if (o.target) {
        o.x = o.target->x;
        o.y = o.target->y + 100.0f;
    }
    // Six degrees a tick makes one pulse last 60 ticks, between 0.75 and 1.25 of full size. The
    // height runs 45 degrees ahead of the width, so the soul wobbles rather than just swelling.
    const float beat = static_cast<float>(o.partTicks) * 6.0f;
    o.scaleX = SinDeg(beat) * 0.25f + 1.0f;
    o.scaleY = SinDeg(beat + 45.0f) * 0.25f + 1.0f;
}

bool OwnerStartsSpell(const Object& o) {
    const CharacterEx& owner = o.Owner();
    // Asks for the very first frame of a spell, so the later frames of a spell already running do
    // not end the drain, but starting another one does.
    return owner.action >= 600 && owner.action <= 689 && owner.part == 0 && owner.frame == 0;
}

bool FadeAway(Object& o) {
    // Replaces the width that StayOnTarget has just set, so both axes beat together during the
    // fade.
    o.scaleX = o.scaleY;
    return !FadeOut(o, 5);
}

// 852.
void EnterSoulDrain(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == kBullet) o.hitsLeft = 1;
    if (o.part == 1 || o.part == 2) EnterSpark(o);
    if (o.part == 3) {
        SetScale(o, DrawF(100) * 0.01f + 1.0f);
        // For a sparkle this counter is its lifetime, at least 60 ticks; in the settled soul the
        // same counter is the flag for fading.
        o.counters[0] = static_cast<std::int16_t>(Draw(180) + 60);
        o.values[0] = DrawF(360);
        o.values[1] = DrawF(20) * 0.1f + 1.0f;
        // About half of the sparkles circle the other way.
        if (Draw(100) < 50) o.values[1] = -o.values[1];
        SetAlpha(o, 0);
    }
    if (o.part == kSettled) SetAlpha(o, 0);
}

// The drain never knocks out: it stops at 1 hit point.
bool Drain(Object& o) {
    StayOnTarget(o);
    if (o.counters[0] != 0) return FadeAway(o);
    if (TargetDown(o)) {
        o.counters[0] = 1;
        return true;
    }
    Character& target = *o.target;
    // With 5 hit points left the target goes to 1 by subtraction; with 4 or fewer it is set to 1
    // directly, so the value cannot reach 0.
    if (target.hp >= kDrainPerFrame + 1) {
        target.hp = static_cast<std::int16_t>(target.hp - kDrainPerFrame);
    } else {
        target.hp = 1;
    }
    SetAlpha(o, Alpha(o) >= 236 ? 255 : Alpha(o) + 20);
    // Only raises the flag; the fade begins on the next update, and the sparkles read the same
    // flag through their parent.
    if (target.hp <= 1 || o.CheckOwnerHit(0, 0, 0) || o.partTicks >= kDrainLast ||
        OwnerStartsSpell(o)) {
        o.counters[0] = 1;
    }
    if (o.partTicks % 15 == 0) {
        const float radius = DrawF(175) + 100.0f;
        const float height = DrawF(150) + 50.0f;
        // Radius and height become the sparkle's first two parameters, which OrbitingSparkle reads
        // as the size of its ellipse and its height over the target.
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, radius, height, 3.0f);
    }
    return true;
}

bool OrbitingSparkle(Object& o) {
    o.values[0] += o.values[1];
    const Object* parent = o.parent;
    // Without a parent the flag cannot be read, so the sparkle fades where it is.
    if (!parent) return !FadeOut(o, 5);
    if (o.target) {
        o.x = o.target->x + o.facing * CosDeg(-o.values[0]) * o.Param(0);
        // A fifth of the radius vertically turns the circle into a flat ring seen from the side.
        o.y = o.target->y + SinDeg(-o.values[0]) * o.Param(0) * 0.2f + o.Param(1);
    }
    o.layer = LayerOfSide(o.values[0]);
    if (o.partTicks >= o.counters[0] || parent->counters[0] == 1) return !FadeOut(o, 5);
    SetAlpha(o, std::min(255, Alpha(o) + 10));
    return true;
}

// 855.
void EnterHaunting(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    switch (o.part) {
        case kBullet:
            o.hitsLeft = 1;
            break;
        case 1:
        case 2:
            EnterSpark(o);
            break;
        case 3:
            // The results are dropped, but the calls mirror the draws of the soul drain's sparkle;
            // taking one out could change what later draws return.
            Draw(360);
            Draw(20);
            o.values[2] = 200.0f;
            o.values[3] = DrawF(360);
            Draw(100);
            SetAlpha(o, 0);
            break;
        case kSettled:
            SetAlpha(o, 0);
            break;
        case 5:
            o.values[0] = DrawF(100) * 0.1f - 5.0f;
            HeadingMotion(o);
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case 6:
            HeadingMotion(o);
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case 7:
            // Arms the blast for its hit; HauntingBit disarms it again after the first ticks.
            o.hitsLeft = 1;
            break;
        case 9:
            o.values[0] = DrawF(100) * 0.1f - 5.0f;
            HeadingMotion(o);
            SetScale(o, DrawF(10) * 0.1f + 1.0f);
            break;
        default:
            break;
    }
}

// Spirits close in on the target on a shrinking ellipse, bursting on arrival.
bool ConvergingSpirit(Object& o) {
    o.params[0] += 3.0f;
    SetScale(o, SinDeg(static_cast<float>(o.partTicks) * 8.0f + o.values[3]) * 0.25f + 1.0f);
    const Object* parent = o.parent;
    if (!parent) return !FadeOut(o, 5);
    // This offset starts at 200 and loses 5 percent an update, so the spirit begins at a radius of
    // about 210, swings outwards as the offset fades and then closes in. At part time 180 the
    // radius is close to 200.
    o.values[2] *= 0.95f;
    const float radius =
        std::max(0.0f, (1.0f - static_cast<float>(o.partTicks) / 360.0f) * 400.0f) - o.values[2];
    o.values[1] = radius;
    if (o.target) {
        o.x = o.target->x + o.facing * CosDeg(-o.Param(0)) * radius * 0.75f;
        o.y = o.target->y + 100.0f + SinDeg(-o.Param(0)) * radius * 0.2f;
    }
    o.layer = LayerOfSide(o.Param(0));
    // Bursts at its own appointed time, or at once when the parent soul has begun to fade.
    if (o.partTicks >= static_cast<std::int32_t>(o.Param(1)) || parent->counters[0] == 1) {
        BurstShards(o, 6, 5);
        BurstShards(o, 8, 6, 125.0f);
        Die(o);
        return false;
    }
    SetAlpha(o, std::min(255, Alpha(o) + 10));
    return true;
}

bool Haunt(Object& o) {
    StayOnTarget(o);
    if (o.counters[0] != 0) return FadeAway(o);
    SetAlpha(o, std::min(255, Alpha(o) + 20));
    // Comes before the check on the target, so a soul that reaches 360 explodes even if the target
    // goes down on that very update.
    if (o.partTicks >= kHauntLast) {
        o.PlayCharacterSound(kOwnSoundExplode);
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 7.0f);
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 8.0f);
        // Sixteen fragments of part 9 fly out in random directions, next to one object each of
        // parts 7 and 8.
        for (int i = 0; i < 16; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(25) + 7.0f;
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, 9.0f);
        }
        Die(o);
        return false;
    }
    if (TargetDown(o) || o.CheckOwnerHit(0, 0, 0)) o.counters[0] = 1;
    return true;
}

bool HauntingBit(Object& o) {
    switch (o.part) {
        case 5:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            o.vx *= 0.97f;
            o.vy -= 0.15f;
            return o.partTicks < 15 || !FadeOut(o, 10);
        case 6:
            // The slowed speed goes back into the parameter because HeadingMotion is called again
            // right after.
            o.params[1] *= 0.95f;
            HeadingMotion(o);
            if (o.partTicks < 15) return true;
            ScaleBy(o, 0.98f);
            return !FadeOut(o, 10);
        case 7:
            // The blast can hit only in its first two ticks, although it stays visible for longer.
            if (o.partTicks >= 2) o.hitsLeft = 0;
            ScaleUp(o, -0.005f);
            return o.partTicks < 20 || !FadeOut(o, 2);
        case 8:
            ScaleUp(o, 0.2f);
            return !FadeOut(o, 15);
        default:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            o.vy += o.values[1];
            if (o.partTicks < 60) return true;
            // From part time 60 the pull on vy grows by 0.01 an update while the fragment fades.
            o.values[1] -= 0.01f;
            return !FadeOut(o, 2);
    }
}

// The soul drain's and the haunting spirit's frames share their bullet and sparks.
template <bool kHaunts>
void UpdateSoul(Object& o) {
    // Checked before the part is looked at, so a soul told to vanish does nothing more, whichever
    // part it is in.
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    switch (o.part) {
        case kBullet:
            goesOn = SoulBullet(o, kHaunts);
            break;
        case 1:
            goesOn = FadingSpark(o, false);
            break;
        case 2:
            goesOn = FadingSpark(o, true);
            break;
        case 3:
            goesOn = kHaunts ? ConvergingSpirit(o) : OrbitingSparkle(o);
            break;
        case kSettled:
            goesOn = kHaunts ? Haunt(o) : Drain(o);
            break;
        default:
            // The soul drain has no behaviour of its own for further parts, so such an object just
            // goes on.
            goesOn = !kHaunts || HauntingBit(o);
            break;
    }
    if (goesOn) MovingTail(o);
}

// Both rows use the same update, compiled once for each value of the flag, while the enter
// functions differ.
constexpr HalmetObject::Entry kHalmetSoulObjects[] = {
    {kObjectSoulDrain, kObjectSoulDrain, EnterSoulDrain, UpdateSoul<false>},
    {kObjectHaunting, kObjectHaunting, EnterHaunting, UpdateSoul<true>},
};

}  // namespace

namespace halmet {

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const HalmetObject::Entry> SoulSpellObjects() {
    return kHalmetSoulObjects;
}

}  // namespace halmet
