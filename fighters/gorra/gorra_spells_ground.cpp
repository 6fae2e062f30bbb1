// The ground spells that declare and release one object: the slow wave 600, the field 601
// with the camera shaking through its part 1, the push field 602 (its picture staying 360
// frames after the spell) and the ground rush 605; and the card actions 695 and 696.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundSlowWave = 9;
constexpr int kOwnSoundField = 10;
constexpr int kOwnSoundPushField = 11;
constexpr int kOwnSoundGroundRush = 12;
constexpr std::int32_t kSlowWaveHold = 60;
constexpr std::int32_t kFieldHold = 90;
constexpr std::int32_t kPushFieldHold = 30;
constexpr std::int16_t kPushFieldFrames = 300;
constexpr std::int16_t kPushFieldLinger = 360;
constexpr std::int16_t kGroundRushLinger = 60;

void EnterSpell(Gorra& t) {
    EnterSpellFrame(t);
}

// 600: the wave 850 from 80 ahead; part 1 holds at most 60 ticks.
void UpdateSlowWaveSpell(Gorra& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (HoldExceeded(t, 1, kSlowWaveHold)) return;
    if (StepEndsSpell(t)) return;
    DeclareAt(t, 3, 44.0f, 138.0f);
    if (FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectSlowWave, 80.0f, 0.0f, {});
        t.PlayCharacterSound(kOwnSoundSlowWave);
    }
}

// 601: the field 851 on the fighter; parts 1 and 2 hold at most 90 ticks each.
void UpdateFieldSpell(Gorra& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (t.part == 1) ShakeCamera(5.0f);
    if (HoldExceeded(t, 1, kFieldHold) || HoldExceeded(t, 2, kFieldHold)) return;
    if (StepEndsSpell(t)) return;
    DeclareAt(t, 3, 44.0f, 138.0f);
    if (FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectField, 0.0f, 0.0f, {});
        t.PlayCharacterSound(kOwnSoundField);
    }
}

// 602: the push field's emitter 852 and its 300 frames; part 1 holds at most 30 ticks.
void UpdatePushFieldSpell(Gorra& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (t.part == 1) ShakeCamera(2.0f);
    if (HoldExceeded(t, 1, kPushFieldHold)) return;
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, kPushFieldLinger);
        return;
    }
    DeclareAt(t, 3, 44.0f, 138.0f);
    if (FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectPushField, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundPushField);
        t.pushTimer = kPushFieldFrames;
    }
}

// 605: the ground rush 855 from the fighter's middle.
void UpdateGroundRushSpell(Gorra& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, kGroundRushLinger);
        return;
    }
    DeclareAt(t, 3, 44.0f, 138.0f);
    if (FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectGroundRush, 0.0f, 100.0f, {});
        t.PlayCharacterSound(kOwnSoundGroundRush);
    }
}

// 695 (system card 0): the card shown at 0:7.
void UpdateCardShown(Gorra& t) {
    if (t.FollowFloor() || StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) card_shown::Show(t);
}

// 696 (system card 13, while guarding): a strike's sound at 0:3.
void UpdateGuardCard(Gorra& t) {
    if (t.FollowFloor() || StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) PlayCommonSound(kSoundStrike);
}

constexpr Gorra::Entry kGroundSpellEntries[] = {
    {600, 600, EnterSpell, UpdateSlowWaveSpell},  {601, 601, EnterSpell, UpdateFieldSpell},
    {602, 602, EnterSpell, UpdatePushFieldSpell}, {605, 605, EnterSpell, UpdateGroundRushSpell},
    {695, 695, nullptr, UpdateCardShown},         {696, 696, nullptr, UpdateGuardCard},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> GroundSpellActions() {
    return kGroundSpellEntries;
}

}  // namespace gorra
