// Nebbit's spell cards built so far: the bursting shot 600 and its air form 650; and the
// fighter's own card actions 695 and 696. Every spell renews the backdrop each frame and
// declares once at its frame.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_spells_local {

using namespace fighter_kit;
using namespace nebbit;

constexpr int kSoundGreatShot = 50;
constexpr int kSoundCardBurst = 55;
constexpr std::int32_t kEffectCardRing = 140;
constexpr std::int32_t kEffectCardGlow = 141;
constexpr std::int32_t kEffectCardFlash = 142;

void EnterStillSpell(Nebbit& t) {
    t.hitResult = 0;
    t.StopMotion();
}

// 600: the shot 850 straight ahead at 25.
void UpdateShotSpell(Nebbit& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor() || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) DeclareSpell(t, {0.0f, 155.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundGreatShot);
        SpawnAt(t, kObjectBurstingShot, 130.0f, 140.0f, {0.0f, 25.0f, 0.0f});
    }
}

// 650: the same from the air, hanging until 0:9 and landing into part 1 (a fall once the
// animation runs into part 1 still in the air).
void UpdateAirShotSpell(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 1;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == kLandingPart) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kLandingPart)) {
        return;
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) DeclareSpell(t, {0.0f, 160.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = 1;
        t.PlayCharacterSound(kSoundGreatShot);
        SpawnAt(t, kObjectBurstingShot, 130.0f, 145.0f, {0.0f, 25.0f, 0.0f});
    }
    if (FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

// 695: the card's burst of light around the fighter.
void UpdateCardBurst(Nebbit& t) {
    if (t.FollowFloor() || StepEnds(t, kStand)) return;
    if (!FrameStarted(t, 0, 9)) return;
    PlayCommonSound(kSoundCardBurst);
    for (int i = 0; i < 3; ++i) Effect(t, kEffectCardRing, t.x, t.y + 100.0f);
    Effect(t, kEffectCardGlow, t.x, t.y + 100.0f, t.facing, kLayerBack);
    Effect(t, kEffectCardFlash, t.x, t.y, t.facing, kLayerBack);
}

// 696: the guard card's push forward.
void UpdateCardPush(Nebbit& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.85f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) t.vx = 15.0f;
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
}

constexpr Nebbit::Entry kNebbitSpells[] = {
    {600, 600, EnterStillSpell, UpdateShotSpell},
    {650, 650, EnterStillSpell, UpdateAirShotSpell},
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateCardPush},
};

}  // namespace nebbit_spells_local
using namespace nebbit_spells_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SpellActions() {
    return kNebbitSpells;
}

}  // namespace nebbit
