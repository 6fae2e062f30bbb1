// The spirit beams 607 (and in the air 657): four pairs of beams from both sides, 15 frames
// apart; and the blossom tree 609, a rush that strikes every second frame while the tree
// grows behind the fighter.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kOwnSoundSpiritBeam = 16;
constexpr int kOwnSoundTree = 58;
constexpr int kOwnSoundPetals = 59;
constexpr int kOwnSoundTreeRush = 22;

// Each pair: how far to the sides, how high and the base angle.
struct BeamPair {
    float distance, height, angle;
};
// Each pair sits further out and higher than the last, and its base angle is 6 degrees lower.
constexpr BeamPair kBeamPairs[] = {
    {125.0f, 100.0f, 9.0f},
    {150.0f, 160.0f, 3.0f},
    {170.0f, 220.0f, -3.0f},
    {180.0f, 280.0f, -9.0f},
};

std::int16_t& BeamPairs(Halmet& t) {
    return t.actionCounters[0];
}

// The pairs at stage heights (607) or above the fighter (657).
void FireBeamPair(Halmet& t, bool aboveFighter) {
    // The count is also the index into the table, so callers must check that it is below 4 first.
    const BeamPair& pair = kBeamPairs[BeamPairs(t)];
    const float y = aboveFighter ? t.y + pair.height : pair.height;
    // One roll serves both beams, which keeps the pair parallel: for the first pair a roll of 10
    // gives 9 - 1 = 8 degrees.
    const float params[] = {pair.angle - 0.1f * Roll(30), 35.0f, 12.0f};
    t.CreateObject(kObjectSpiritBeam, t.x + t.facing * pair.distance, y, t.facing, kLayerBack,
                   params, 3);
    t.CreateObject(kObjectSpiritBeam, t.x - t.facing * pair.distance, y, t.facing, kLayerFront,
                   params, 3);
    t.PlayCharacterSound(kOwnSoundSpiritBeam);
    ++BeamPairs(t);
}

void DeclareBeams(Halmet& t) {
    Declare(t, -40.0f, 153.0f);
    Spawn(t, kObjectSpiritBeam, t.x - 20.0f * t.facing, t.y, kLayerBack, {0.0f, 0.0f, 14.0f});
}

void UpdateSpiritBeams(Halmet& t) {
    if (BeginSpellFrame(t, true) || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareBeams(t);
    // The part is held to tick 60, itself a multiple of 15, so the limit of 4 is what keeps a
    // further shot from reading past the table.
    if (t.part == 1 && t.partTicks % 15 == 0 && BeamPairs(t) < 4) FireBeamPair(t, false);
    if (HoldReached(t, 1, 60)) return;
    if (t.part == 2) t.NextPart();
}

void UpdateAirSpiritBeams(Halmet& t) {
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 5 && t.FollowFloor()) return;
    if ((t.part == 3 || t.part == 4) && FallAndLand(t, 5)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareBeams(t);
    if (t.part == 1 && t.partTicks % 15 == 0 && BeamPairs(t) < 4) FireBeamPair(t, true);
    if (HoldReached(t, 1, 60)) return;
    if (FrameStarted(t, 3, 2)) t.gravity = 0.25f;
    if (t.part == 2) t.NextPart();
}

// 609.
std::int16_t& Loops(Halmet& t) {
    // The same slot counts beam pairs in 607 and 657. Each spell's enter function clears it, so no
    // count carries over from one to the other.
    return t.actionCounters[0];
}
std::int16_t& ReArmFrames(Halmet& t) {
    return t.actionCounters[1];
}
std::int16_t& RushFrames(Halmet& t) {
    return t.actionCounters[2];
}

void EnterTree(Halmet& t) {
    Loops(t) = 0;
    ReArmFrames(t) = 0;
    RushFrames(t) = 0;
    // Unlike EnterSpell, which marks the contact as made, the rush starts with it open and seven
    // hits to spend.
    t.hitResult = 0;
    t.hitsLeft = 7;
    t.StopMotion();
}

void UpdateTree(Halmet& t) {
    if (BeginSpellFrame(t, true)) return;
    // Slows before the rush sets its speed below, so the first frame keeps the full 8, which is
    // then gone after 16 frames.
    if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - 0.5f);
    // Two frames after a contact the result is cleared so the rush can strike again, for as long
    // as hits remain.
    if (t.hitResult != 0 && t.hitsLeft > 0 && ++ReArmFrames(t) >= 2) {
        ReArmFrames(t) = 0;
        t.hitResult = 0;
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 1)) Declare(t, 5.0f, 100.0f);
    if (PartStarted(t, 1)) {
        // Part 2 is the tree itself. It watches the fighter's part and turns to its fast growth
        // when part 2, the rush, begins.
        Spawn(t, kObjectBlossomTree, t.x, t.y, kLayerBack, {0.0f, 0.0f, 2.0f});
        t.PlayCharacterSound(kOwnSoundTree);
    }
    if (FrameStarted(t, 1, 5)) {
        // The first four passes of frame 5 are counted and the fifth moves on to the rush.
        if (Loops(t) >= 4) {
            t.NextPart();
        } else {
            ++Loops(t);
        }
    }
    if (t.part != 2) return;
    ++RushFrames(t);
    t.PlayCharacterSound(kOwnSoundPetals);
    if (FrameStarted(t, 2, 1)) {
        t.vx = 8.0f;
        t.PlayCharacterSound(kOwnSoundTreeRush);
        Effect(t, kEffectRush, t.x, t.y, t.facing, kLayerBack);
    }
    const std::int16_t rush = RushFrames(t);
    // Three part 0 objects, ten frames apart, each following the fighter until the spell ends.
    if (rush == 1 || rush == 11 || rush == 21) {
        Spawn(t, kObjectBlossomTree, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
}

constexpr Halmet::Entry kHalmetBeamSpells[] = {
    {607, 607, EnterSpell, UpdateSpiritBeams},
    {609, 609, EnterTree, UpdateTree},
    {657, 657, EnterSpell, UpdateAirSpiritBeams},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> BeamSpellActions() {
    return kHalmetBeamSpells;
}

}  // namespace halmet
