// The blade spells: the two orbits of knives 600, the rotating triple throw 603 (653 in the
// air), the burst of holding rings 609 and the time trap 612. Each keeps the backdrop up and
// declares once.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/random.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_spell_steps.h"

namespace {
namespace blade_spells {

using namespace vindra;
using namespace fighter_kit;

// The spells that aim their first blades from a circle around a point 150 above the feet.
constexpr float kCircleHeight = 150.0f;

void EnterContacted(Vindra& t) {
    t.hitResult = 1;
    t.StopMotion();
}

// 600: through part 1, every other frame for 32 frames, a blade 850 on each of two opposite
// points of a circle turning 12 degrees a frame: 32 blades that slow, circle and fire.
constexpr int kOwnSoundOrbits = 50;
constexpr std::int32_t kOrbitThrowFrames = 32;
constexpr float kOrbitRadius = 100.0f;

void ThrowOrbitPair(Vindra& t) {
    const float turn = 12.0f * static_cast<float>(t.partTicks);
    for (float a : {turn + 90.0f, turn + 270.0f}) {
        SpawnOnCircle(t, kObjectOrbitBlade, 0.0f, kCircleHeight, kOrbitRadius, a,
                      {a, 15.0f, 0.0f, 90.0f});
    }
}

void UpdateOrbits(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1) {
        if (HoldReached(t, 1, kOrbitThrowFrames)) return;
        if (t.partTicks % 2 == 0) ThrowOrbitPair(t);
    }
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, 1)) t.PlayCharacterSound(kOwnSoundOrbits);
    if (t.part == 0 && AtFrame(t, 3)) DeclareVindraSpell(t, kDeclareOverhead);
}

// 603 and 653: every third frame of part 1 up to its 60th, three blades 853 120 degrees apart
// on a circle whose start turns 8 degrees a throw; part 1 ends after 135 frames. 653 hovers
// while it throws, falls from part 2 and lands in part 4.
constexpr int kOwnSoundTriple = 51;
constexpr float kTripleStart = 90.0f;
constexpr float kTripleTurn = 8.0f;
constexpr float kTripleRadius = 60.0f;
constexpr std::int32_t kTripleLastThrow = 60;
constexpr std::int32_t kTripleHold = 135;
constexpr std::int16_t kAirTripleLanding = 4;
constexpr float kAirTripleGravity = 0.35f;

float& TripleTurn(Vindra& t) {
    return t.actionValues[0];
}

void EnterTriple(Vindra& t) {
    TripleTurn(t) = kTripleStart;
    t.actionCounters[0] = t.actionCounters[1] = 0;
    EnterContacted(t);
}

void ThrowTriple(Vindra& t) {
    for (int k = 0; k < 3; ++k) {
        const float a = 120.0f * static_cast<float>(k) + TripleTurn(t);
        SpawnOnCircle(t, kObjectSpinningBlade, 0.0f, kCircleHeight, kTripleRadius, a,
                      {a, 2.0f, 8.0f, 3.0f});
    }
    TripleTurn(t) += kTripleTurn;
}

// The throws and the part's end; true when the frame ends here.
bool TripleThrows(Vindra& t, bool air) {
    if (t.part != 1) return false;
    if (t.partTicks % 3 == 0 && t.partTicks <= kTripleLastThrow) ThrowTriple(t);
    if (t.partTicks <= kTripleHold) return false;
    t.NextPart();
    if (air) t.gravity = kAirTripleGravity;
    return true;
}

void TripleFrames(Vindra& t) {
    if (Reached(t, 1)) t.PlayCharacterSound(kOwnSoundTriple);
    if (t.part == 0 && AtFrame(t, 3)) DeclareVindraSpell(t, kDeclareOverhead);
}

void UpdateTriple(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (TripleThrows(t, false)) return;
    if (StepEndsIn(t, kStand)) return;
    TripleFrames(t);
}

void UpdateAirTriple(Vindra& t) {
    if (t.part == kAirTripleLanding) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kAirTripleLanding)) {
        return;
    }
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    if (TripleThrows(t, true)) return;
    if (StepEndsIn(t, kStand)) return;
    TripleFrames(t);
}

// 609: part 1 gathers for 40 frames and declares as part 2 begins; as part 4 begins two rings
// of ten holding rings 859 (facing right and behind whatever the facing) and three bursts at
// a random angle, with the skills' flash and the stop's sound; part 4 holds 45 frames.
constexpr std::int32_t kBurstGather = 40;
constexpr std::int16_t kBurstPart = 4;
constexpr std::int32_t kBurstHold = 45;
constexpr float kRingHeight = 130.0f;
constexpr int kRingsPerCircle = 10;

void EnterBurst(Vindra& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    EnterContacted(t);
}

void SpawnRing(Vindra& t, std::int8_t facing, std::int8_t layer, float a, float speed, float part) {
    const float params[3] = {a, speed, part};
    t.CreateObject(kObjectHoldingRing, t.x, t.y + kRingHeight, facing, layer, params, 3);
}

void ReleaseRings(Vindra& t) {
    for (int k = 0; k < kRingsPerCircle; ++k) {
        SpawnRing(t, 1, kLayerBehind, 36.0f * static_cast<float>(k), 25.0f, 0.0f);
    }
    for (int k = 0; k < kRingsPerCircle; ++k) {
        SpawnRing(t, 1, kLayerBehind, 36.0f * static_cast<float>(k) + 18.0f, 10.0f, 0.0f);
    }
    const float a = static_cast<float>(RandomInt(360));
    SpawnRing(t, t.facing, kLayerFront, a, 15.0f, 4.0f);
    SpawnRing(t, t.facing, kLayerFront, a, 15.0f, 5.0f);
    SpawnRing(t, t.facing, kLayerFront, a, -15.0f, 6.0f);
    SkillFlash(t);
    t.PlayCharacterSound(kOwnSoundStop);
}

void UpdateBurst(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && t.partTicks >= kBurstGather) {
        t.NextPart();
        // Entered here, before the step, so the start-of-part test after it would miss it.
        DeclareVindraSpell(t);
    }
    if (t.part == kBurstPart && t.partTicks >= kBurstHold) t.NextPart();
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, kBurstPart)) ReleaseRings(t);
}

// 612: declared on frame 6 at the hand, the blade 862 thrown from the hand on frame 12.
void UpdateTrap(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsIn(t, kStand)) return;
    if (t.part != 0) return;
    if (AtFrame(t, 6)) DeclareVindraSpell(t, EffectPointOffset(t));
    if (AtFrame(t, 12)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        SpawnAt(t, kObjectTimeTrap, hand, {0.0f, 40.0f, 7.0f});
        t.PlayCharacterSound(kOwnSoundThrowBlade);
    }
}

constexpr Vindra::Entry kBladeSpells[] = {
    {600, 600, EnterContacted, UpdateOrbits}, {603, 603, EnterTriple, UpdateTriple},
    {609, 609, EnterBurst, UpdateBurst},      {612, 612, EnterContacted, UpdateTrap},
    {653, 653, EnterTriple, UpdateAirTriple},
};

}  // namespace blade_spells
}  // namespace

namespace vindra {

std::span<const Vindra::Entry> SpellBladeActions() {
    return blade_spells::kBladeSpells;
}

}  // namespace vindra
