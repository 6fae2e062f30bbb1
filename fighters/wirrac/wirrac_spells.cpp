// Wirrac's spell cards of the stage and the body: the long ground waves 600 (a pair of waves 850
// forward and back), the ground shock 603 (its timeline 853) and the armour state 606 (900 frames
// of the armour of the fighter's frame duties, with its aura 856); and the fighter's own card
// actions 695 and 696. Every spell renews the backdrop each frame and declares once at its frame.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_spell_steps.h"

namespace {
namespace wirrac_spells_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr int kSoundArmour = 57;
constexpr std::int32_t kArmourFrames = 900;
constexpr int kArmourDust = 12;

// 600: declares at 0:8 and sends the two long waves at 0:10.
void UpdateWaveSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor() || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 8)) DeclareSpell(t, {0.0f, 190.0f}, DeclareOrder::kFreezeFirst);
    if (!FrameStarted(t, 0, 10)) return;
    const float params[] = {0.0f, 10.0f, 0.0f};
    for (const std::int8_t facing : {t.facing, static_cast<std::int8_t>(-t.facing)}) {
        t.CreateObject(kObjectLongWave, t.x, t.y, facing, kLayerFront, params, 3);
        Effect(t, kEffectWaveSplash, t.x, t.y, facing, kLayerBack);
    }
    ShakeCamera(10.0f);
}

// 603: declares at 0:8 and sets off the ground shock 853 at 0:11, throwing eight puffs of
// dust around the fighter.
void UpdateShockSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor() || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 8)) DeclareSpell(t, {0.0f, 190.0f}, DeclareOrder::kFreezeFirst);
    if (!FrameStarted(t, 0, 11)) return;
    Spawn(t, kObjectShock, t.x, t.y, kLayerFront, {0.0f, 10.0f, 0.0f});
    SplashBothWays(t, t.x, t.y);
    ShakeCamera(3.0f);
    t.PlayCharacterSound(kSoundWave);
    ChunkBurstAhead(t, 8, 45.0f, 0.0f, 20.0f, kAuraDust);
}

// The ring of dust thrown out as the armour takes hold, the aura that lasts as long as the
// armour, and the two flashes about the body. Which dust pieces go behind the fighters
// follows the sine of 30k taken in radians, as the armour's ring has always been drawn.
void ArmourBurst(Wirrac& t) {
    ShakeCamera(10.0f);
    t.PlayCharacterSound(kSoundArmour);
    for (int k = 0; k < kArmourDust; ++k) {
        const float angle = 30.0f * static_cast<float>(k);
        const std::int8_t layer =
            std::sin(static_cast<double>(angle)) <= 0.0 ? kLayerFront : kLayerBack;
        Spawn(t, kObjectArmourAura, t.x, t.y, layer, {angle, 30.0f, kArmourDustPart});
    }
    Spawn(t, kObjectArmourAura, t.x, t.y, kLayerFront, {0.0f, 0.0f, kArmourAuraPart});
    Spawn(t, kObjectArmourAura, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 2.0f});
    Spawn(t, kObjectArmourAura, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 3.0f});
}

// 606: declares at 0:3, takes hold as part 1 begins and holds it 36 ticks; every tick from
// part 1 on renews the 900 frames of the armour.
void UpdateArmourSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor()) return;
    if (HoldReached(t, 1, 36)) {
        t.armourStateTimer = kArmourFrames;
        return;
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {-72.0f, 178.0f}, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) ArmourBurst(t);
    if (t.part >= 1) t.armourStateTimer = kArmourFrames;
}

// 695: system card 0 shown at 0:6.
void UpdateCardShown(Wirrac& t) {
    if (t.FollowFloor() || StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) card_shown::Show(t);
}

// 696: the card's push forward.
void UpdateCardPush(Wirrac& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 6) BrakeForward(t, 3.0f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        t.vx = 15.0f;
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 7)) t.vx = 0.0f;
}

constexpr Wirrac::Entry kWirracSpells[] = {
    {600, 600, EnterSpell, UpdateWaveSpell},   {603, 603, EnterSpell, UpdateShockSpell},
    {606, 606, EnterSpell, UpdateArmourSpell}, {695, 695, nullptr, UpdateCardShown},
    {696, 696, nullptr, UpdateCardPush},
};

}  // namespace wirrac_spells_local
using namespace wirrac_spells_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> SpellActions() {
    return kWirracSpells;
}

}  // namespace wirrac
