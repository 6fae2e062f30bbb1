// The shot spells of cards 210 and 211. The stream (610) turns a stream of objects 861
// round the raised hand for 61 frames, a shot every fourth with an afterimage, a spark and a
// glow between; its ground declaration leaves the weather forecast where it is. The aimed
// shot (611) hops back and fires one shot 861 at the opponent, on the ground or in the air.
#include <algorithm>
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_stream_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kStreamPart = 1;
constexpr int kEndPart = 5;
constexpr int kSecondDeclarePart = 6;
constexpr int kSecondStreamPart = 7;
constexpr std::int32_t kStreamLasts = 60;
constexpr std::int16_t kStreamKinds = 4;  // shot, afterimage, spark, glow in turn
constexpr float kStreamTurn = 6.0f;
constexpr float kStreamSpeed = 10.0f;
constexpr float kHandAhead = 28.0f;
constexpr float kHandUp = 185.0f;

void EnterShotSpell(Qolbey& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// One object of the stream; the angle turns with both counters, the kind with the second.
void StreamOut(Qolbey& t) {
    std::int16_t& turn = t.actionCounters[0];
    std::int16_t& made = t.actionCounters[1];
    const float angle = static_cast<float>(made * 15 + turn) * kStreamTurn;
    const float kind = static_cast<float>(made % kStreamKinds);
    SpawnAt(t, kObjectStreamShot, kHandAhead, kHandUp, {angle, kStreamSpeed, kind, 0.0f});
    ++made;
    ++turn;
}

void UpdateStream(Qolbey& t) {
    t.FollowFloor();
    if (t.part == kStreamPart) {
        StreamOut(t);
        if (HoldExceeded(t, kStreamPart, kStreamLasts)) return;
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kEndPart)) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        DeclareSpellKeepingForecast(t, {-20.0f, 80.0f});
    }
    if (PartStarted(t, kSecondDeclarePart)) DeclareQolbeySpell(t, -25.0f, 106.0f);
    if (FrameStarted(t, 0, 5)) {
        t.actionCounters[0] = 1;
        SpawnAt(t, kObjectStreamShot, kHandAhead, kHandUp, {0.0f, 0.0f, 4.0f, 0.0f});
        SpawnAt(t, kObjectStreamShot, kHandAhead, kHandUp, {0.0f, 0.0f, 5.0f, 0.0f});
    }
    if (FrameStarted(t, kSecondStreamPart, 2)) t.actionCounters[0] = 1;
}

constexpr int kHopPart = 1;
constexpr int kFallPart = 2;
constexpr int kLandingPart = 3;
constexpr int kVoiceAimedShot = 20;
constexpr std::int32_t kEffectFlare = 127;
constexpr std::int8_t kLayerBehind = -1;
constexpr float kHopBrake = 0.75f;
constexpr float kSlowestHop = -1.0f;

void UpdateAimedShot(Qolbey& t) {
    if (t.part == kLandingPart) t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (t.part == kHopPart || t.part == kFallPart) {
        t.vy -= t.gravity;
        t.vx = std::min(t.vx + kHopBrake, kSlowestHop);
        LandIn(t, kLandingPart);
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 9)) DeclareQolbeySpell(t, -23.0f, 94.0f);
    if (PartStarted(t, kHopPart)) {
        t.PlayCharacterSound(kVoiceAimedShot);
        t.AimAtOpponent(20.0f, -20.0f);
        SpawnAt(t, kObjectStreamShot, 73.0f, 95.0f, {t.aimAngle(), 25.0f, 0.0f, 0.0f});
        t.vx = -25.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
        Effect(t, kEffectFlare, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBehind);
    }
}

constexpr Qolbey::Entry kSpellStreamEntries[] = {
    {kSpellShotStream, kSpellShotStream, EnterShotSpell, UpdateStream},
    {kSpellAimedShot, kSpellAimedShot, EnterShotSpell, UpdateAimedShot},
};

}  // namespace spells_stream_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellStreamActions() {
    return spells_stream_local::kSpellStreamEntries;
}

}  // namespace qolbey
