// The objects of Jaspet's story attacks. 900: the hand orb of the jump fan (1) and its
// shards (2), the rush's spark fountain (3) and rainbow glow (4), and the story shots in
// seven colours (5-11). 901: the body rush's charge at the hand (0), its motes (1-7), its
// swell (9) and flashes (10). 902: the rush's impact ring. 910: the volleys' arcing shots
// (0-6) and their sparks (7-13). 970: the gathering particles of every charge. 999: the
// carrier of the scenario events.
#include <algorithm>
#include <array>

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/jaspet/jaspet_object_steps.h"
#include "fighters/jaspet/jaspet_story.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

bool OwnerIn(const Jaspet& owner, std::int16_t action, std::int16_t part) {
    return owner.action == action && owner.part == part;
}

// Read anew on each update by the charge, so it follows the hand, but only once, on entry, by the
// gathering particles, which keep that point.
WorldPoint StoryOwnerHand(const Object& o) {
    return FramePointPosition(o.Owner(), kEffectPoint);
}

// 900 -----------------------------------------------------------------------------------
constexpr std::int16_t kStoryHandOrbPart = 1;
constexpr std::int16_t kShardPart = 2;
constexpr std::int16_t kFountainPart = 3;
constexpr std::int16_t kGlowPart = 4;
constexpr std::int16_t kFirstShotPart = 5;
// The story shots live longer at higher difficulties.
constexpr std::array<std::int32_t, kDifficultyCount> kStoryShotLife = {60, 120, 180, 240};

// What `params` holds depends on the part: for a shot, 0 is the direction and 1 the speed, while
// for a shard, 3 is the hue. Hence `EnsureParams` comes before any of them is read.
void EnterStoryShot(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kStoryHandOrbPart) {
        SetScale(o, 0.25f);
    } else if (o.part == kShardPart) {
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]));
        SetScale(o, 0.75f + DrawF(50) * 0.01f);
    } else if (o.part >= kFirstShotPart) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
    }
}

// The hand orb bursts once the jump fan is over or not yet jumping.
bool HandOrbBursts(const Jaspet& owner) {
    // So parts 2 to 5 of the jump fan hold the orb. Leaving the action early bursts it too,
    // whatever part the next action is in.
    return owner.action != kStoryJumpFan || owner.part < 2 || owner.part > 5;
}

// Six sparks (811 in the shot's colour) and the shot removed.
void BurstStoryShot(Object& o) {
    // Part 5 gives colour 0 and part 11 gives colour 6.
    const int colour = o.part - kFirstShotPart;
    for (int i = 0; i < 6; ++i) {
        const float direction = DrawF(360);
        Spark(o, kObjectSkillShot, colour, o.x, o.y, direction, 3.0f + DrawF(70) * 0.1f);
    }
    Die(o);
}

// False when the shot is gone.
bool FlyStoryShot(Object& o) {
    if (Erased(o)) return false;
    // Set again from the parameters on each update, so the shot flies straight at a constant
    // speed, unlike the arcing shots of 910.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.partTicks % 10 == 0) {
        // The spark trails behind the shot: with a heading of 0 it leaves at about 150 to 210,
        // centred on the opposite direction.
        const float direction = o.rotationZ + 150.0f + DrawF(60);
        const float speed = DrawF(60) * 0.1f;
        const float x = o.x + DrawF(50) - 25.0f;
        const float y = o.y + DrawF(50) - 25.0f;
        Spark(o, kObjectSkillShot, o.part - kFirstShotPart, x, y, direction, speed);
    }
    // Tested before the burst, so a shot that leaves the stage goes without sparks.
    if (DiesOffStage(o)) return false;
    if (o.partTicks >= ByDifficulty(kStoryShotLife) || o.hitResult != 0 ||
        o.Owner().IsInHitStun()) {
        BurstStoryShot(o);
        return false;
    }
    Move(o);
    return true;
}

// The helpers answer false once the object is gone, and the update must then return at once, so
// that a removed object is not stepped.
void UpdateStoryShot(Object& o) {
    const Jaspet& owner = o.Owner();
    switch (o.part) {
        case kStoryHandOrbPart:
            if (!HoldOrbAtHand(o, HandOrbBursts(owner), kObjectStoryShot)) return;
            break;
        case kShardPart:
            if (!FlyShard(o)) return;
            break;
        case kFountainPart:
        case kGlowPart:
            // Fountain and glow belong to part 3 of the rising rush alone; both go as soon as the
            // owner changes part or action.
            if (!OwnerIn(owner, kStoryRisingRush, 3)) {
                Die(o);
                return;
            }
            RideOwnerAsSurge(o, o.part == kFountainPart);
            break;
        default:
            if (o.part >= kFirstShotPart && !FlyStoryShot(o)) return;
            if (o.part < kFirstShotPart) {
                // Part 0 is no look of its own: nothing to show.
                Die(o);
                return;
            }
            break;
    }
    // The owner's hit stop holds back only the step below. The work of the switch has already run,
    // so a flying shot has moved by now.
    if (owner.hitStop != 0) return;
    StepAndRelease(o, kStoryHandOrbPart);
}

// 901 -----------------------------------------------------------------------------------
constexpr std::int16_t kChargePart = 0;
constexpr std::int16_t kLastMotePart = 7;
constexpr std::int16_t kStorySwellPart = 9;
constexpr std::int16_t kFlashPart = 10;

// `params[3]` has two meanings here: for the charge it is the size to grow to, for a flash it is
// the hue.
void EnterStoryCharge(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kChargePart) {
        SetScale(o, 0.1f);
        // The same test on the size decides in `UpdateChargeAtHand` whether the charge gets an
        // attack box.
        if (o.params[3] > 1.0f) o.JoinObjectList(&o.Owner());
    } else if (o.part <= kLastMotePart) {
        o.values[0] = 6.0f - DrawF(12);
        o.rotationZ = DrawF(359);
        SetScale(o, 0.75f + DrawF(100) * 0.01f);
    } else if (o.part == kFlashPart) {
        SetScale(o, 0.5f + DrawF(15) * 0.1f);
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]));
    }
}

// False when the charge is gone.
bool UpdateChargeAtHand(Object& o) {
    const Jaspet& owner = o.Owner();
    if (owner.action != kStoryBodyRush) {
        Die(o);
        return false;
    }
    const float size = o.params[3];
    // Grows by a tenth of the final size per update and stops there. With size 2 the scale goes
    // 0.1, 0.3, 0.5 and so on, and the tenth update caps it at 2.
    SetScale(o, std::min(size, o.scaleX + size * 0.1f));
    // A latch: once part 4 has been seen the charge goes on fading, even if the owner moves on to
    // another part of the body rush.
    if (owner.part == 4) o.counters[0] = 1;
    if (owner.part == 3) {
        if (o.partTicks % 3 == 0) {
            const float x = o.x + DrawF(100) - 50.0f;
            const float y = o.y + DrawF(100) - 50.0f;
            // Laid out as direction, speed, start part and hue. The hue climbs with the ticks: 30
            // at tick 3, 60 at tick 6.
            const float flash[4] = {0.0f, 0.0f, static_cast<float>(kFlashPart),
                                    10.0f * static_cast<float>(o.partTicks)};
            o.CreateObject(kObjectStoryCharge, x, y, o.facing, kLayerBack, flash, 4);
        }
        if (size > 1.0f) {
            // Taken from the current scale, so the box grows with the charge: a scale of 1.5
            // reaches 96 each way.
            const auto reach = static_cast<std::int32_t>(64.0f * o.scaleX);
            o.SetExtraAttackBox(-reach, reach, reach, -reach, 0, 0, 0);
        }
    }
    if (o.counters[0] != 0) {
        // The growth above still runs while fading, so the scale sinks towards about 0.23 of the
        // full size, not to zero; it is the fade that ends the charge.
        ScaleBy(o, 0.7f);
        if (FadeOut(o, 20)) return false;
    } else {
        const float direction = DrawF(360);
        const float speed = DrawF(5);
        const float x = o.x + DrawF(100) - 50.0f;
        const float y = o.y + DrawF(100) - 50.0f;
        // One mote per update until the fade begins. `counters[1]` takes the mote parts in turn,
        // starting at 1.
        Spawn(o, kObjectStoryCharge, x, y, o.facing, kLayerFront, direction, speed,
              static_cast<float>(1 + o.counters[1]));
        o.counters[1] = static_cast<std::int16_t>((o.counters[1] + 1) % kShotColours);
    }
    // Done last, so the flashes and motes above appear around the place the charge held before
    // this update.
    const WorldPoint hand = StoryOwnerHand(o);
    o.facing = owner.facing;
    o.x = hand.x;
    o.y = hand.y;
    return true;
}

// The order of the tests matters: part 0 is taken first, so the mote branch sees only 1 to 7.
void UpdateStoryCharge(Object& o) {
    if (o.part == kChargePart) {
        if (!UpdateChargeAtHand(o)) return;
    } else if (o.part <= kLastMotePart) {
        if (!FallAsMote(o)) return;
    } else if (o.part == kStorySwellPart) {
        ScaleUp(o, 0.1f);
    } else if (o.part == kFlashPart) {
        ScaleBy(o, 0.99f);
        if (FadeOut(o, 5)) return;
    }
    StepAndRelease(o, kFlashPart);
}

// 902 -----------------------------------------------------------------------------------
constexpr std::int8_t kStoryRingIndex = 2;

void EnterStoryRing(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kStoryRingIndex;
    GotoStartPart(o);
    o.hitsLeft = 1;
    o.values[0] = 0.3f;
}

void UpdateStoryRing(Object& o) {
    if (Erased(o)) return;
    // The ring spreads fast and then slows: it grows by 0.3, 0.24, 0.192 and so on, but never by
    // less than 0.01.
    ScaleUp(o, o.values[0]);
    o.values[0] = std::max(0.01f, o.values[0] * 0.8f);
    if (o.frame > 9 && FadeOut(o, 20)) return;
    if (StepOrDie(o)) return;
    // Looked at after the step, which may have changed the part. Running on into part 1 or 2 ends
    // the ring.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2)) Die(o);
}

// 910 -----------------------------------------------------------------------------------
constexpr std::int32_t kArcShotLife = 179;

void EnterStoryArcShot(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part < kFirstSparkPart) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        // Set only once, since the update bends this velocity; setting it again there would undo
        // the arc.
        o.SetVelocityPolar(o.params[0], o.params[1]);
        SetScale(o, 0.8f + DrawF(40) * 0.01f);
    } else {
        EnterSpark(o);
    }
}

void UpdateStoryArcShot(Object& o) {
    if (Erased(o)) return;
    // The sparks are objects of this same number at higher parts, so they must turn off here,
    // before the drag, the fall and the burst.
    if (o.part >= kFirstSparkPart) {
        UpdateSpark(o);
        return;
    }
    // Each update takes 0.5% off the sideways speed and pulls the shot down by 0.05.
    o.vx *= 0.995f;
    o.vy -= 0.05f;
    // Angles turn against the y axis, hence the minus: `vx` 10 with `vy` -10 gives 45. The picture
    // thus follows the arc.
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    // A chance of about 8 in 100 per update, in place of the fixed rhythm of the 900 shots.
    if (Draw(99) < 8) {
        const float x = o.x + DrawF(50) - 25.0f;
        const float y = o.y + DrawF(50) - 25.0f;
        const float direction = o.rotationZ + 150.0f + DrawF(60);
        Spark(o, kObjectStoryArcShot, o.part, x, y, direction, DrawF(60) * 0.1f);
    }
    if (!InsideStageArea(o, -200.0f)) {
        Die(o);
        return;
    }
    if (o.hitResult != 0 || o.Owner().IsInHitStun() || o.partTicks > kArcShotLife) {
        ProjectileBurst(o);
        return;
    }
    Move(o);
    StepOrDie(o);
}

// 970 -----------------------------------------------------------------------------------
void EnterGathering(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, 0.5f + DrawF(15) * 0.1f);
    const WorldPoint hand = StoryOwnerHand(o);
    // The hand's place at birth is the centre for the particle's whole life; it does not follow a
    // hand that moves later.
    o.values[1] = hand.x;
    o.values[2] = hand.y;
    if (o.part == 0) o.SetHueColor(static_cast<std::int32_t>(Draw(360)));
    SetAlpha(o, 0);
}

void UpdateGathering(Object& o) {
    // The distance to the centre shrinks by 5% per update, 100 to 95 to 90.25, and the position is
    // worked out afresh from it, so the particle needs no velocity.
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    // A hit on the owner skips straight to the fade-out, even during the fade-in.
    if (o.Owner().IsInHitStun()) o.counters[0] = 2;
    o.x = o.values[1] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[2] + SinDeg(-o.params[0]) * o.params[1];
    if (o.counters[0] == 0) {
        // From 0, sixteen updates bring the alpha to 240; the seventeenth sets 255 and ends the
        // fade-in. One update at full follows before the fade-out.
        if (Alpha(o) + 15 >= 241) {
            SetAlpha(o, 255);
            o.counters[0] = 1;
        } else {
            SetAlpha(o, Alpha(o) + 15);
        }
    } else if (o.counters[0] == 1) {
        ++o.counters[1];
        o.counters[0] = 2;
    } else if (FadeOut(o, 5)) {
        return;
    }
    StepOrDie(o);
}

// 999 -----------------------------------------------------------------------------------
// The carrier carries in parts 0 and 1 and leaves the stage from there; part 4 would be its
// drop (the events never start it there).
constexpr ScriptCarrierParts kCarrierParts = {1, 4, 5, 6, 7, true};

// Entry and update must be given the same part table, or they would disagree on what each part
// does.
void EnterCarrier(Object& o) {
    EnterScriptCarrier(o, kCarrierParts);
}

void UpdateCarrier(Object& o) {
    UpdateScriptCarrier(o, kCarrierParts);
}

constexpr JaspetObject::Entry kStoryObjectEntries[] = {
    {kObjectStoryShot, kObjectStoryShot, EnterStoryShot, UpdateStoryShot},
    {kObjectStoryCharge, kObjectStoryCharge, EnterStoryCharge, UpdateStoryCharge},
    {kObjectStoryRing, kObjectStoryRing, EnterStoryRing, UpdateStoryRing},
    {kObjectStoryArcShot, kObjectStoryArcShot, EnterStoryArcShot, UpdateStoryArcShot},
    {kObjectGathering, kObjectGathering, EnterGathering, UpdateGathering},
    {kObjectCarrier, kObjectCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace

namespace jaspet {

// The table has static storage, so the span stays valid for the whole run.
std::span<const JaspetObject::Entry> StoryObjects() {
    return kStoryObjectEntries;
}

}  // namespace jaspet
