// Choosing the win quote: the winner's script, a label picked for the loser.
#include <string>

#include "battle/character/character.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_manager.h"
#include "engine/core/random.h"

namespace {

// Labels a family may have: n = 0 up to this many.
constexpr std::uint32_t kMaxLabels = 128;
constexpr float kPortraitX = 160.0f;
constexpr float kPortraitY = 0.0f;
constexpr std::uint8_t kTextRed = 160;
constexpr std::uint8_t kTextGreen = 160;
constexpr std::uint8_t kTextBlue = 255;

struct LabelFamily {
    bool loserName;      // the loser's folder name leads the label, else "common"
    const char* marker;  // between the name and the number
    std::uint32_t weight;
};
// Tried in this order; a family is skipped by a draw against the weights still left.
constexpr LabelFamily kFamilies[] = {
    {true, "R", 1},
    {true, "U", 6},
    {true, "", 3},
    {false, "", 10},
};

std::string Label(const LabelFamily& family, const std::string& loser, std::uint32_t n) {
    return (family.loserName ? loser : std::string("common")) + family.marker + std::to_string(n);
}

}  // namespace

void CBattleManager::ChooseWinQuote() {
    if (!fighter1 || !fighter2 || !winQuotePlayer) return;
    Character* loser = fighter1->matchLost ? fighter1 : (fighter2->matchLost ? fighter2 : nullptr);
    if (!loser) return;
    Character* winner = loser == fighter1 ? fighter2 : fighter1;
    IFrontEndServices& frontEnd = GetFrontEndServices();
    const std::string winnerFolder = frontEnd.GetCharacterFolderName(winner->characterId);
    const std::string loserFolder = frontEnd.GetCharacterFolderName(loser->characterId);

    IWinQuotePlayer& player = *winQuotePlayer;
    player.LoadScript("data/scenario/" + winnerFolder + "/win.txt");
    player.AddCharacter("win", winnerFolder, winner->side, kPortraitX, kPortraitY, kTextRed,
                        kTextGreen, kTextBlue);
    player.AddCharacter("lose", loserFolder, loser->side, kPortraitX, kPortraitY, kTextRed,
                        kTextGreen, kTextBlue);

    std::uint32_t remaining = 10;
    for (const LabelFamily& family : kFamilies) {
        if (remaining > 0 && RandomInt(remaining) >= family.weight) {
            remaining -= family.weight;
            continue;
        }
        std::uint32_t count = 0;
        while (count < kMaxLabels && player.GotoLabel(Label(family, loserFolder, count))) ++count;
        // None, or more than a family may hold: the next family is tried.
        if (count == 0 || count == kMaxLabels) continue;
        player.GotoLabel(Label(family, loserFolder, RandomInt(count)));
        return;
    }
}
