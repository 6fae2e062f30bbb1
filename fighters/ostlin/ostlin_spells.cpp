// Ostlin's spell cards built so far: the charged volley 600/650, the rolling ball 602/652,
// the diving storm 603, the ring of shards 605/655, the aura 610/660 that locks the card
// gauge, and the beam 613/663. Each shows the backdrop while it runs and declares itself
// once (the card spent, the opponent frozen 40 frames, the shared sound and effect 115).
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/spell_frame.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/common/card_shown.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_attack_steps.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {
namespace spells {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundVolley = 5;
constexpr int kSoundBall = 101;
constexpr int kSoundDive = 12;
constexpr int kSoundShards = 103;
constexpr int kSoundAura = 108;
constexpr int kSoundBeam = 109;
// The aura writes this to the card gain lock timer at the start of part 1, then again on later
// updates while the timer is non-zero.
constexpr std::int32_t kCardGainLock = 180;

void Declare(Ostlin& t, float ahead, float up) {
    DeclareSpell(t, {ahead, up}, DeclareOrder::kFreezeFirst);
}
// lastPart is inclusive. The default 99 lies above the part numbers used in these updates, so
// callers that omit it keep the backdrop for the whole action.
void Backdrop(Ostlin& t, int lastPart = 99) {
    if (t.part <= lastPart) ShowSpellBackdrop(t, kSpellCardBackdrop);
}
// Steps the animation, so an update must not call it twice. On true the action has already
// changed, and the caller has to return because the code after the call belongs to the old action.
// A gravity of 0 leaves the fighter's gravity as it is.
bool Ends(Ostlin& t, std::int16_t next, float gravity = 0.0f) {
    if (!t.StepAnimation()) return false;
    t.SetAction(next);
    if (gravity > 0.0f) t.gravity = gravity;
    return true;
}
// Air spells: gravity outside `landingPart`, landing into it; the floor followed there.
bool AirSpellFalls(Ostlin& t, int landingPart) {
    if (t.part == landingPart) {
        // Returns false even here, so the caller goes on to step the landing animation.
        t.FollowFloor();
        return false;
    }
    return FallAndLand(t, landingPart);
}

// Drops the previous action's hit result and speed, so the spell starts from rest with no contact
// on record.
void EnterSpell(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
}
// Also clears the momentum flag, which the aura and the beam leave alone by entering through
// EnterSpell.
void EnterClearingSlide(Ostlin& t) {
    EnterSpell(t);
    t.momentumFlag = 0;
}

// 600, 650 -----------------------------------------------------------------------------
void EnterVolley(Ostlin& t) {
    EnterClearingSlide(t);
    t.actionCounters[0] = 3;
    t.actionCounters[1] = t.actionCounters[2] = t.actionCounters[3] = 0;
}

void UpdateVolley(Ostlin& t) {
    Backdrop(t, 3);
    const bool air = t.action == 650;
    // The ground version follows the floor throughout. The air version falls in part 4 alone and
    // lands into part 5; parts 0 to 3 run no falling step here, so the fighter hangs where it
    // cast.
    if (!air) {
        t.FollowFloor();
    } else if (t.part == 5) {
        t.FollowFloor();
    } else if (t.part == 4 && FallAndLand(t, 5)) {
        return;
    }
    // The last orbs leave at tick 57, but the pose holds until tick 91. Returning at once keeps
    // the animation from being stepped in the update that changes the part.
    if (t.part == 3 && t.partTicks > 90) {
        t.NextPart();
        // The fall step of part 4 pulls with this gravity, so it has to be set as the part
        // changes.
        if (air) t.gravity = 0.5f;
        return;
    }
    if (Ends(t, kStand)) return;
    // A second way out for the air version: when part 5 is reported as started it goes on falling,
    // while the end of the animation above leads to standing.
    if (air && PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) Declare(t, 0.0f, 220.0f);
    if (FrameStarted(t, 0, 1)) Spawn(t, kObjectSpellOrb, t.x, t.y + 220.0f, kLayerFront, {0, 0, 0});
    // Fires on multiples of 3 from 0 to 57, twenty shots of two orbs.
    if (t.part == 3 && t.partTicks < 60 && t.partTicks % 3 == 0) {
        t.PlayCharacterSound(kSoundVolley);
        // Centres the roll on 0: a roll of 0 gives -15, a roll of 20 gives 5. It is drawn once per
        // shot so that both orbs get the same value.
        const float h = Roll(30) - 15.0f;
        const float x = t.x + 65.0f * t.facing;
        Spawn(t, kObjectSpellOrb, x, t.y + 117.0f, kLayerFront, {h, 40.0f, 5.0f});
        Spawn(t, kObjectSpellOrb, x, t.y + 117.0f, kLayerFront, {h, 40.0f, 4.0f});
    }
}

// 602, 652 -----------------------------------------------------------------------------
void RollBall(Ostlin& t) {
    t.PlayCharacterSound(kSoundBall);
    const float x = t.x + 30.0f * t.facing;
    const float y = t.y + 120.0f;
    Spawn(t, kObjectSpellBall, x, y, kLayerFront, {0.0f, 4.5f, 1.0f});
    ShardRing(t, kObjectShot, x, y);
}

void UpdateBall(Ostlin& t) {
    Backdrop(t);
    const bool air = t.action == 652;
    if (!air) {
        t.FollowFloor();
    } else if (AirSpellFalls(t, 1)) {
        return;
    }
    if (Ends(t, kStand)) return;
    if (air && PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) Declare(t, 20.0f, 100.0f);
    if (FrameStarted(t, 0, 5)) RollBall(t);
    // The air version's fall step has been running since part 0 began; from this frame it pulls at
    // 0.5 a tick.
    if (air && FrameStarted(t, 0, 14)) t.gravity = 0.5f;
}

// 603 ----------------------------------------------------------------------------------
void EnterStorm(Ostlin& t) {
    EnterClearingSlide(t);
    t.hitsLeft = 99;
    // Counter 0 paces the trail, 1 counts the part 5 updates that see a hit result, and 2 counts
    // updates since the last such one.
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[2] = 0;
}

// The heading is drawn from the full circle, and the speed starts at base and grows by the roll:
// range 5 with base 10 never goes below 10.
void StormTrail(Ostlin& t, float x, float y, std::uint32_t range, float base, float part) {
    const float heading = Roll(360);
    const float speed = Roll(range) + base;
    Spawn(t, kObjectTrail, x, y, kLayerFront, {heading, speed, part});
}

// Throws the fighter back and up, against the dive. Part 6 is not a floor part, so the fall step
// in UpdateStorm then brings it down and lands it into part 4.
void Bounce(Ostlin& t) {
    t.vx = -4.0f;
    t.vy = 7.0f;
    t.gravity = 0.4f;
    t.GotoPart(6);
}

void UpdateStorm(Ostlin& t) {
    Backdrop(t);
    if (t.part == 0 || t.part == 4) {
        t.FollowFloor();
    } else if (FallAndLand(t, 4)) {
        return;
    }
    if (Ends(t, kStand)) return;
    // Tested before part 3 below can jump to part 5 on a hit, so that jump is not seen here in the
    // same update.
    if (PartStarted(t, 5)) {
        t.SetAction(kStand);
        return;
    }
    const bool frozen = t.freezeTimer != 0;
    // The counter stands first in the condition, so it advances even while the fighter is frozen
    // or past part 3, and the every-other-update rhythm holds.
    if (t.actionCounters[0]++ % 2 == 0 && t.part < 4 && !frozen) {
        StormTrail(t, t.x, t.y + 100.0f, 2, 6.0f, 2.0f);
    }
    if (PartStarted(t, 1)) {
        t.ConsumeSpirit(200, 120);
        t.GainCardGauge(50);
        t.vx = 0.0f;
        t.vy = 18.5f;
        t.gravity = 0.5f;
    }
    // Ends the rise, so the fighter hangs in place for the declaration before it dives.
    if (FrameStarted(t, 2, 3)) {
        t.StopMotion();
        Declare(t, 10.0f, 116.0f);
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kSoundDive);
        // Gives the dive one fresh hit. Part 3 branches on the hit result just below, so an old
        // result would end the dive in its first update.
        t.hitsLeft = 1;
        t.hitResult = 0;
        t.vx = 25.0f;
        t.vy = -25.0f;
    }
    if (t.part == 3) {
        if (!frozen) StormTrail(t, t.x, t.y + 100.0f, 5, 10.0f, 3.0f);
        // Result 1 stops the dive at the opponent and starts the repeated hits of part 5; another
        // non-zero result bounces the fighter off.
        if (t.hitResult == 1) {
            t.StopMotion();
            t.GotoPart(5);
        } else if (t.hitResult != 0) {
            Bounce(t);
        }
    } else if (t.part == 5) {
        StormTrail(t, t.x + 30.0f * t.facing, t.y + 65.0f, 4, 10.0f, 2.0f);
        StormTrail(t, t.x + 30.0f * t.facing, t.y + 65.0f, 5, 15.0f, 3.0f);
        if (t.hitResult != 0) {
            t.actionCounters[2] = 0;
            // The hit result stands until it is cleared here, so on every fourth update that sees
            // it the result is dropped and one more hit is allowed.
            if (++t.actionCounters[1] % 4 == 0) {
                t.hitResult = 0;
                t.hitsLeft = 1;
            }
        }
        // While a hit result stands, counter 2 is zeroed above and leaves here as 1. Four updates
        // without a result then take it to 5 and bounce the fighter off; tick 60 does so in any
        // case.
        if (++t.actionCounters[2] > 4 || t.partTicks > 59) Bounce(t);
    }
}

// 605, 655 -----------------------------------------------------------------------------
void ThrowShards(Ostlin& t) {
    t.PlayCharacterSound(kSoundShards);
    for (int i = 0; i < 12; ++i) {
        // Twelve angles, 15, 45 and on to 345, set on a flattened ring 80 wide and 20 high about
        // the point 100 up. At 15 degrees the offset is about 77 ahead and 5 down.
        const float a = 30.0f * i + 15.0f;
        const float x = t.x + t.facing * CosDeg(-a) * 80.0f;
        const float y = t.y + 100.0f + SinDeg(-a) * 20.0f;
        Spawn(t, kObjectSpellShard, x, y, kLayerFront, {a, 25.0f, 5.0f});
        Spawn(t, kObjectSpellShard, x, y, kLayerFront, {a, 25.0f, 4.0f});
    }
}

void UpdateShards(Ostlin& t) {
    Backdrop(t, 3);
    const bool air = t.action == 655;
    if (!air) {
        t.FollowFloor();
    } else if (t.part == 5) {
        t.FollowFloor();
    } else if (FallAndLand(t, 4)) {
        return;
    }
    // Holds part 3 to tick 44, ten ticks after the last ring is thrown.
    if (t.part == 3 && t.partTicks > 43) {
        t.NextPart();
        return;
    }
    if (Ends(t, kStand)) return;
    if (air && PartStarted(t, 5)) {
        t.SetAction(kFall);
        t.gravity = 0.5f;
        return;
    }
    if (PartStarted(t, 1)) Declare(t, 0.0f, 115.0f);
    // Multiples of 17 below 41 are 0, 17 and 34: three rings of 24 objects.
    if (t.part == 3 && t.partTicks < 41 && t.partTicks % 17 == 0) ThrowShards(t);
    if (air && FrameStarted(t, 4, 6)) t.gravity = 0.5f;
}

// 610, 660 -----------------------------------------------------------------------------
void UpdateAura(Ostlin& t) {
    const bool air = t.action == 660;
    if (!air) t.FollowFloor();
    Backdrop(t);
    // Refills a running lock on each update, so its full 180 is still ahead when the aura action
    // ends. A timer at 0 is left alone, so the lock does not begin before part 1.
    if (t.cardGainLockTimer != 0) t.cardGainLockTimer = kCardGainLock;
    // No falling step runs during the air version, so gravity is handed over together with the
    // fall action.
    if (Ends(t, air ? kFall : kStand, air ? 0.5f : 0.0f)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 0.0f, 125.0f);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundAura);
        t.cardGainLockTimer = kCardGainLock;
        Spawn(t, kObjectAura, t.x, t.y + 110.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
    }
}

// 613, 663 -----------------------------------------------------------------------------
void UpdateBeam(Ostlin& t) {
    const bool air = t.action == 663;
    if (!air) t.FollowFloor();
    Backdrop(t);
    // The beams leave in part 2; part 3 just holds the pose until tick 60.
    if (t.part == 3 && t.partTicks > 59) {
        t.NextPart();
        return;
    }
    if (Ends(t, air ? kFall : kStand, air ? 0.5f : 0.0f)) return;
    if (PartStarted(t, 1)) Declare(t, 0.0f, 215.0f);
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kSoundBeam);
        // Read once, so the three beams fan out from a single point.
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        for (float heading : {0.0f, -30.0f, 30.0f}) {
            SpawnAt(t, kObjectSpellBeam, hand, {heading, 35.0f, 0.0f});
        }
    }
}

// 695, 696 -----------------------------------------------------------------------------
constexpr int kSoundCounter = 29;

void UpdateCardUse(Ostlin& t) {
    t.FollowFloor();
    if (Ends(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) card_shown::Show(t);
}

void UpdateGuardCounter(Ostlin& t) {
    t.FollowFloor();
    // Tests the frame alone, whatever the part, and runs before the animation step, so the speed
    // of 15 set at frame 4 is kept until frame 5 has passed.
    if (t.frame > 5) BrakeForward(t, 3.0f);
    if (Ends(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) t.vx = 15.0f;
    if (FrameStarted(t, 0, 5)) {
        PlayCommonSound(kSoundCounter);
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 6)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        SpawnAt(t, kObjectGlint, hand, {0.0f, 0.0f, 0.0f});
    }
}

// The table holds plain functions that take the fighter, so the member call needs this wrapper.
void EnterCommonCard(Ostlin& t) {
    t.EnterCommonAction();
}

// Ground and air ids share their update, which tells them apart by comparing the action with the
// air id. Renumbering an air row means changing that comparison too.
constexpr Ostlin::Entry kSpells[] = {
    {600, 600, EnterVolley, UpdateVolley},
    {602, 602, EnterClearingSlide, UpdateBall},
    {603, 603, EnterStorm, UpdateStorm},
    {605, 605, EnterClearingSlide, UpdateShards},
    {610, 610, EnterSpell, UpdateAura},
    {613, 613, EnterSpell, UpdateBeam},
    {650, 650, EnterVolley, UpdateVolley},
    {652, 652, EnterClearingSlide, UpdateBall},
    {655, 655, EnterClearingSlide, UpdateShards},
    {660, 660, EnterSpell, UpdateAura},
    {663, 663, EnterSpell, UpdateBeam},
    {695, 695, EnterCommonCard, UpdateCardUse},
    {696, 696, EnterCommonCard, UpdateGuardCounter},
};

}  // namespace spells
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> SpellActions() {
    return spells::kSpells;
}

}  // namespace ostlin
