// What a player can reach of each module, read against the built data set: every built spell
// and every built skill variant has its card in the fighter's card list and every card there
// starts a built action, every action the input can start is built, the story table has a
// row for every pattern the story program runs, every action a fighter's moves put the
// opponent in has a sequence for this fighter, and every music file the fighter's programs
// start and every sound its actions play is in the archives. What a module leaves out it
// names in its descriptor with the reason; the checks pass over nothing else.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/character/actions/common_action_steps.h"
#include "conformance_bench.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/sound/se_manager.h"
#include "frontend/playerdata/card_list.h"
#include "platform/sound_buffer.h"

namespace {
namespace conformance_reachable_test_local {

constexpr std::uint8_t kSkillCardType = 1;
constexpr std::uint8_t kSpellCardType = 2;

// Skill card 100 + slot + slots x variant levels one variant of a slot and starts its
// skills, 500 + 20 x slot + 5 x variant and the forms up to 4 above (B, C, the air forms).
constexpr int kFirstSkillCard = 100;
constexpr int kFirstSkill = 500;
constexpr int kSkillsPerSlot = 20;
constexpr int kFormsPerVariant = 5;
constexpr int kVariantsPerSlot = 3;

class Reachable : public FighterConformance {
  protected:
    // The cards of the fighter's card list, or of its story table.
    static std::map<std::int32_t, CardData> Cards(bool story) {
        SetPackedDataEnabled(true);
        CardList list;
        list.Load(static_cast<int>(Module().characterId), story, false);
        SetPackedDataEnabled(false);
        return list.cards;
    }

    // The ids of the fighter's spell cards, or of its story table.
    static std::set<std::int32_t> CardIds(bool story) {
        std::set<std::int32_t> ids;
        for (const auto& [id, card] : Cards(story)) {
            if (!story && card.type != kSpellCardType) continue;
            ids.insert(id);
        }
        return ids;
    }

    static int FirstSkillOf(int slot, int variant) {
        return kFirstSkill + kSkillsPerSlot * slot + kFormsPerVariant * variant;
    }
    static bool VariantBuilt(int slot, int variant) {
        for (int form = 0; form < kFormsPerVariant; ++form) {
            if (Module().hasAction(static_cast<std::int16_t>(FirstSkillOf(slot, variant) + form)))
                return true;
        }
        return false;
    }

    static bool LeftOut(std::int16_t id) {
        return std::ranges::any_of(Module().leftOut,
                                   [id](const LeftOutId& left) { return left.id == id; });
    }

    bool Built(std::int16_t action) const {
        return Module().hasAction(action) || common_action::FindCommonAction(action);
    }

    // Long enough for every attack, throw and spell to end; stances stop here.
    static constexpr int kFramesPerAction = 300;

    // Both fighters standing in their starting places, the opponent far away or close by and
    // guarding nothing. The pair is kept from one action to the next: loading a fresh pair
    // for each would load every sound again.
    void PlaceBoth(bool close) {
        fighter->x = 480.0f;
        fighter->y = 0.0f;
        fighter->StopMotion();
        opponent->y = 0.0f;
        opponent->x = close ? fighter->x + 60.0f : 1200.0f;
        opponent->StopMotion();
        opponent->SetAction(0);
        opponentGuardsNothing = close;
    }

    static std::string SoundPath(int index) {
        char path[64];
        std::snprintf(path, sizeof(path), "data/se/%s/%03d.wav", Module().folder, index);
        return path;
    }
};

// A built spell whose card is missing from the list can never be in a hand; the list names
// only cards that start something.
TEST_P(Reachable, EveryBuiltSpellHasItsCardAndEveryCardStartsABuiltSpell) {
    const std::set<std::int32_t> listed = CardIds(false);
    std::set<std::int32_t> starting;
    for (const fighter_kit::SpellCardRow& row : Module().spellCards) {
        for (const std::int16_t spell : {row.ground, row.air}) {
            if (spell == fighter_kit::kNoAction || !Module().hasAction(spell)) continue;
            starting.insert(row.card);
            EXPECT_TRUE(listed.count(row.card) != 0 || LeftOut(spell))
                << "spell " << spell << " is built, but its card " << row.card
                << " is not in the card list";
        }
    }
    for (const std::int32_t card : listed) {
        EXPECT_TRUE(starting.count(card) != 0) << "card " << card << " starts no built spell";
    }
}

// A skill card whose variant has no built skill only levels what nothing performs (and
// drops the slot's other variant); a built variant without its card is never performed.
TEST_P(Reachable, EveryBuiltSkillVariantHasItsCardAndEveryCardStartsABuiltSkill) {
    const int slots = Module().skillSlots;
    const std::map<std::int32_t, CardData> cards = Cards(false);
    for (const auto& [card, data] : cards) {
        if (data.type != kSkillCardType) continue;
        const int slot = (card - kFirstSkillCard) % slots;
        const int variant = (card - kFirstSkillCard) / slots;
        EXPECT_EQ(data.value, slot) << "skill card " << card << " names the wrong slot";
        const auto own = std::ranges::find(Module().skillCardActions, card,
                                           [](const SkillCardAction& row) { return row.card; });
        if (own != Module().skillCardActions.end()) {
            EXPECT_TRUE(Built(own->action))
                << "skill card " << card << " starts " << own->action << ", which is not built";
            continue;
        }
        EXPECT_TRUE(card >= kFirstSkillCard && variant < kVariantsPerSlot &&
                    VariantBuilt(slot, variant))
            << "skill card " << card << " (slot " << slot << ", variant " << variant
            << ") starts no built skill";
    }
    for (const SkillCardAction& row : Module().skillCardActions) {
        EXPECT_TRUE(cards.count(row.card) != 0)
            << "skill card " << row.card << " starts " << row.action << ", but is not in the list";
    }
    for (int slot = 0; slot < slots; ++slot) {
        for (int variant = 0; variant < kVariantsPerSlot; ++variant) {
            if (!VariantBuilt(slot, variant)) continue;
            const int card = kFirstSkillCard + slot + slots * variant;
            const auto listed = cards.find(card);
            EXPECT_TRUE(listed != cards.end() && listed->second.type == kSkillCardType)
                << "the skills from " << FirstSkillOf(slot, variant)
                << " are built, but their card " << card << " is not in the card list";
        }
    }
}

// A built spell action that no card row names is started by nothing a player does, unless
// another of the fighter's actions starts it: the descriptor says which, or why it is left
// out. (From 690 on, a module's actions are those its system and skill cards start.)
TEST_P(Reachable, EveryBuiltSpellActionIsStartedByACardOrNamedWithItsReason) {
    constexpr int kFirstSpell = 600;
    constexpr int kLastSpell = 689;
    for (int id = kFirstSpell; id <= kLastSpell; ++id) {
        const auto spell = static_cast<std::int16_t>(id);
        if (!Module().hasAction(spell) || LeftOut(spell)) continue;
        const bool carded =
            std::ranges::any_of(Module().spellCards, [spell](const fighter_kit::SpellCardRow& row) {
                return row.ground == spell || row.air == spell;
            });
        const bool followsUp = std::ranges::count(Module().followUpSpells, spell) != 0;
        EXPECT_TRUE(carded || followsUp)
            << "spell " << id << " is built, but no card starts it and the descriptor names "
            << "no reason";
    }
    for (const std::int16_t spell : Module().followUpSpells) {
        EXPECT_TRUE(Module().hasAction(spell)) << "follow-up spell " << spell << " is not built";
    }
}

TEST_P(Reachable, EveryActionTheInputCanStartIsBuilt) {
    ASSERT_NE(Module().inputActions, nullptr) << "the descriptor names no input actions";
    const std::vector<std::int16_t> actions = Module().inputActions();
    EXPECT_FALSE(actions.empty());
    for (const std::int16_t action : actions) {
        if (Unbuilt(action) || LeftOut(action)) continue;
        EXPECT_TRUE(Built(action)) << "the input can start " << action << ", which has no program";
        EXPECT_TRUE(HasSequence(action))
            << "the input can start " << action << ", which has no sequence";
    }
}

TEST_P(Reachable, TheStoryTableHasARowForEveryPatternTheStoryProgramRuns) {
    const std::set<std::int32_t> rows = CardIds(true);
    for (const StoryPatternRange& range : Module().storyPatterns) {
        for (int pattern = range.first; pattern <= range.last; ++pattern) {
            EXPECT_TRUE(rows.count(pattern) != 0)
                << "the story program runs pattern " << pattern << ", which has no row";
        }
    }
}

// Any fighter may be the one another's grab holds or throws.
TEST_P(Reachable, EveryActionAnyFighterPutsItsOpponentInHasASequence) {
    for (const FighterDescriptor* other : FighterDescriptors()) {
        for (const std::int16_t action : other->opponentActions) {
            EXPECT_TRUE(HasSequence(action))
                << other->folder << " puts its opponent in " << action << ", which has no sequence";
        }
    }
}

TEST_P(Reachable, EveryMusicItsProgramsStartIsInTheArchives) {
    for (const char* music : Module().music) {
        EXPECT_NE(GetPackageManager().FindEntry(music), nullptr) << music;
    }
}

// A sound the archives lack loads as handle 0 and plays nothing. Each such index gets a
// stand-in of its own, so the frames that play it show which action names it.
class MissingSoundWatch {
  public:
    explicit MissingSoundWatch(Character& fighter) : fighter_(fighter) {
        std::copy_n(fighter.soundTable, kSoundTableSize, table_.begin());
        for (SoundHandle& handle : table_) {
            if (handle == 0)
                GetSEManager().LoadSound(&handle, "data/se/000.wav");
            else
                handle = kPresent;
        }
        original_ = fighter.soundTable;
        fighter.soundTable = table_.data();
    }
    ~MissingSoundWatch() {
        fighter_.soundTable = original_;
        for (CharacterObject* object : fighter_.objects->GetObjectList()) {
            if (object->soundTable == table_.data()) object->soundTable = nullptr;
        }
        for (SoundHandle handle : table_) {
            if (handle != kPresent) GetSEManager().FreeSound(handle);
        }
    }
    MissingSoundWatch(const MissingSoundWatch&) = delete;
    MissingSoundWatch& operator=(const MissingSoundWatch&) = delete;

    bool StandInsLoaded() const {
        return std::ranges::none_of(table_, [](SoundHandle h) { return h == 0; });
    }
    bool AnyPresent() const {
        return std::ranges::any_of(table_, [](SoundHandle h) { return h == kPresent; });
    }
    // The fighter's objects play from the same table from their second frame on.
    void LendToObjects() {
        for (CharacterObject* object : fighter_.objects->GetObjectList()) {
            object->soundTable = table_.data();
        }
    }
    // The missing indexes played since the last look (stopped again, so the next play counts).
    std::vector<int> Played() {
        std::vector<int> played;
        for (int index = 0; index < kSoundTableSize; ++index) {
            CDSBuffer* sound = GetSEManager().GetSound(table_[index]);
            if (table_[index] == kPresent || !sound || !sound->GetBuffer()) continue;
            if ((sound->GetBuffer()->GetStatus() & platform::kSoundStatusPlaying) == 0) continue;
            sound->GetBuffer()->Stop();
            played.push_back(index);
        }
        return played;
    }

  private:
    // A loaded sound keeps its own handle; the table's handle then names nothing played.
    static constexpr SoundHandle kPresent = 0xFFFFFFFFu;
    Character& fighter_;
    SoundHandle* original_ = nullptr;
    std::array<SoundHandle, kSoundTableSize> table_{};
};

// Every action of the table played from standing, once with the opponent far and once close
// by and guarding nothing (so the hits, holds and throws land): a sound index it plays that
// has no file in the archives is a silent moment in the game.
TEST_P(Reachable, EverySoundItsActionsPlayIsInTheArchives) {
    SetPackedDataEnabled(true);  // the sounds load from the archives as in the game
    fighter->LoadSounds();
    MissingSoundWatch watch(*fighter);
    SetPackedDataEnabled(false);
    ASSERT_TRUE(watch.StandInsLoaded());
    ASSERT_TRUE(watch.AnyPresent()) << "none of the fighter's sounds loaded";
    std::map<int, std::int16_t> missing;  // index -> the first action heard playing it
    for (int id = 0; id < 800; ++id) {
        const auto action = static_cast<std::int16_t>(id);
        if (!Module().hasAction(action)) continue;
        for (const bool close : {false, true}) {
            PlaceBoth(close);
            fighter->SetAction(action);
            for (int frame = 0; frame < kFramesPerAction && fighter->action == action; ++frame) {
                watch.LendToObjects();
                RunFrameAndCollide();
                for (const int index : watch.Played()) missing.emplace(index, action);
            }
        }
    }
    for (const auto& [index, action] : missing) {
        ADD_FAILURE() << "action " << action << " plays sound " << index << ", which has no file "
                      << SoundPath(index) << " in the archives";
    }
}

// A left-out id names an action or object of the module and says why.
TEST_P(Reachable, EveryLeftOutIdHasAReason) {
    for (const LeftOutId& left : Module().leftOut) {
        EXPECT_GE(left.id, 0);
        EXPECT_LT(left.id, 1000);
        EXPECT_FALSE(std::string(left.reason).empty()) << left.id;
    }
}

VELMORA_CONFORMANCE_SUITE(Reachable);

}  // namespace conformance_reachable_test_local
}  // namespace
