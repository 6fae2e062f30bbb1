// The objects of the slot 1 skills. 810: the charge glow at the hand during the twin lunge
// (part 0) that sheds motes (1-7) and rings (8), and the swell of the hop (9). 812: the
// rising strike's marker on the fighter (0), the orb at its hand (1) that bursts into shards
// (2) and sparks when the strike ends.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// The owner's hand (its frame's effect point 2) mirrored by the owner's facing.
void SitAtOwnerHand(Object& o) {
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
}

// 810 -----------------------------------------------------------------------------------
constexpr std::int16_t kChargeGlowPart = 0;
// The branches below test part 0 first, so an upper bound of 7 selects parts 1 to 7; moving that
// test ahead would treat the glow as a mote.
constexpr std::int16_t kLastMote = 7;
constexpr std::int16_t kGlowRing = 8;
constexpr std::int16_t kHopSwell = 9;

// The parameters are direction, speed and part number. Motes keep the first two for FallAsMote.
void EnterChargeGlow(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kChargeGlowPart) {
        SetScale(o, 0.1f);
    } else if (o.part <= kLastMote) {
        // Spin per tick around zero, so motes turn either way; FallAsMote adds it to the rotation
        // and damps it.
        o.values[0] = 6.0f - DrawF(12);
        o.rotationZ = DrawF(359);
        SetScale(o, 0.75f + DrawF(100) * 0.01f);
    } else if (o.part == kGlowRing) {
        o.rotationY = 70.0f;
        o.rotationZ = DrawF(359);
    }
}

// False when the glow was removed.
bool UpdateGlow(Object& o) {
    const Jaspet& owner = o.Owner();
    // The glow belongs to the lunge alone, so an interrupted or finished skill takes it away at
    // once.
    if (owner.action != 500 && owner.action != 501) {
        Die(o);
        return false;
    }
    SetScale(o, std::min(1.0f, o.scaleX + 0.1f));
    // Latched once the owner lands (part 2), so the fade goes on whatever the owner's part is
    // afterwards.
    if (owner.part == 2) o.counters[0] = 1;
    if (owner.part == 1 && o.partTicks % 3 == 0) {
        Spawn(o, kObjectChargeGlow, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kGlowRing);
    }
    if (o.counters[0] != 0) {
        // The growth above still runs while fading, so the scale goes 1.0, 0.7, 0.56, 0.46 and
        // levels off near 0.23 instead of shrinking to nothing.
        ScaleBy(o, 0.7f);
        if (FadeOut(o, 20)) return false;
    } else {
        // Separate locals fix the order of the random draws; written as arguments, C++ would leave
        // that order open.
        const float direction = DrawF(360);
        const float speed = DrawF(5);
        const float x = o.x + DrawF(100) - 50.0f;
        const float y = o.y + DrawF(100) - 50.0f;
        Spawn(o, kObjectChargeGlow, x, y, o.facing, kLayerFront, direction, speed,
              static_cast<float>(1 + o.counters[1]));
        // Counter 1 cycles through the colours, and adding 1 above turns it into a mote part,
        // since part 0 is the glow itself.
        o.counters[1] = static_cast<std::int16_t>((o.counters[1] + 1) % kShotColours);
    }
    // Moving comes last, so the rings and motes of this tick start from the hand position of the
    // previous one.
    SitAtOwnerHand(o);
    return true;
}

// A part helper or fade that reports removal ends the update here, so a dead object is not
// stepped. The hop swell has no tie to the owner and ends through StepOrDie.
void UpdateChargeGlow(Object& o) {
    if (o.part == kChargeGlowPart) {
        if (!UpdateGlow(o)) return;
    } else if (o.part <= kLastMote) {
        if (!FallAsMote(o)) return;
    } else if (o.part == kGlowRing) {
        o.rotationZ += 8.0f;
        ScaleBy(o, 0.98f);
        if (o.frame >= 2 && FadeOut(o, 8)) return;
    } else if (o.part == kHopSwell) {
        ScaleUp(o, 0.1f);
    }
    StepOrDie(o);
}

// 812 -----------------------------------------------------------------------------------
constexpr std::int8_t kHandOrbSkillIndex = 8;
constexpr std::int16_t kMarker = 0;
constexpr std::int16_t kHandOrbPart = 1;
constexpr std::int16_t kShard = 2;
constexpr int kBurstShards = 10;

bool InRisingStrike(const Jaspet& owner) {
    return owner.action >= 510 && owner.action <= 514;
}

// Shards need a fourth parameter, the hue written by Shard; the orb and the marker do not read it.
void EnterHandOrb(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kHandOrbSkillIndex;
    GotoStartPart(o);
    if (o.part == kHandOrbPart) {
        // HoldOrbAtHand adds 0.1 a tick, so the orb reaches full size on its eighth update.
        SetScale(o, 0.25f);
    } else if (o.part == kShard) {
        o.SetHueColor(static_cast<std::int32_t>(o.params[3]));
        SetScale(o, 0.75f + DrawF(50) * 0.01f);
    }
}

// The orb bursts when the strike lands, falls, ends or starts again.
bool OrbBursts(const Jaspet& owner) {
    if (!InRisingStrike(owner)) return true;
    // The ground strikes keep their orb through part 1 and lose it on landing in part 2.
    if ((owner.action == 510 || owner.action == 511) && owner.part == 2) return true;
    // The air strikes lose it as soon as part 1 begins.
    if (owner.action >= 512 && owner.part == 1) return true;
    // The orb is created later than frame 0, so finding the owner on frame 0 of part 0 means the
    // strike was started afresh.
    return owner.part == 0 && owner.frame == 0;
}

void UpdateHandOrb(Object& o) {
    const Jaspet& owner = o.Owner();
    switch (o.part) {
        case kMarker:
            // The marker is created well into part 0, so the very first tick of that part can only
            // belong to a new strike, which brings its own marker.
            if (!InRisingStrike(owner) || owner.part == 2 ||
                (owner.part == 0 && owner.partTicks == 0 && owner.frame == 0 &&
                 owner.frameTimer == 0)) {
                Die(o);
                return;
            }
            o.facing = owner.facing;
            o.x = owner.x;
            o.y = owner.y;
            break;
        case kHandOrbPart:
            if (!HoldOrbAtHand(o, OrbBursts(owner), kObjectHandOrb)) return;
            break;
        default:
            if (!FlyShard(o)) return;
            break;
    }
    // Hit stop freezes only the animation; following the hand, growing and shedding shards have
    // already happened for this tick.
    if (owner.hitStop != 0) return;
    StepAndRelease(o, kHandOrbPart);
}

constexpr JaspetObject::Entry kJaspetSkillObjectsSlot1[] = {
    {kObjectChargeGlow, kObjectChargeGlow, EnterChargeGlow, UpdateChargeGlow},
    {kObjectHandOrb, kObjectHandOrb, EnterHandOrb, UpdateHandOrb},
};

}  // namespace

namespace jaspet {

// The part is fixed at 2, so an object id passed here must use part 2 for its shards and read the
// hue from the fourth parameter, as EnterHandOrb does.
void Shard(JaspetObject& o, std::int16_t id, float direction, float speed, float hue) {
    constexpr float kShardPart = 2.0f;
    const float params[4] = {direction, speed, kShardPart, hue};
    o.CreateObject(id, o.x, o.y, o.facing, kLayerFront, params, 4);
}

// Returns false after the burst, when the object is dead and the caller must stop. Otherwise it
// follows the hand and sheds one slow shard a tick.
bool HoldOrbAtHand(JaspetObject& o, bool bursts, std::int16_t shardId) {
    using namespace object_kit;
    const Jaspet& owner = o.Owner();
    SetScale(o, std::min(1.0f, o.scaleX + 0.1f));
    if (o.partTicks % 4 == 0) o.rotationZ = DrawF(359);
    if (bursts) {
        for (int i = 0; i < kBurstShards; ++i) {
            const float direction = DrawF(360);
            const float speed = 5.0f + DrawF(10);
            Shard(o, shardId, direction, speed, DrawF(360));
        }
        for (int colour = 0; colour < kShotColours; ++colour) {
            const float direction = DrawF(360);
            Spark(o, kObjectShot, colour, o.x, o.y, direction, 10.0f + DrawF(10));
        }
        Die(o);
        return false;
    }
    o.facing = owner.facing;
    SitAtOwnerHand(o);
    const float direction = DrawF(360);
    const float speed = DrawF(50) * 0.1f;
    // The hue moves on 8 degrees a tick and wraps after 45 ticks: tick 44 gives 352, tick 45 gives
    // 0.
    Shard(o, shardId, direction, speed, static_cast<float>((8 * o.partTicks) % 360));
    if (o.partTicks % 2 == 0) {
        const int colour = static_cast<int>(Draw(6));
        const float sparkDirection = DrawF(360);
        Spark(o, kObjectShot, colour, o.x, o.y, sparkDirection, 5.0f + DrawF(10));
    }
    return true;
}

bool FallAsMote(JaspetObject& o) {
    using namespace object_kit;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    o.values[1] += 0.1f;
    o.params[1] *= 0.98f;
    // The velocity is rebuilt from heading and speed each tick, which wipes out any earlier fall.
    // The fall speed is therefore gathered in value 1 and subtracted afterwards.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.vy -= o.values[1];
    if (o.partTicks > 14 && FadeOut(o, 10)) return false;
    Move(o);
    return true;
}

bool FlyShard(JaspetObject& o) {
    using namespace object_kit;
    // Testing before subtracting keeps the alpha from going below zero. From 255, 25 updates bring
    // it to 5 and the next one removes the shard.
    if (Alpha(o) <= 10) {
        Die(o);
        return false;
    }
    SetAlpha(o, Alpha(o) - 10);
    ScaleBy(o, 0.97f);
    o.params[1] *= 0.98f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

std::span<const JaspetObject::Entry> SkillObjectsSlot1() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return kJaspetSkillObjectsSlot1;
}

}  // namespace jaspet
