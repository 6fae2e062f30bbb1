// Spell card 214 (614): three short jumping attacks of the fighter's own body, then a high
// finishing jump; each jump leaves the body-bound hit effect 825.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_frame.h"
#include "fighters/tavren/tavren_spell_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr DeclarePoint kAheadShoulder = {24.0f, 144.0f};
constexpr std::int16_t kRestarts = 2;
constexpr std::int16_t kJumpFrame = 3;  // the frame of part 0 the restarts go back to

void EnterLeaps(Tavren& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.hitChainLatch = 0;
}

void BodyHit(Tavren& t, float ahead, float up, std::initializer_list<float> params, int voice) {
    Spawn(t, kObjectBodyHit, t.x + ahead * t.facing, t.y + up, kLayerFront, params);
    t.PlayCharacterSound(voice);
}

void Leap(Tavren& t, float vy, float g) {
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.vx = 6.0f;
    t.vy = vy;
    t.gravity = g;
}

// Back to part 0 with the frame index set straight to the jump frame: its picture stays
// frame 0's until the next frame step.
void RestartJump(Tavren& t) {
    t.GotoPart(0);
    t.frame = kJumpFrame;
    t.frameTimer = 0;
}

void Update614(Tavren& t) {
    const bool grounded = t.part == 0 || t.part == 3 || t.part == 4 || t.part == 7;
    if (grounded && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    t.vy -= t.gravity;
    if (t.part <= 2 && LandIn(t, 3)) return;
    if (t.part >= 4 && t.part <= 6 && LandIn(t, 7)) return;
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, 0, 1)) DeclareSpell(t, kAheadShoulder, DeclareOrder::kCardFirst);
    if (FrameStarted(t, 0, kJumpFrame)) BodyHit(t, 0.0f, 0.0f, {0.0f, 12.0f, 0.0f}, kVoiceLeap);
    if (PartStarted(t, 1)) Leap(t, 10.0f, 1.25f);
    if (PartStarted(t, 4) && t.actionCounter() < kRestarts) {
        ++t.actionCounter();
        RestartJump(t);
        BodyHit(t, 0.0f, 0.0f, {0.0f, 12.0f, 0.0f}, kVoiceLeap);
        return;
    }
    if (FrameStarted(t, 4, 2)) BodyHit(t, 0.0f, 0.0f, {0.0f, 12.0f, 0.0f}, kVoiceLeap);
    if (PartStarted(t, 5)) Leap(t, 18.5f, 0.5f);
    if (FrameStarted(t, 5, 5)) {
        t.hitsLeft = 1;
        t.hitResult = 0;
        BodyHit(t, 85.0f, 117.0f, {-75.0f, 12.0f, 1.0f}, kVoiceHighLeap);
    }
    if (FrameStarted(t, 5, 6)) {
        t.gravity = 0.1f;
        t.vx *= 0.5f;
        t.vy *= 0.5f;
    }
    if (FrameStarted(t, 5, 8)) t.gravity = 0.5f;
}

constexpr Tavren::Entry kSpellsBodyEntries[] = {
    {kSpellLeaps, kSpellLeaps, EnterLeaps, Update614},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> BodySpellActions() {
    return kSpellsBodyEntries;
}

}  // namespace tavren
