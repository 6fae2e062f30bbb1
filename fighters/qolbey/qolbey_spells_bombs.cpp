// The bomb spells: the row of five bombs 862 of card 212 (612), lobbed from the hand each a
// little farther and higher than the one before.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_bombs_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kVoiceBombRow = 36;
constexpr int kBombsInRow = 5;

void EnterBombRow(Qolbey& t) {
    t.hitResult = 1;
    t.StopMotion();
}

void UpdateBombRow(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kVoiceBombRow);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        for (int k = 0; k < kBombsInRow; ++k) {
            const float fk = static_cast<float>(k);
            const float ahead = 4.5f * fk + static_cast<float>(RandomInt(20)) * 0.1f + 2.0f;
            // The fourth parameter is never read by the bomb: 0.
            Spawn(t, kObjectBombRow, hand.x, hand.y, 1, {ahead, 1.5f * fk + 3.0f, 0.0f, 0.0f});
        }
    }
}

constexpr Qolbey::Entry kSpellBombEntries[] = {
    {kSpellBombRow, kSpellBombRow, EnterBombRow, UpdateBombRow},
};

}  // namespace spells_bombs_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellBombActions() {
    return spells_bombs_local::kSpellBombEntries;
}

}  // namespace qolbey
