// Cradda's spell cards that call something up and hold still while it works. The procession
// 605 (card 205 crouched) and 655 (out of the run): a source 855 just off the stage behind
// her sends runners across. The cannon 606 (card 206 standing) and 656 (crouched): a cannon
// 856 ahead of her shoots columns up out of the ground. The healing well 612 (card 212 out of
// the run): bubbles 862 while she heals 12 a frame. The great shell 619 (card 219): a shell
// 869 in her hands aims, then fires its beam, and the pond splashes up behind her.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_spell_steps.h"

namespace {
namespace cradda_spells_summons_local {

using namespace cradda;
using fighter_kit::ShowSpellBackdrop;

constexpr std::int16_t kObjectProcession = 855;
constexpr std::int16_t kObjectCannon = 856;
constexpr std::int16_t kObjectWellBubble = 862;
constexpr std::int16_t kObjectShell = 869;
constexpr int kSoundProcession = 111;
constexpr int kSoundCannon = 110;
constexpr int kSoundWell = 104;
constexpr int kSoundShell = 10;
constexpr std::int32_t kSummonHold = 150;
constexpr std::int32_t kWellHealTicks = 251;
constexpr std::int32_t kWellHold = 320;
constexpr std::int32_t kWellHeal = 12;
constexpr std::int32_t kFullHp = 10000;
// Just off the stage behind a fighter facing right, or left.
constexpr float kOffStageLeft = -200.0f;
constexpr float kOffStageRight = 1480.0f;

void StopAndDeclare(Cradda& t) {
    t.StopMotion();
    fighter_kit::DeclareAtHand(t);
}

void EnterProcession(Cradda& t) {
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
    t.StopMotion();
}

void SendProcession(Cradda& t) {
    const float x = t.facing == 1 ? kOffStageLeft : kOffStageRight;
    SpawnFacing(t, kObjectProcession, x, t.y, t.facing, kLayerFront, {0.0f, 0.0f, 5.0f});
    t.PlayCharacterSound(kSoundProcession);
}

void UpdateProcession(Cradda& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::HoldReached(t, 1, kSummonHold)) return;
    if (StepEndsIn(t, kCrouchIdle)) return;
    const bool fromRun = t.action == 655;
    if (FrameStarted(t, 0, fromRun ? 9 : 4)) StopAndDeclare(t);
    if (fromRun ? PartStarted(t, 1) : FrameStarted(t, 0, 5)) SendProcession(t);
}

void EnterCannon(Cradda& t) {
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.StopMotion();
}

void UpdateCannon(Cradda& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::HoldReached(t, 1, kSummonHold)) return;
    if (StepEndsIn(t, t.action == 656 ? kCrouchIdle : kStand)) return;
    if (FrameStarted(t, 0, 4)) StopAndDeclare(t);
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kSoundCannon);
        SpawnFacing(t, kObjectCannon, t.x + 150.0f * static_cast<float>(t.facing), t.y, t.facing,
                    kLayerFront, {0.0f, 0.0f, 9.0f});
    }
}

void EnterWell(Cradda& t) {
    t.hitResult = 1;
    t.actionValues[0] = 0.0f;
    t.StopMotion();
}

// The well's part 1: bubbles rising in threes and swelling every 50 ticks while she heals.
void RunWell(Cradda& t) {
    const std::int32_t tick = t.partTicks;
    if (tick >= kWellHealTicks) return;
    if (tick % 120 == 40) t.PlayCharacterSound(kSoundWell);
    const std::int32_t inRound = tick % 80;
    if (inRound == 15 || inRound == 30 || inRound == 45) {
        SpawnFacing(t, kObjectWellBubble, t.x, t.y, 1, kLayerFront,
                    {0.0f, t.actionValues[0] * 20.0f, 0.0f});
        t.actionValues[0] += 1.0f;
    }
    if (tick % 50 == 0) {
        const float size = static_cast<float>(RandomInt(10)) * 0.1f + 1.0f;
        const float phase = static_cast<float>(RandomInt(360));
        SpawnFacing(t, kObjectWellBubble, t.x, t.y, t.facing, kLayerFront, {size, phase, 1.0f});
    }
    t.hp = static_cast<std::int16_t>(std::min(t.hp + kWellHeal, kFullHp));
}

void UpdateWell(Cradda& t) {
    if (t.part <= 2) {
        fighter_kit::PutOnFloor(t);
    } else if (t.FollowFloor()) {
        return;
    }
    if (t.part == 0) ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1) {
        if (t.partTicks >= kWellHold) {
            t.NextPart();
            t.hitResult = 1;
            return;
        }
        RunWell(t);
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) fighter_kit::DeclareAtHand(t);
}

void EnterShell(Cradda& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.StopMotion();
}

void UpdateShell(Cradda& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::HoldReached(t, 1, 45) || fighter_kit::HoldReached(t, 4, 90) ||
        fighter_kit::HoldReached(t, 5, 40)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    const float facing = static_cast<float>(t.facing);
    if (FrameStarted(t, 0, 3)) {
        fighter_kit::DeclareSpell(t, {-16.0f, 100.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 5)) {
        SpawnFacing(t, kObjectShell, t.x + 100.0f * facing, t.y + 105.0f, t.facing, kLayerFront,
                    {0.0f, 0.0f, 11.0f});
        t.PlayCharacterSound(kSoundShell);
    }
    if (PartStarted(t, 4)) {
        SpawnFacing(t, kObjectPond, t.x - 80.0f * facing, t.y + 130.0f, t.facing, kLayerFront, {});
    }
}

constexpr Cradda::Entry kSummonSpells[] = {
    {605, 605, EnterProcession, UpdateProcession},
    {606, 606, EnterCannon, UpdateCannon},
    {612, 612, EnterWell, UpdateWell},
    {619, 619, EnterShell, UpdateShell},
    {655, 655, EnterProcession, UpdateProcession},
    {656, 656, EnterCannon, UpdateCannon},
};

}  // namespace cradda_spells_summons_local
using namespace cradda_spells_summons_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SummonSpellActions() {
    return kSummonSpells;
}

}  // namespace cradda
