// Cradda's story block: what her frame does first while a story script drives her.
#include "battle/character/character_ex.h"
#include "battle/manager/battle_host.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_block_local {

constexpr std::uint16_t kFinalFirst = 16;
constexpr std::uint16_t kFinalLast = 19;
constexpr std::uint32_t kMusicFadeMs = 2000;

bool HoldsFinalCard(const Cradda& t) {
    if (t.hand.empty()) return false;
    const std::uint16_t card = t.hand.front().cardId;
    return card >= kFinalFirst && card <= kFinalLast;
}

}  // namespace cradda_story_block_local
using namespace cradda_story_block_local;
}  // namespace

namespace cradda {

void RunStoryBlock(Cradda& t) {
    if (!t.IsStoryOpponent()) return;
    const bool finalCard = HoldsFinalCard(t);
    // Beaten on the last card, the music fades once: the marker still shows her standing on
    // the frame she goes down (the armour shows her down from then on).
    if (finalCard && t.hand.size() == 1 && t.hp <= 0 && t.moduleCounter != kStoryShowsKnockedOut) {
        GetBattleHost().FadeMusicVolume(kMusicFadeMs, 0);
    }
    UpdateStoryArmour(t, kStoryArmour);
    if (finalCard && t.target) LockCameraY(true, (t.target->y + t.y) * 0.5f);
    RerollTrap(t);
}

}  // namespace cradda
