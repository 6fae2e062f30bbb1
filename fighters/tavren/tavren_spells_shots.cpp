// The spell cards that fire projectiles, on the ground and in the air: the orb pairs of card
// 200 (600/650), the orb ring of card 201 (601/651), the wandering orbs with beams of card
// 207 (607/657) and the bouncing balls of card 208 (608/658).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_frame.h"
#include "fighters/tavren/tavren_spell_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr DeclarePoint kBehindChest = {-2.0f, 120.0f};
constexpr DeclarePoint kShotsAheadShoulder = {24.0f, 144.0f};
constexpr std::int16_t kSpawnEvery = 5;
// Parts of the air spells: falling (2, 3) and the landing part (4).
constexpr int kAirLandPart = 4;

void EnterAirVolleySpell(Tavren& t) {
    EnterSpell(t);
    t.gravity = 0.25f;
}

void EnterBeams(Tavren& t) {
    t.actionParam() = 0.0f;
    t.hitResult = 0;
    t.StopMotion();
    t.hitChainLatch = 1;
}

void EnterBalls(Tavren& t) {
    t.actionStep() = 0;
    EnterSpell(t);
}

// The start of an air spell's step: the floor only in the landing part, the fall in parts
// 2-3. True when the frame ends here.
bool AirFrame(Tavren& t, std::int32_t hold) {
    if (t.part == kAirLandPart && t.FollowFloor()) return true;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, hold)) return true;
    return (t.part == 2 || t.part == 3) && FallAndLand(t, kAirLandPart);
}

// One timed spawn of part 1: on every fifth part tick while the count is below `count`.
bool SpawnTick(const Tavren& t, std::int32_t done, std::int32_t count) {
    return t.part == 1 && t.partTicks % kSpawnEvery == 0 && done < count;
}

// 600/650: five pairs of stop-and-aim orbs, each pair fanning out from 225 degrees.
void FireOrbPair(Tavren& t) {
    if (!SpawnTick(t, t.actionCounter(), 5)) return;
    const std::int16_t k = t.actionCounter();
    t.PlayCharacterSound(kVoiceOrbPair);
    for (float a : {30.0f * k - 225.0f, 225.0f - 30.0f * k}) {
        const float px = t.x + t.facing * (18.0f + 35.0f * CosDeg(-a));
        const float py = t.y + 120.0f + 35.0f * SinDeg(-a);
        Spawn(t, kObjectStopOrb, px, py, kLayerFront, {a, 15.0f, static_cast<float>(k % 3 + 3)});
    }
    ++t.actionCounter();
}

void Update600(Tavren& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, 30)) return;
    FireOrbPair(t);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 30);
        return;
    }
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, kBehindChest, DeclareOrder::kFreezeFirst);
}

void Update650(Tavren& t) {
    if (AirFrame(t, 60)) return;
    FireOrbPair(t);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FallIfAirborneAt(t, kAirLandPart)) return;
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, kBehindChest, DeclareOrder::kFreezeFirst);
}

// 601/651: ten slow-starting homing orbs, each with its flash, headings stepping by `step`.
void FireOrbRing(Tavren& t, float step) {
    if (!SpawnTick(t, t.actionCounter(), 10)) return;
    const std::int16_t k = t.actionCounter();
    const float variant = static_cast<float>(k % 3);
    const float px = t.x + 18.0f * t.facing;
    const float py = t.y + 120.0f;
    t.PlayCharacterSound(kVoiceOrbPair);
    Spawn(t, kObjectSlowOrb, px, py, kLayerFront, {k * step, 0.0f, variant});
    Spawn(t, kObjectExplosionFlash, px, py, kLayerFront, {0.0f, 0.0f, variant});
    ++t.actionCounter();
}

void Update601(Tavren& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, 60)) return;
    FireOrbRing(t, -36.0f);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 60);
        return;
    }
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, kBehindChest, DeclareOrder::kFreezeFirst);
}

void Update651(Tavren& t) {
    if (AirFrame(t, 60)) return;
    FireOrbRing(t, -45.0f);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FallIfAirborneAt(t, kAirLandPart)) return;
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, kBehindChest, DeclareOrder::kFreezeFirst);
}

// 607/657: fifteen volleys of four wandering orbs, turning 25 degrees and flying faster each.
void FireBeams(Tavren& t) {
    const float c = t.actionParam();
    if (t.part != 1 || t.partTicks % kSpawnEvery != 0 || c >= 15.0f) return;
    t.PlayCharacterSound(kVoiceBeams);
    for (int i = 0; i < 4; ++i) {
        Spawn(t, kObjectWanderOrb, t.x + 18.0f * t.facing, t.y + 120.0f, kLayerFront,
              {90.0f * i + 25.0f * c, 15.0f * c + 10.0f, 0.0f});
    }
    t.actionParam() = c + 1.0f;
}

void Update607(Tavren& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, 100)) return;
    FireBeams(t);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, 0, 5)) DeclareSpell(t, kBehindChest, DeclareOrder::kFreezeFirst);
}

void Update657(Tavren& t) {
    if (t.part == kAirLandPart && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, 100)) {
        t.gravity = 0.5f;
        return;
    }
    if (t.part != kAirLandPart && FallAndLand(t, kAirLandPart)) return;
    FireBeams(t);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, 0, 5)) DeclareSpell(t, kBehindChest, DeclareOrder::kFreezeFirst);
}

// 608/658: a short hop back, then three volleys of a ball and its flash, 6 frames apart.
constexpr int kBallLandPart = 3;

void FireBalls(Tavren& t) {
    if (t.actionCounter() < 1) return;
    --t.actionTimer();
    if (t.actionTimer() > 0 || t.actionStep() >= 3) return;
    const float px = t.x + 78.0f * t.facing;
    const float py = t.y + 120.0f;
    Spawn(t, kObjectBall, px, py, kLayerFront, {10.0f * t.actionStep() - 80.0f, 0.0f, 0.0f});
    Spawn(t, kObjectBall, px, py, kLayerFront, {0.0f, 0.0f, 2.0f});
    t.PlayCharacterSound(kVoiceBall);
    t.actionTimer() = 6;
    ++t.actionStep();
}

void UpdateBalls(Tavren& t, bool air) {
    const bool grounded = t.part == kBallLandPart || (!air && t.part == 0 && t.frame <= 3);
    if (grounded && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, 20)) return;
    if (air || t.part < kBallLandPart) t.vy -= t.gravity;
    if (t.part < kBallLandPart && LandIn(t, kBallLandPart)) return;
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, air ? 0 : 60);
        return;
    }
    if (PartStarted(t, kBallLandPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) DeclareSpell(t, kShotsAheadShoulder, DeclareOrder::kCardFirst);
    if (FrameStarted(t, 0, 5)) {
        t.vx = -2.0f;
        t.vy = 7.5f;
        t.gravity = 0.3f;
    }
    if (FrameStarted(t, 0, 10)) t.actionCounter() = 1;
    // After the frame events, so that the first volley leaves on the tick frame 10 begins.
    FireBalls(t);
}

void Update608(Tavren& t) {
    UpdateBalls(t, false);
}
void Update658(Tavren& t) {
    UpdateBalls(t, true);
}

constexpr Tavren::Entry kSpellsShotsEntries[] = {
    {kSpellOrbPairs, kSpellOrbPairs, EnterSpell, Update600},
    {kSpellOrbRing, kSpellOrbRing, EnterSpell, Update601},
    {kSpellBeams, kSpellBeams, EnterBeams, Update607},
    {kSpellBalls, kSpellBalls, EnterBalls, Update608},
    {kSpellAirOrbPairs, kSpellAirOrbPairs, EnterAirVolleySpell, Update650},
    {kSpellAirOrbRing, kSpellAirOrbRing, EnterAirVolleySpell, Update651},
    {kSpellAirBeams, kSpellAirBeams, EnterBeams, Update657},
    {kSpellAirBalls, kSpellAirBalls, EnterBalls, Update658},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> ShotSpellActions() {
    return kSpellsShotsEntries;
}

}  // namespace tavren
