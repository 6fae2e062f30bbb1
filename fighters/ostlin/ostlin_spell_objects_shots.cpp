// The shots of the spells: the charging orb 850 with its spikes (600/650), the rolling ball
// 852 wrapped in a spiral of shards (602/652) and the shards 855 (605/655).
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"
#include "fighters/ostlin/ostlin_spell_kinds.h"

namespace {
namespace spell_objects_shots {

using namespace ostlin;
using namespace ostlin::spell_kinds;
using namespace object_kit;
using ostlin::bursts::FadeAtOrBelow;
using ostlin::kinds::HeadingVelocity;
using ostlin::kinds::Overpowered;
using Object = OstlinObject;

constexpr int kSoundBreak = 1;
constexpr int kSoundBallBurst = 15;
constexpr std::int32_t kLostClash = 5;

// Shared by the hitting shards of 852 and 855: flattened heading, drawn along it.
void EnterHittingShard(Object& o) {
    HeadingVelocity(o);
    // Halving vy after HeadingVelocity flattens the fan of shards, and the rotation is then taken
    // from the changed velocity so that the picture matches the path. A heading of 45 ends up
    // drawn at about 27 degrees.
    o.vy *= 0.5f;
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    // Full size along the horizontal and half size straight up or down: heading 60 gives 0.75.
    SetScale(o, std::fabs(CosDeg(-o.params[0])) * 0.5f + 0.5f);
    o.hitsLeft = 1;
}

// A hitting shard: gone after a lost clash, shattered by any other contact, spent after
// `life` ticks.
bool RunHittingShard(Object& o, std::int32_t life, bool sound) {
    // Tested before the general contact below, which would otherwise shatter it too. The velocity
    // is left alone in this function, because another HeadingVelocity would undo the flattening.
    if (o.hitResult == kLostClash) {
        Die(o);
        return true;
    }
    if (o.hitResult != 0) {
        if (sound) o.PlayCharacterSound(kSoundBreak);
        ShatterInto(o, 3);
        return true;
    }
    // Contacts are still handled first during the fade, so only hitsLeft stops a spent shard from
    // striking.
    if (o.partTicks > life) {
        o.hitsLeft = 0;
        ScaleBy(o, 0.98f);
        return FadeAtOrBelow(o, 15);
    }
    return false;
}

void Tail(Object& o) {
    // An object that left the bounds has been dealt with by the test and must not reach the tail.
    if (!OutOfSpellBounds(o)) ostlin::kinds::CommonTail(o);
}

// 850 ---------------------------------------------------------------------------------
void EnterOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            // Parts 0 to 3, which make up the charging, are exempt from the freeze. The spike and
            // the pieces it breaks into are not.
            o.freezeExempt = 1;
            o.values[0] = 0.5f;
            break;
        case 1:
            o.freezeExempt = 1;
            Spray(o, kObjectCloud);
            break;
        case 2:
            o.freezeExempt = 1;
            EnterMote(o);
            break;
        case 3:
            o.freezeExempt = 1;
            EnterChip(o);
            break;
        case 4:
            Ring(o, kObjectCloud);
            break;
        case 5:
            o.rotationZ = o.params[0];
            // Set once: RunSpike never touches the velocity, so the spike keeps its heading and
            // speed.
            HeadingVelocity(o);
            o.hitsLeft = 1;
            break;
        case 8:
        case 9:
            EnterChip(o);
            break;
        default:
            break;
    }
}

bool RunChargingOrb(Object& o) {
    const Ostlin& owner = o.Owner();
    if (o.counters[0] == 0) {
        // Charging lasts through the owner's parts 0 and 1. Any other part or action releases the
        // orb, and counters[0] keeps it released.
        if ((owner.action == 600 || owner.action == 650) && owner.part < 2) {
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
            // A slow pulse on top of steady growth. Counting from tick 0, the base has risen from
            // 0.5 to 0.95 by tick 45 and the sine adds its full 0.25, giving 1.2.
            SetScale(o, SinDeg(2.0f * o.partTicks) * 0.25f + o.values[0]);
            o.values[0] += 0.01f;
            if (o.partTicks % 10 == 0) {
                // Places the flash within 50 of the orb's centre on each axis.
                const float dy = DrawF(100);
                const float dx = DrawF(100);
                Spawn(o, kObjectSpellOrb, o.x + 50.0f - dx, o.y + 50.0f - dy, o.facing, kLayerFront,
                      0.0f, 0.0f, 1.0f);
            }
        } else {
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.9f);
        return FadeAtOrBelow(o, 10);
    }
    return false;
}

bool RunSpike(Object& o) {
    // The three endings are tried in order: overpowered, then the owner being hit, which removes
    // the spike quietly, and last a contact, which shatters it with a sound.
    if (Overpowered(o)) return true;
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return true;
    }
    if (o.hitResult == 0) return false;
    o.PlayCharacterSound(kSoundBreak);
    ShatterInto(o, 4);
    return true;
}

void UpdateOrb(Object& o) {
    bool removed = false;
    switch (o.part) {
        case 0:
            removed = RunChargingOrb(o);
            break;
        case 1:
        case 4:
            removed = RunFlash(o);
            break;
        case 2:
            removed = RunMote(o);
            break;
        case 3:
            removed = RunChip(o);
            break;
        case 5:
            removed = RunSpike(o);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o);
            break;
        default:
            break;
    }
    // Each test that returns true has ended the object, so the tail runs only for what is left on
    // stage.
    if (removed || DiesOffStage(o)) return;
    ostlin::kinds::CommonTail(o);
}

// 852 ---------------------------------------------------------------------------------
constexpr std::int16_t kGlow = 0;
constexpr std::int16_t kBall = 1;
constexpr std::int16_t kShard = 5;
constexpr std::int16_t kRingChild = 7;
constexpr std::int32_t kBallLife = 180;
// The count starts at 0 and is compared with <=, so this would allow 57 pairs. kBallLife ends the
// ball first, and the limit comes into play only if that is made longer.
constexpr float kSpiralPairs = 56.0f;

void EnterBall(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kGlow:
            SetAlpha(o, 128);
            break;
        case kBall: {
            // Declared outside the loop because the glow below reuses the last chip's heading and
            // speed. RunGlow reads neither, as it follows the ball.
            float heading = 0.0f;
            float speed = 0.0f;
            for (int i = 0; i < 3; ++i) {
                heading = DrawF(360);
                speed = DrawF(10) + 5.0f;
                Spawn(o, kObjectSpellBall, o.x, o.y, o.facing, kLayerFront, heading, speed, 3.0f);
            }
            SpawnChild(o, kObjectSpellBall, o.x, o.y, o.facing, kLayerBack, heading, speed, 0.0f);
            break;
        }
        case 2:
            EnterMote(o);
            break;
        case 3:
            EnterChip(o);
            break;
        case 4:
            Ring(o, kObjectSpellBall);
            break;
        case kShard:
            EnterHittingShard(o);
            break;
        case 8:
        case 9:
        case 10:
        case 11:
            EnterChip(o);
            break;
        default:
            break;
    }
}

// A hitting shard and its flash on the ball's flat ellipse at heading `a`.
void SpiralPair(Object& o, float a) {
    // The pair starts on an ellipse 80 wide and 20 high around the ball, already on the side it
    // will fly towards.
    const float x = o.x + o.facing * CosDeg(-a) * 80.0f;
    const float y = o.y + SinDeg(-a) * 20.0f;
    Spawn(o, kObjectSpellBall, x, y, o.facing, kLayerFront, a, 10.0f, kShard);
    Spawn(o, kObjectSpellBall, x, y, o.facing, kLayerFront, a, 10.0f, 4.0f);
}

bool RunBall(Object& o) {
    // Heading and speed are never changed here, so the ball rolls in a straight line at constant
    // speed.
    HeadingVelocity(o);
    const std::int32_t tick = o.partTicks;
    if (tick % 6 == 0) {
        const float heading = DrawF(360);
        Spawn(o, kObjectSpellBall, o.x, o.y, o.facing, kLayerFront, heading, DrawF(3) + 1.0f, 2.0f);
    }
    if (tick % 12 == 0) {
        const float heading = DrawF(360);
        const float speed = DrawF(10) + 8.0f;
        const float part = Draw(10) > 4 ? 11.0f : 10.0f;
        Spawn(o, kObjectSpellBall, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
    }
    if (tick % 15 == 0) {
        SpawnChild(o, kObjectSpellBall, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kRingChild);
    }
    // One pair every third tick, each 20 degrees on from the last, so 18 pairs make a turn. Ticks
    // 15 to 180 hold 56 pairs, with headings from 0 to 1100, a little over three turns.
    if (tick % 3 == 0 && tick >= 15 && o.values[0] <= kSpiralPairs) {
        SpiralPair(o, o.values[0] * 20.0f);
        o.values[0] += 1.0f;
    }
    // The last tick throws a full ring of 18 pairs at once. Returning true after Die keeps the
    // ball from reaching the tail.
    if (tick == kBallLife) {
        o.PlayCharacterSound(kSoundBallBurst);
        for (int i = 0; i < 18; ++i) SpiralPair(o, 20.0f * i);
        Die(o);
        return true;
    }
    return false;
}

bool RunGlow(Object& o) {
    if (o.counters[0] == 0) {
        // Losing the ball releases the glow, which then shrinks and fades at its last position.
        // Until then it pulses between 0.7 and 1.3 of its size.
        if (!o.parentObject) {
            o.counters[0] = 1;
        } else {
            o.x = o.parentObject->x;
            o.y = o.parentObject->y;
            SetScale(o, SinDeg(static_cast<float>(o.partTicks)) * 0.3f + 1.0f);
        }
    }
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.9f);
        return FadeAtOrBelow(o, 10);
    }
    return false;
}

bool RunRingChild(Object& o) {
    ScaleUp(o, 0.05f);
    // Fading first means a removed ring is never moved; with no parent it ends in place.
    if (FadeAtOrBelow(o, 10)) return true;
    if (o.parentObject) {
        o.x = o.parentObject->x;
        o.y = o.parentObject->y;
    }
    return false;
}

void UpdateBall(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kGlow:
            removed = RunGlow(o);
            break;
        case kBall:
            removed = RunBall(o);
            break;
        case 2:
            removed = RunMote(o);
            break;
        case 3:
            removed = RunChip(o);
            break;
        case 4:
            removed = RunFlash(o);
            break;
        case kShard:
            // The ball's shards can hit through tick 29 and break with a sound.
            removed = RunHittingShard(o, 29, true);
            break;
        case kRingChild:
            removed = RunRingChild(o);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o);
            break;
        case 10:
        case 11:
            removed = RunFallingChip(o);
            break;
        default:
            break;
    }
    if (!removed) Tail(o);
}

// 855 ---------------------------------------------------------------------------------
void EnterShard(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 3:
        case 8:
        case 9:
            EnterChip(o);
            break;
        case 4:
            Ring(o, kObjectSpellShard);
            break;
        case 5:
            // Uses the same entry as the ball's shards, so both fly flattened and carry one hit.
            EnterHittingShard(o);
            break;
        default:
            break;
    }
}

void UpdateShard(Object& o) {
    bool removed = false;
    switch (o.part) {
        case 3:
            removed = RunChip(o);
            break;
        case 4:
            removed = RunFlash(o);
            break;
        case 5:
            // A much shorter reach than the ball's shards: the hit is gone after tick 11, and
            // these break silently.
            removed = RunHittingShard(o, 11, false);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o);
            break;
        default:
            break;
    }
    if (!removed) Tail(o);
}

// Each kind has a row of its own because the same part numbers mean different things in 850, 852
// and 855.
constexpr Object::Entry kSpellShots[] = {
    {kObjectSpellOrb, kObjectSpellOrb, EnterOrb, UpdateOrb},
    {kObjectSpellBall, kObjectSpellBall, EnterBall, UpdateBall},
    {kObjectSpellShard, kObjectSpellShard, EnterShard, UpdateShard},
};

}  // namespace spell_objects_shots
}  // namespace

namespace ostlin {

// The span points into a constexpr array with static storage, so callers may keep it.
std::span<const OstlinObject::Entry> SpellShotObjects() {
    return spell_objects_shots::kSpellShots;
}

}  // namespace ostlin
