// Spell card 219 (619) opens the hit chain: seven orbs 869 ring the fighter and light up one
// by one as its attacks hit; the seventh hit starts the finisher 669 (Tavren::RunHitChain),
// which spins the orbs up and fires rings of shots for 180 frames.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_frame.h"
#include "fighters/tavren/tavren_spell_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr DeclarePoint kChest = {0.0f, 120.0f};
constexpr int kChainOrbs = 7;
constexpr float kChainOrbSpacing = 51.4f;
constexpr std::int16_t kChainWindow = 900;
constexpr std::int16_t kFinisherFreeze = 70;
constexpr std::int32_t kFinisherSpawnTicks = 180;
constexpr std::int32_t kFinisherHold = 240;

void EnterHitChain(Tavren& t) {
    t.StopMotion();
    t.actionParam() = 0.0f;
    t.hitChainTimer = 0;
    t.hitChainCount = 0;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitChainLatch = 0;
}

void EnterFinisher(Tavren& t) {
    t.actionParam() = 0.0f;
    t.actionStep() = 0;
    EnterSpell(t);
}

// The seven orbs of the chain, on the floor 150 ahead; those on the far half of the ring
// start behind the fighters.
void RingTheOrbs(Tavren& t) {
    t.PlayCharacterSound(kVoiceBarrier);
    const float floorY = FloorHeightAt(t.x + 150.0f);
    for (int i = 0; i < kChainOrbs; ++i) {
        const float angle = kChainOrbSpacing * i;
        const std::int8_t layer = SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront;
        Spawn(t, kObjectChainOrb, t.x, floorY, layer, {angle, 0.0f, 0.0f, static_cast<float>(i)});
    }
    t.hitChainTimer = kChainWindow;
    t.hitChainCount = 0;
    t.hitChainLatch = 0;
}

void Update619(Tavren& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldReached(t, 1, 20)) return;
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, kChest, DeclareOrder::kCardFirst);
    if (FrameStarted(t, 0, 5)) RingTheOrbs(t);
}

void ChainShot(Tavren& t, float angle) {
    Spawn(t, kObjectChainOrb, t.x + t.facing * 80.0f * CosDeg(-angle),
          t.y + 100.0f + 80.0f * SinDeg(-angle), kLayerFront, {angle, 30.0f, 3.0f});
}

// Part 1's first 180 ticks: rings of shots every other tick, a ring every 8th and a swirl
// every 10th.
void FinisherSpawns(Tavren& t) {
    if (t.part != 1 || t.partTicks > kFinisherSpawnTicks) return;
    const std::int32_t tick = t.partTicks;
    if (tick % 2 == 0) {
        const float r = t.actionParam();
        for (int i = 0; i < 3; ++i) ChainShot(t, 120.0f * i + r);
        for (int i = 0; i < 4; ++i) ChainShot(t, 90.0f * i - r);
        t.actionParam() = r + 4.0f;
    }
    if (tick % 8 == 0)
        Spawn(t, kObjectChainOrb, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 4.0f});
    if (tick % 10 == 0) {
        const float heading = static_cast<float>(RandomInt(360));
        Spawn(t, kObjectChainOrb, t.x, t.y + 100.0f, kLayerFront, {heading, 0.0f, 5.0f});
    }
}

void Update669(Tavren& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldReached(t, 1, kFinisherHold)) {
        t.gravity = 0.2f;
        return;
    }
    if ((t.part == 2 || t.part == 3) && FallAndLand(t, 4)) return;
    FinisherSpawns(t);
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        t.AdvanceWeatherForecast();
        t.FreezeOpponent(kFinisherFreeze);
        PlayCommonSound(kSoundDeclare);
        Effect(t, kEffectDeclare, t.x, t.y + 120.0f);
        t.hitChainTimer = 0;
        t.hitChainCount = 0;
        t.hitChainLatch = 0;
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kVoiceFinisher);
        ShakeCamera(8.0f);
    }
}

constexpr Tavren::Entry kSpellsChainEntries[] = {
    {kSpellHitChain, kSpellHitChain, EnterHitChain, Update619},
    {kHitChainFinish, kHitChainFinish, EnterFinisher, Update669},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> ChainSpellActions() {
    return kSpellsChainEntries;
}

}  // namespace tavren
