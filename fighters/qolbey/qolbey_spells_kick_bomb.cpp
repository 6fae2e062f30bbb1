// The kicked bomb of card 214 (614): declared at the hand on frame 4, the bomb 864 set down
// from the hand on frame 7 for the fighter's kicks to send rolling.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_kick_bomb_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kVoiceSetBomb = 36;
constexpr int kDeclareFrame = 4;
constexpr int kBombFrame = 7;

void EnterKickBomb(Qolbey& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateKickBomb(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, kDeclareFrame)) DeclareAtHand(t);
    if (AtFrame(t, kBombFrame)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        Spawn(t, kObjectKickBomb, hand.x, hand.y, 1, {3.0f, 6.0f, 0.0f});
        t.PlayCharacterSound(kVoiceSetBomb);
    }
}

constexpr Qolbey::Entry kSpellKickBombEntries[] = {
    {kSpellKickBomb, kSpellKickBomb, EnterKickBomb, UpdateKickBomb},
};

}  // namespace spells_kick_bomb_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellKickBombActions() {
    return spells_kick_bomb_local::kSpellKickBombEntries;
}

}  // namespace qolbey
