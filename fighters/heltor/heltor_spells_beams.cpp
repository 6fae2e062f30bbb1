// The spell cards that stream or sweep: the stream of particles of card 208 (608), the grid
// of rainbow beams across the stage of card 210 (610) and the leap back leaving a beam
// emitter of card 211 (611).
#include <algorithm>

#include "engine/core/random.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_frame.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spells.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// 608: work counter 1 counts the stream's frames once part 2 has set it to 1.
void EnterStream(Heltor& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

constexpr int kStreamEndPart = 5;
constexpr std::int32_t kStreamHold = 41;

void RunStream(Heltor& t) {
    std::int16_t& count = t.actionCounters[0];
    // Zero means the stream is off. UpdateStream sets the counter to 1 on frame 2 of part 2, after
    // this call, so the first particle comes one update later.
    if (t.part >= kStreamEndPart || count <= 0) return;
    // Counts 1, 5, 9 and so on each release a particle, one every four frames. In part 4 the count
    // still runs but nothing is released.
    if (t.part <= 3 && count % 4 == 1) {
        t.PlayCharacterSound(kVoiceStream);
        const float angle = static_cast<float>(RandomInt(40)) - 20.0f;
        const float look = static_cast<float>(RandomInt(4));
        Spawn(t, kObjectStreamParticle, t.x + 25.0f * t.facing, t.y + 87.0f, kLayerFront,
              {angle, 10.0f, look, 0.0f});
    }
    ++count;
}

void UpdateStream(Heltor& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    RunStream(t);
    // Parts 1 and 3 are cut by time, not by their animation. The return keeps the new part from
    // being stepped on the same frame.
    if ((t.part == 1 || t.part == 3) && t.partTicks >= kStreamHold) {
        t.NextPart();
        return;
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kStreamEndPart)) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (PartStarted(t, 1)) DeclareAt(t, -23.0f, 94.0f);
    if (FrameStarted(t, 2, 2)) t.actionCounters[0] = 1;
}

// 610: work value 1 counts the horizontal emitters, work value 2 the vertical ones, work
// counter 1 the passes of part 2.
void EnterBeamGrid(Heltor& t) {
    t.actionValues[0] = 0.0f;
    t.actionValues[1] = 0.0f;
    t.actionCounters[0] = 0;
    t.hitResult = 0;
    t.StopMotion();
    t.damageTaken = 0;
}

constexpr std::int16_t kGridPasses = 4;

void LayEmitter(Heltor& t, float x, float y, float angle) {
    t.PlayCharacterSound(kVoiceEmitter);
    Spawn(t, kObjectRainbowEmitter, x, y, kLayerFront, {angle, 100.0f, 0.0f});
}

void UpdateBeamGrid(Heltor& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    // The stage edge behind the fighter.
    const float edge = t.facing == -1 ? 1280.0f : 0.0f;
    if (FrameStarted(t, 2, 1)) {
        // Successive passes lay the horizontal emitters at heights 800, 625, 450, 275 and 100.
        LayEmitter(t, edge, 800.0f - 175.0f * t.actionValues[0], 0.0f);
        t.actionValues[0] += 1.0f;
    }
    if (FrameStarted(t, 2, 4)) {
        // The count is tested before it rises, so the fifth pass is the one that leaves, after its
        // emitter on frame 1 and before the vertical one on frame 8. The grid thus has five rows
        // and four columns.
        if (t.actionCounters[0] >= kGridPasses) {
            t.NextPart();
            return;
        }
        ++t.actionCounters[0];
    }
    if (FrameStarted(t, 2, 8)) {
        // Columns stand 160, 480, 800 and 1120 from the edge behind the fighter. They are
        // symmetric on the 1280 wide stage, so either facing fills the same places in opposite
        // order.
        LayEmitter(t, edge + t.facing * (320.0f * t.actionValues[1] + 160.0f), 960.0f, 90.0f);
        t.actionValues[1] += 1.0f;
    }
    if (FrameStarted(t, 3, 10)) {
        t.PlayCharacterSound(kVoiceLasers);
        ShakeCamera(5.0f);
    }
}

// 611: leaps back from part 1 and lands into part 3.
void EnterLeapBeam(Heltor& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

constexpr int kLeapLandingPart = 3;

void UpdateLeapBeam(Heltor& t) {
    // The floor is followed only after landing; during the leap the block below handles gravity
    // and landing itself.
    if (t.part == kLeapLandingPart && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 || t.part == 2) {
        t.vy -= t.gravity;
        // The backward speed falls by 0.75 a tick but is held at -1 or faster, so the fighter
        // keeps drifting back until landing: from -25 it reaches that limit after 32 ticks.
        t.vx = std::min(t.vx + 0.75f, -1.0f);
        LandIn(t, kLeapLandingPart);
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 9)) DeclareAt(t, -23.0f, 94.0f);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kVoiceLeapBack);
        // Set after the motion block above, so gravity and braking first act on these values in
        // the next update. With 10 upward and 0.5 gravity, the rise lasts about 20 ticks.
        t.vx = -25.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
        Spawn(t, kObjectRainbowEmitter, t.x + 73.0f * t.facing, t.y + 95.0f, kLayerFront,
              {0.0f, 25.0f, 0.0f, 0.0f});
        Effect(t, kEffectGroundBurst, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBack);
    }
}

constexpr Heltor::Entry kBeamSpellEntries[] = {
    {kSpellStream, kSpellStream, EnterStream, UpdateStream},
    {kSpellGrid, kSpellGrid, EnterBeamGrid, UpdateBeamGrid},
    {kSpellLeapBeam, kSpellLeapBeam, EnterLeapBeam, UpdateLeapBeam},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> BeamSpells() {
    // The view refers to a table with static storage, so callers may keep it.
    return kBeamSpellEntries;
}

}  // namespace heltor
