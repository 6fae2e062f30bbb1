#include "devtools/battle/sim_cards.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"

namespace {

std::string FighterName(const SimFighter& fighter) {
    return fighter.test ? "test" : GetCharacterFolderName(static_cast<int>(fighter.id));
}

// The card ids of the fighter's card table, or of its story table; the test fighter has
// neither.
std::map<std::int32_t, CardData> FighterCards(const SimFighter& fighter, bool story) {
    std::map<std::int32_t, CardData> cards;
    if (fighter.test) return cards;
    const int character = static_cast<int>(fighter.id);
    LoadCardTable(GetCharacterFolderName(character), CardTablePath(character, story), nullptr,
                  &cards);
    return cards;
}

std::string JoinIds(const std::vector<std::uint16_t>& ids) {
    std::string text;
    for (std::uint16_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// Every fighter plays the common cards; a --hand card is dealt to both sides, so one side
// holding it is enough (a run may try one fighter's cards against another).
bool HandCardsExist(const SimOptions& options) {
    std::map<std::int32_t, CardData> held;
    LoadCardTable(kCommonCardFolder, kCommonCardTable, nullptr, &held);
    for (const SimFighter& fighter : options.fighters) held.merge(FighterCards(fighter, false));
    for (std::uint16_t card : options.hand) {
        if (held.count(card)) continue;
        RefuseValue("velmora-sim", "--hand", JoinIds(options.hand),
                    "card " + std::to_string(card) + " is in neither fighter's card table (" +
                        FighterName(options.fighters[0]) + ", " + FighterName(options.fighters[1]) +
                        ") nor the common one");
        return false;
    }
    return true;
}

bool StoryCardsExist(const SimOptions& options) {
    const SimFighter& opponent = options.fighters[1];
    const std::map<std::int32_t, CardData> held = FighterCards(opponent, true);
    for (std::uint16_t card : options.storyHand) {
        if (held.count(card)) continue;
        RefuseValue("velmora-sim", "--story-hand", JoinIds(options.storyHand),
                    "card " + std::to_string(card) +
                        " is not in the story card table of the opponent, " +
                        FighterName(opponent));
        return false;
    }
    return true;
}

}  // namespace

bool SimCardsExist(const SimOptions& options) {
    if (!options.replayPath.empty()) return true;
    return HandCardsExist(options) && StoryCardsExist(options);
}
