// The bomb spell cards without a backdrop: the bomb dropped in front of card 212 (612) and the
// hop back throwing one of card 213 (613); the set-ups of cards 215 and 219, whose frames are
// the common code's; and the module's side of the system cards 0 (695) and 13 (696).
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_frame.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spells.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

void ClearWorkCounters(Heltor& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
}

// 612 and 615.
void EnterDropBomb(Heltor& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearWorkCounters(t);
    t.holdFlag() = 1;
}

// 612: declares without counting toward the next weather.
void UpdateDropBomb(Heltor& t) {
    if (t.FollowFloor()) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 5)) {
        Spawn(t, kObjectFallingBomb, t.x + 70.0f * t.facing, t.y + 165.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kVoiceBombDrop);
    }
    if (FrameStarted(t, 0, 3)) DeclareSpellKeepingForecast(t, {-22.0f, 104.0f});
}

// 613: the velocities stay as they were.
void EnterHopBomb(Heltor& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
}

constexpr int kHopHangingPart = 1;
constexpr int kHopLandingPart = 2;
constexpr std::int32_t kHopFallAfter = 21;

void UpdateHopBomb(Heltor& t) {
    if (HopFallsOrLands(t, kHopHangingPart, kHopLandingPart, kHopFallAfter)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) {
        t.StopMotion();
        DeclareAt(t, -46.0f, 150.0f);
    }
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(kVoiceBombDrop);
        t.vx = -4.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        Spawn(t, kObjectFallingBomb, t.x + 30.0f * t.facing, t.y + 62.0f, kLayerFront,
              {0.0f, 0.0f, 1.0f, 0.0f});
    }
}

// 619.
void EnterSetUpOnly19(Heltor& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.StopMotion();
}

// 695: the card's display on frame 5.
void UpdateModuleCard(Heltor& t) {
    if (t.FollowFloor()) return;
    if (StepEndsSpell(t) || !FrameStarted(t, 0, 5)) return;
    card_shown::Show(t);
}

constexpr float kGuardDashSpeed = 15.0f;
constexpr float kGuardDashBrake = 3.0f;

// 696: the dash out of the guard on frame 4, braking after frame 5.
void UpdateGuardDash(Heltor& t) {
    if (t.FollowFloor()) return;
    if (t.frame > 5) BrakeForward(t, kGuardDashBrake);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, 4)) {
        t.vx = kGuardDashSpeed;
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Heltor::Entry kBombSpellEntries[] = {
    {kSpellDropBomb, kSpellDropBomb, EnterDropBomb, UpdateDropBomb},
    {kSpellHopBomb, kSpellHopBomb, EnterHopBomb, UpdateHopBomb},
    {kSpellSetUpOnly15, kSpellSetUpOnly15, EnterDropBomb, nullptr},
    {kSpellSetUpOnly19, kSpellSetUpOnly19, EnterSetUpOnly19, nullptr},
    {kSystemCardModule, kSystemCardModule, nullptr, UpdateModuleCard},
    {kSystemCardGuardDash, kSystemCardGuardDash, nullptr, UpdateGuardDash},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> BombSpells() {
    return kBombSpellEntries;
}

}  // namespace heltor
