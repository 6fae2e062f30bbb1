// The aura spells: 600 walks forward wrapped in a hitting aura that sheds puffs 850; 601
// rises in a spiral of sparks 851 and lands; 611, the power spell, hands its count of 256
// counter hits to the power-up with the glow 861.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"
#include "fighters/jaspet/jaspet_spell_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

// Negative means behind the fighter, since it is multiplied by the facing.
constexpr float kDeclareBehind = -13.0f;
constexpr float kDeclareUp = 74.0f;

void DeclareAtShoulder(Jaspet& t) {
    Declare(t, t.x + kDeclareBehind * t.facing, t.y + kDeclareUp);
}

// A puff behind the fighter, facing away.
void PuffBehind(Jaspet& t, std::int16_t id) {
    // CreateObject is used because the object needs a facing opposite to the fighter's.
    const float params[3] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(id, t.x, t.y, static_cast<std::int8_t>(-t.facing), kLayerFront, params, 3);
}

// 600 -----------------------------------------------------------------------------------
void EnterAuraWalk(Jaspet& t) {
    EnterSpell(t);
    // MultiHitReArm counts in this counter, so it has to start at 0.
    t.actionCounter() = 0;
    t.hitsLeft = 1;
}

void UpdateAuraWalk(Jaspet& t) {
    t.FollowFloor();
    if (t.part <= 1) ShowSpellBackdrop(t, kSpellBackdrop);
    // The walk part is ended by time. Returning at once leaves the new part to be stepped on the
    // next update.
    if (t.part == 1 && t.partTicks >= 61) {
        t.NextPart();
        return;
    }
    // The walking speed of 3 drops by 0.1 a frame, so the fighter glides for about 30 frames
    // before he stands.
    if (t.part == 2) t.vx = std::max(0.0f, t.vx - 0.1f);
    if (StepEndsSpell(t)) return;
    if (t.part == 0 && AtFrame(t, 4)) DeclareAtShoulder(t);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(100);
        t.vx = 3.0f;
    }
    if (t.part != 1) return;
    if (t.partTicks % 16 == 0) PuffBehind(t, kObjectAura);
    // Eight puffs at 22.5, 67.5 and so on to 337.5 degrees. The half-step offset keeps them off
    // the horizontal, so four go to the front layer and four to the back.
    if (t.partTicks % 25 == 0) Ring(t, kObjectAura, t.x, t.y, 8, 45.0f, 22.5f, 15.0f, 1.0f);
    // A standing contact is cleared on the sixth update, so the aura can hit repeatedly during the
    // walk. The first part and the slowdown do not re-arm.
    MultiHitReArm(t, 5);
}

// 601 -----------------------------------------------------------------------------------
constexpr std::int16_t kRiseLanding = 5;

void EnterRisingSpiral(Jaspet& t) {
    EnterSpell(t);
    t.actionValues[0] = 0.0f;
    t.actionValues[1] = 0.0f;
    t.actionValues[2] = 0.0f;
    t.actionCounter() = 0;
    t.hitsLeft = 1;
}

// One spark of the spiral at distance d toward `at` (flattened to a quarter in y), flying
// along `heading`, in front while the heading points down.
void SpiralSpark(Jaspet& t, float at, float d, float heading, float kind) {
    // The centre of the spiral lies 150 above the fighter and moves up with him. The position uses
    // `at`, while the layer depends on the heading.
    const std::int8_t layer = SinDeg(heading) < 0.0f ? kLayerFront : kLayerBack;
    Spawn(t, kObjectSpiral, t.x + t.facing * d * CosDeg(at), t.y + 150.0f + 0.25f * d * SinDeg(at),
          layer, {heading, 3.0f, kind});
}

// The two sparks sit at opposite angles -w and w, with the heading the negative of the position
// angle in both. The first is placed from 100 outward, the second from 200. The angle turns by 30
// degrees a call, so twelve calls make a full round.
void SpiralPair(Jaspet& t) {
    float& v = t.actionValues[0];
    float& w = t.actionValues[1];
    const float kind = v + 2.0f;
    t.actionValues[2] = static_cast<float>(RandomInt(200)) + 100.0f;
    SpiralSpark(t, -w, t.actionValues[2], w, kind);
    t.actionValues[2] = static_cast<float>(RandomInt(250)) + 200.0f;
    SpiralSpark(t, w, t.actionValues[2], -w, kind);
    w -= 30.0f;
    v += 1.0f;
    // Keeps v within 0 to 6, so the kind v + 2 runs from 2 to 8 and then starts again at 2.
    if (v > 6.0f) v -= 7.0f;
}

void UpdateRisingSpiral(Jaspet& t) {
    if (t.part == kRiseLanding) t.FollowFloor();
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    // The fall. Gravity is applied here and not during the rise, where the speed is governed
    // further down.
    if (t.part == 3 || t.part == 4) {
        t.vy -= t.gravity;
        if (LandIn(t, kRiseLanding)) return;
    }
    if (t.part == 1 && t.partTicks % 6 == 0) {
        const float r = static_cast<float>(RandomInt(360));
        // The ring is placed at floor height under the fighter, so it stays on the ground while he
        // climbs. The random turn r keeps successive rings from lining up.
        Ring(t, kObjectSpiral, t.x, FloorHeightAt(t.x), 8, 45.0f, 22.5f + r, 30.0f, 1.0f);
    }
    if (t.part == 1 || t.part == 2) {
        if (t.part == 2 && t.partTicks >= 121) {
            // Set when the rise ends, so that parts 3 and 4 bring the fighter down at this rate.
            t.gravity = 0.2f;
            t.NextPart();
            return;
        }
        if (t.partTicks % 2 == 0) SpiralPair(t);
        if (t.partTicks % 16 == 0) PuffBehind(t, kObjectSpiral);
        MultiHitReArm(t, 3);
        // The launch speed of 12.5 falls by 0.5 a frame and reaches 2 after 21 updates; the
        // fighter then keeps climbing at 2 until part 2 ends.
        t.vy = std::max(2.0f, t.vy - 0.5f);
    }
    if (StepEndsSpell(t)) return;
    if (t.part == 0 && AtFrame(t, 4)) DeclareAtShoulder(t);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(101);
        // Set after the braking above, so the climb begins at the full 12.5.
        t.vy = 12.5f;
    }
}

// 611 -----------------------------------------------------------------------------------
constexpr std::int16_t kPowerSpellCounterHits = 256;
constexpr std::int32_t kSpellPowerFrames = 480;

void EnterPowerSpell(Jaspet& t) {
    EnterSpell(t);
}

void UpdatePowerSpell(Jaspet& t) {
    t.FollowFloor();
    if (t.part <= 4) ShowSpellBackdrop(t, kSpellBackdrop);
    // Renewed on each update from part 3 on, so the rest of the spell's own animation does not use
    // up the 480 frames.
    if (t.part >= 3) t.powerTimer = kSpellPowerFrames;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 2)) DeclareAtHand(t);
    if (t.part == 2 && t.partTicks % 10 == 0) {
        // The second parameter grows by 20 from one glow to the next, as they come ten ticks
        // apart.
        Spawn(t, kObjectSpellGlow, t.x, t.y, kLayerFront,
              {0.0f, 2.0f * static_cast<float>(t.partTicks), 1.0f});
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(110);
        ReleaseFlash(t);
        t.hitResult = 1;
        Spawn(t, kObjectSpellGlow, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectSpellGlow, t.x, t.y, kLayerFront, {0.0f, 0.0f, 2.0f});
        // StartPowerUp compares this count with kSpellCounterHits and leaves count and timer alone
        // while it is not below that. A smaller value here could let a later power-up replace the
        // spell's effect.
        t.forcedCounterHits = kPowerSpellCounterHits;
        t.powerTimer = kSpellPowerFrames;
        t.moduleValue = 0.0f;
    }
}

// Each row serves a single action, so these functions need no test of the action number.
constexpr Jaspet::Entry kJaspetAuraSpells[] = {
    {600, 600, EnterAuraWalk, UpdateAuraWalk},
    {601, 601, EnterRisingSpiral, UpdateRisingSpiral},
    {611, 611, EnterPowerSpell, UpdatePowerSpell},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> AuraSpellActions() {
    return kJaspetAuraSpells;
}

}  // namespace jaspet
