// The objects of the slot-0 skills: the guided bullets 810 (a rising shot that, at the edge
// of the view, turns into three bullets aimed at the opponent), the anchor shot 811 (at the
// edge an anchor that fans bullets tethered to it) and the slowing orbs 812 that burst.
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

// Objects 810 and 811 share one layout of parts: 0 to 3 are bullets, 4 to 7 their shards, 8 to 11
// the glow or link of each bullet, then the shot, its spark and, for 811, the anchor. The offsets
// 4 and 8 used below rely on it.
constexpr std::int16_t kRisingShot = 12;
constexpr std::int16_t kShotSpark = 13;
constexpr std::int16_t kAnchorPart = 14;
constexpr int kOwnSoundShotBurst = 11;
constexpr int kOwnSoundAnchorSet = 15;
constexpr std::int32_t kBulletLife = 180;

// 810.
void EnterGuidedBullet(Object& o) {
    // The fourth param is the part that the trio will fly as; only the rising shot reads it.
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    o.skillSlot = kFanCardIndex;
    // The part has to be set here, since every choice below branches on it.
    StartInPart(o);
    if (o.part <= 3) SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part + 8));
    if (o.part >= 4 && o.part <= 7) EnterScatter(o, 2);
    if (o.part == kShotSpark) o.vy = 5.0f;
}

bool GuidedBullet(Object& o) {
    if (o.CheckOwnerHit(0, 0, 3)) {
        Die(o);
        return false;
    }
    // The trio is spawned with speed 0 and gains 0.2 a frame, so it reaches speed 10 after 50
    // frames; at 180 ticks a bullet bursts if nothing ended it before.
    return FlyOrBurst(o, kBulletLife, 0.2f, 0.0f);
}

bool GuidedRisingShot(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    // True means the edge is reached, the opposite sense of goesOn, hence the negation.
    if (!RisingShotAtEdge(o, kShotSpark)) return true;
    SplitIntoAimedTrio(o, kOwnSoundShotBurst, o.Param(3));
    return false;
}

void UpdateGuidedBullet(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    // A step returns false once it has dealt with the object's end, and the tail is then skipped
    // so that a removed object is not moved or animated.
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = GuidedBullet(o);
    } else if (o.part <= 7) {
        StepScatter(o);
        // StepScatter returns nothing, so whether the shard outlived its fade is read from alive.
        goesOn = o.alive > 0;
    } else if (o.part <= 11) {
        goesOn = ParentGlow(o);
    } else if (o.part == kRisingShot) {
        goesOn = GuidedRisingShot(o);
    } else {
        goesOn = FallingSpark(o);
    }
    if (goesOn) StandardTail(o);
}

// 811.
void EnterAnchor(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kAnchorCardIndex;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part <= 3) SpawnPartChild(o, kLayerFront, static_cast<std::int16_t>(o.part + 8));
    if (o.part >= 4 && o.part <= 7) EnterScatter(o, 2);
    if (o.part >= 8 && o.part <= 11) {
        o.hitsLeft = 1;
        // The link keeps the point where it was spawned and starts with no width.
        o.values[0] = o.x;
        o.values[1] = o.y;
        o.scaleX = 0.0f;
        o.scaleY = 2.0f;
    }
    if (o.part == kShotSpark) o.vy = 5.0f;
    if (o.part == kAnchorPart) {
        const int level = OwnerCardLevel(o, kAnchorCardIndex);
        // Three bullets up to level 1, four at level 2, five at level 3 and six from level 4.
        const int bullets = level >= 4 ? 6 : (level >= 3 ? 5 : (level >= 2 ? 4 : 3));
        for (int i = 0; i < bullets; ++i) {
            // The fan opens in steps of 15 degrees from the negated heading: a heading of 30 with
            // three bullets gives -30, -15 and 0. The part wraps at four, so a fifth bullet looks
            // like the first. They are spawned as children, which ties them to this anchor.
            SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 15.0f * i - o.Param(0), 20.0f,
                       static_cast<float>(i % 4));
        }
        o.counters[4] = static_cast<std::int16_t>(bullets);
    }
}

// The tethered bullet stops on the floor or outside the stage, then shrinks away.
bool TetheredBullet(Object& o) {
    if (o.CheckOwnerHit(1, 0, 4)) {
        Die(o);
        return false;
    }
    return ChainBullet(o);
}

bool AnchorRisingShot(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    if (!RisingShotAtEdge(o, kShotSpark)) return true;
    o.PlayCharacterSound(kOwnSoundAnchorSet);
    // The anchor takes over the shot's heading, because its fan is measured from it, and must be
    // spawned before the shot dies.
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f, kAnchorPart);
    Die(o);
    return false;
}

void UpdateAnchor(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = TetheredBullet(o);
    } else if (o.part <= 7) {
        StepScatter(o);
        goesOn = o.alive > 0;
    } else if (o.part <= 11) {
        goesOn = ChainLink(o);
    } else if (o.part == kRisingShot) {
        goesOn = AnchorRisingShot(o);
    } else if (o.part == kShotSpark) {
        goesOn = FallingSpark(o);
    } else {
        goesOn = ChainAnchor(o);
    }
    // The tail without the box test is used here, so leaving the stage box does not remove an
    // object of 811 by itself.
    if (goesOn) MovingTail(o);
}

// 812.
void EnterSlowingOrb(Object& o) {
    EnterSlowingOrbPart(o, kStreamCardIndex);
}

// The orb slows and at part time 90 bursts into the explosion its level gives.
bool SlowingOrb(Object& o, bool rising) {
    if (o.CheckOwnerHit(1, 1, 0)) {
        Die(o);
        return false;
    }
    // The speed kept in the param shrinks by 3 percent a frame, to about 6 percent after 90
    // frames. HeadingMotion rebuilds the velocity from it each time, so the factors on vy below
    // apply once to a fresh value and do not compound.
    o.params[1] *= 0.97f;
    HeadingMotion(o);
    if (rising) {
        o.vy *= 0.75f;
        // The lift carried in values[0] drops by 0.035 a frame and has to live outside vy, which
        // is rebuilt every frame.
        o.values[0] -= 0.035f;
        o.vy += o.values[0];
    } else {
        o.vy *= 0.25f;
    }
    if (o.partTicks < 90) return true;
    const int level = OwnerCardLevel(o, kStreamCardIndex);
    const float explosion = level >= 3 ? 5.0f : (level == 2 ? 4.0f : 1.0f);
    BurstSlowingOrb(o, explosion);
    return false;
}

void UpdateSlowingOrb(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = false;
    // Parts 0 and 6 are the orb itself, 6 being the one with the extra lift; part 1 is an
    // explosion and the rest go to the debris step.
    if (o.part == 0 || o.part == 6) {
        goesOn = SlowingOrb(o, o.part == 6);
    } else if (o.part == 1) {
        goesOn = Explosion(o, 2, 10);
    } else {
        goesOn = StepSlowingOrbDebris(o, o.part, 3, 5);
    }
    if (goesOn) StandardTail(o);
}

constexpr HalmetObject::Entry kHalmetSkillObjectsSlot0[] = {
    {kObjectGuidedBullet, kObjectGuidedBullet, EnterGuidedBullet, UpdateGuidedBullet},
    {kObjectAnchor, kObjectAnchor, EnterAnchor, UpdateAnchor},
    {kObjectSlowingOrb, kObjectSlowingOrb, EnterSlowingOrb, UpdateSlowingOrb},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> SkillObjectsSlot0() {
    return kHalmetSkillObjectsSlot0;
}

}  // namespace halmet
