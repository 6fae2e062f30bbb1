// Players build decks from the fighters' card lists and read the cards they won at a story's
// end by these names, so every skill and spell card of every fighter (the boss included)
// says what it does: no name or description may keep a numbered placeholder such as
// "Pennoc Skill 1-A", "Skill card of slot 1: variant A", "Pennoc Spell 1" or
// "Spell card 1: costs 2 cards".
#include <cstdint>
#include <map>
#include <regex>
#include <string>

#include "battle/battle_deck.h"
#include "fighters/fighter_descriptor.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/playerdata/card_list.h"
#include "packed_archive_test.h"

namespace {
namespace card_names_data_test_local {

// A placeholder names a card only by its slot and variant or by its number and cost.
bool IsPlaceholder(const std::string& text) {
    static const std::regex kPlaceholder(
        R"(Skill \d+-[A-Z]$|Spell \d+$|slot \d+: variant [A-Z]$|^Spell card \d+\b|costs \d+ cards?$)");
    return text.empty() || std::regex_search(text, kPlaceholder);
}

TEST(CardNamePlaceholder, TellsNumberedTextFromTextThatSaysWhatACardDoes) {
    struct Case {
        const char* text;
        bool placeholder;
    };
    constexpr Case kCases[] = {
        {"Pennoc Skill 1-A", true},
        {"Skill card of slot 1: variant A", true},
        {"Pennoc Spell 12", true},
        {"Spell card 1: costs 2 cards", true},
        {"Spell card 14 (hop back): costs 1 card", true},
        {"", true},
        {"Rising Column", false},
        {"Skill card of slot 1: a water column lifts Cradda and the foe", false},
        {"Spell card: a geyser bursts at Cradda's feet", false},
        {"Spell card (air): shots spiral out around Cradda", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(IsPlaceholder(c.text), c.placeholder) << c.text;
}

using CardNames = PackedArchiveTest;

TEST_F(CardNames, EverySkillAndSpellCardSaysWhatItDoes) {
    for (const FighterDescriptor* fighter : FighterDescriptors()) {
        const std::string path = CardTablePath(static_cast<int>(fighter->characterId), false);
        std::map<std::int32_t, CardData> cards;
        LoadCardTable(fighter->folder, path, nullptr, &cards);
        EXPECT_FALSE(cards.empty()) << path << " holds no cards";
        for (const auto& [id, card] : cards) {
            if (card.type != kCardTypeSkill && card.type != kCardTypeSpell) continue;
            EXPECT_FALSE(IsPlaceholder(card.name))
                << path << " card " << id << " name \"" << card.name << "\"";
            EXPECT_FALSE(IsPlaceholder(card.description))
                << path << " card " << id << " description \"" << card.description << "\"";
        }
    }
}

}  // namespace card_names_data_test_local
}  // namespace
