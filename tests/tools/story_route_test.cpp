// The story routes of the three story characters (Heltor, Ostlin, Jaspet), as the data set
// holds them: each stage table is sound and names built fighters and cards of their story
// card tables, every stage has its script with the labels the story battle manager jumps to
// (and an intermission for every stage value that starts one), the ending rolls the staff,
// together the routes meet every fighter that plays story cards and fight every pattern group
// of their story card tables but those a route table's comments leave out with the reason, a
// row's column d holds a card of difficulty d, and every stage, fought headless with the CPU
// playing the route's character at every difficulty, ends without the player beaten, and every
// card of a stage whose cards an intermission parts is declared, each opening with its
// declaration. Sanitized, each stage plays only its opening (kSanitizedStageFrames).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/manager/battle_manager_base.h"
#include "battle/null_frontend_services.h"
#include "battle/story/story_table_check.h"
#include "engine/io/csv_table.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "fighters/fighter_descriptor.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenario_select/scenario_roster.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_tables.h"
#include "support/address_sanitized.h"
#include "support/built_archives.h"
#include "support/story_stage_fight.h"

namespace {
namespace story_route_test_local {

namespace fs = std::filesystem;

constexpr int kDifficulties = 4;
constexpr int kFirstIntermission = 10;
// A stage may take up to ten times the time limits of its cards.
constexpr std::int64_t kTimeLimitsAllowed = 10;
constexpr std::int64_t kSanitizedStageFrames = 1200;
// A story program starts a card's declaration on its first frame with the fighter free: the
// fighter stands up (or its stage starts) after the program's frame, which runs on the next.
constexpr std::int64_t kFramesStandingBeforeDeclaring = 1;
// The story cards from here on hand the fighter to its CPU play: no pattern of its program.
constexpr std::uint16_t kFirstHandOverCard = 248;

struct PatternRow {
    std::uint16_t cards[kDifficulties] = {};
    std::int32_t value = 0;
};

struct Stage {
    std::string opponent;  // folder
    std::vector<PatternRow> rows;
};

std::string ReadSource(const fs::path& relative) {
    std::ifstream in(fs::path(VELMORA_DATA_SOURCES) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The route's stages, read as the story sequence reads them.
std::vector<Stage> ReadRoute(const std::string& folder) {
    CCsvTable table;
    table.Parse(ReadSource(fs::path("csv") / folder / "story.csv"));
    std::string problem;
    EXPECT_TRUE(CheckStoryTable(table, &problem)) << problem;
    table.Rewind();
    const std::int32_t count = table.ReadInt();
    std::vector<Stage> stages;
    for (std::int32_t i = 0; i < count && table.NextRow(); ++i) {
        Stage& stage = stages.emplace_back();
        table.ReadInt();
        table.ReadString(&stage.opponent);
        const std::int32_t patterns = table.ReadInt();
        for (std::int32_t p = 0; p < patterns && table.NextRow(); ++p) {
            PatternRow& row = stage.rows.emplace_back();
            for (std::uint16_t& card : row.cards)
                card = static_cast<std::uint16_t>(table.ReadInt());
            row.value = table.ReadInt();
        }
    }
    return stages;
}

// What a script holds: its labels, the fighters it shows, and whether it shows the result
// screen and the staff roll.
struct ScriptOutline {
    std::set<std::string> labels;
    std::set<std::string> characters;  // "Character:" lines' folders
    bool hasResult = false;
    bool hasStaffRoll = false;
};

ScriptOutline OutlineOf(const std::string& text) {
    ScriptOutline outline;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("Label:", 0) == 0) outline.labels.insert(line.substr(6));
        if (line.rfind("Character:", 0) == 0) {
            outline.characters.insert(line.substr(10, line.find(',') - 10));
        }
        outline.hasResult = outline.hasResult || line == "Result:";
        outline.hasStaffRoll = outline.hasStaffRoll || line == "StaffRoll:";
    }
    return outline;
}

// The time limit of each story card of a fighter (0 for the untimed ones from 200 on).
std::map<std::uint16_t, std::uint16_t> StoryCardLimits(std::uint32_t character) {
    std::map<std::uint16_t, std::uint16_t> limits;
    SetPackedDataEnabled(true);
    EXPECT_TRUE(MountBuiltArchives());
    CardList cards;
    cards.Load(static_cast<int>(character), true, false);
    for (const auto& [id, card] : cards.cards) limits.emplace(id, card.timer);
    cards.Clear();
    ResetPackageManager();
    return limits;
}

class StoryRoute : public testing::TestWithParam<std::uint32_t> {
  protected:
    std::string Folder() const { return GetCharacterFolderName(static_cast<int>(GetParam())); }
};

TEST_P(StoryRoute, StagesScriptsAndEndingAreComplete) {
    const std::string folder = Folder();
    const std::vector<Stage> stages = ReadRoute(folder);
    // Five to seven fighters of the roster, then the boss.
    ASSERT_GE(stages.size(), 6u);
    ASSERT_LE(stages.size(), 8u);
    EXPECT_EQ(stages.back().opponent, "grubbar");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        SCOPED_TRACE("stage " + std::to_string(i) + " against " + stage.opponent);
        const CharacterId opponent = FindCharacterId(stage.opponent);
        ASSERT_EQ(GetCharacterFolderName(static_cast<int>(opponent)), stage.opponent);
        ASSERT_NE(FindFighterDescriptor(opponent), nullptr);
        const auto limits = StoryCardLimits(opponent);
        std::set<std::string> intermissions;
        for (std::size_t r = 0; r < stage.rows.size(); ++r) {
            for (int d = 0; d < kDifficulties; ++d) {
                const std::uint16_t card = stage.rows[r].cards[d];
                EXPECT_TRUE(limits.count(card)) << "card " << card << " is no story card";
                // A pattern's four ids are its four difficulties.
                EXPECT_EQ(card % kDifficulties, d) << "card " << card << " in column " << d;
            }
            // A row's value is taken when its card is beaten, so the last row's starts nothing.
            if (stage.rows[r].value >= kFirstIntermission) {
                EXPECT_LT(r + 1, stage.rows.size()) << "an intermission after the last card";
                intermissions.insert("Intermission" + std::to_string(stage.rows[r].value));
            }
        }
        char name[32];
        std::snprintf(name, sizeof(name), "%03zu.txt", i);
        const std::string script = ReadSource(fs::path("scenario") / folder / name);
        ASSERT_FALSE(script.empty()) << name;
        const ScriptOutline outline = OutlineOf(script);
        for (const char* label : {"Start", "Win", "Lose", "Timeout", "Continue"}) {
            EXPECT_TRUE(outline.labels.count(label)) << name << " lacks " << label;
        }
        for (const std::string& label : intermissions) {
            EXPECT_TRUE(outline.labels.count(label)) << name << " lacks " << label;
        }
        EXPECT_TRUE(outline.hasResult) << name;
        // Both fighters' portraits (a double of the route's character shows one).
        EXPECT_TRUE(outline.characters.count(folder)) << name;
        EXPECT_TRUE(outline.characters.count(stage.opponent)) << name;
    }
    const ScriptOutline ending = OutlineOf(ReadSource(fs::path("scenario") / folder / "ed.txt"));
    EXPECT_TRUE(ending.labels.count("Start"));
    EXPECT_TRUE(ending.hasStaffRoll);
}

TEST_P(StoryRoute, EveryStageEndsUnderTheCpuAtEveryDifficulty) {
    const std::uint32_t player = GetParam();
    for (const Stage& stage : ReadRoute(Folder())) {
        const CharacterId opponent = FindCharacterId(stage.opponent);
        const auto limits = StoryCardLimits(opponent);
        for (int d = 0; d < kDifficulties; ++d) {
            std::vector<std::uint16_t> hand;
            std::int64_t cap = 0;
            std::string cards;
            for (const PatternRow& row : stage.rows) {
                hand.push_back(row.cards[d]);
                const auto limit = limits.find(row.cards[d]);
                cap += kTimeLimitsAllowed * (limit == limits.end() ? 0 : limit->second);
                cards += (cards.empty() ? "" : ",") + std::to_string(row.cards[d]);
            }
            SCOPED_TRACE("--p1 " + std::to_string(player) + " --p2 " + std::to_string(opponent) +
                         " --story-hand " + cards + " --difficulty " + std::to_string(d) +
                         " --cpu " + std::to_string(d) + " --seed 7");
            ASSERT_GT(cap, 0);
            const auto record = story_stage_fight::FightStage(
                player, opponent, hand, d, kAddressSanitized ? kSanitizedStageFrames : cap);
            if (!kAddressSanitized) {
                EXPECT_LT(record.lastFrame, cap - 1) << "the stage did not end";
                // Fair at this difficulty: the CPU of the same difficulty gets through it
                // (the boss's final pattern ends by its time-out, which ends the player too).
                EXPECT_TRUE(!record.playerBeaten || record.timedOut) << "the player was beaten";
            }
        }
    }
}

// What a story opponent's cards showed of their declarations, as the front end sees them, in
// order: the opponent's name banners shown to stay (a declaration's; a beaten card's is
// hidden) and the cards the progress counted as faced.
class DeclarationsShown : public NullFrontEndServices {
  public:
    DeclarationsShown() { SetFrontEndServices(this); }
    ~DeclarationsShown() override {
        if (&GetFrontEndServices() == this) SetFrontEndServices(nullptr);
    }
    std::unique_ptr<ICardBanner> CreateCardBanner() override {
        return std::make_unique<Banner>(bannersKept);
    }
    void CountCardFaced(std::uint32_t, std::uint32_t, std::uint16_t card) override {
        faced.push_back(card);
    }

    std::vector<std::uint16_t> bannersKept;
    std::vector<std::uint16_t> faced;

  private:
    class Banner : public NullCardBanner {
      public:
        explicit Banner(std::vector<std::uint16_t>& kept) : kept_(kept) {}
        void Init(const IBattleDeck*, std::uint8_t side) override { side_ = side; }
        void Show(std::uint16_t card, std::int32_t frames) override {
            if (side_ == kOpponentSide && frames < 0) kept_.push_back(card);
        }

      private:
        static constexpr std::uint8_t kOpponentSide = 1;
        std::vector<std::uint16_t>& kept_;
        std::uint8_t side_ = 0;
    };
};

bool HasIntermission(const Stage& stage) {
    for (const PatternRow& row : stage.rows) {
        if (row.value >= kFirstIntermission) return true;
    }
    return false;
}

// How the story opponent opened each card it declared, from the start of the fight the card
// opened (the stage's round call, or the fight's resumption after an intermission or a
// round-over): the frames to the declaration, the frames the declaration took itself (from
// the start of the action that declared it), the times the opponent was freed (at the start,
// up from the get-up it resumed in, or recovered from a hit) and the frames it spent free in
// any other action than the declaring one, with the first such action.
class CardOpenings {
  public:
    struct Opening {
        std::int64_t sinceStart = -1;
        std::int64_t ownFrames = -1;
        std::int64_t timesFreed = 0;
        std::int64_t freeUndeclared = 0;
        std::int16_t firstUndeclaredAction = -1;
    };

    // After every frame, with the number of cards the progress has counted faced so far.
    void Watch(const Character& story, std::size_t declaredSoFar) {
        ++frame_;
        const std::int32_t phase = GetBattleManager()->phase;
        if (phase != phase_ &&
            (phase == kPhaseRoundCall || (phase == kPhaseFight && phase_ != kPhaseRoundCall))) {
            start_ = frame_;
            held_ = true;
            timesFreed_ = 0;
            freeFrames_.clear();
        }
        phase_ = phase;
        if (story.action != action_) {
            action_ = story.action;
            actionStart_ = frame_;
        }
        // Held by a hit, or by a get-up at the (re)start, until it stands or moves.
        if (story.IsInHitStun()) {
            held_ = true;
        } else if (held_ && (story.action == kStand || story.action >= kFirstMove)) {
            held_ = false;
            ++timesFreed_;
        }
        if (!held_) freeFrames_.push_back(story.action);
        while (openings.size() < declaredSoFar) {
            Opening& opening = openings.emplace_back();
            opening.sinceStart = frame_ - start_;
            opening.ownFrames = frame_ - actionStart_;
            opening.timesFreed = timesFreed_;
            for (std::int16_t action : freeFrames_) {
                if (action == story.action) continue;
                ++opening.freeUndeclared;
                if (opening.firstUndeclaredAction < 0 && action >= kFirstMove &&
                    action != kStoryStand) {
                    opening.firstUndeclaredAction = action;
                }
            }
            freeFrames_.clear();
        }
    }

    std::vector<Opening> openings;

  private:
    static constexpr std::int16_t kStand = 0;
    static constexpr std::int16_t kFirstMove = 200;  // attacks, then the story moves
    static constexpr std::int16_t kStoryStand = 700;
    std::int64_t frame_ = 0;
    std::int32_t phase_ = -1;
    std::int64_t start_ = 0;
    std::int16_t action_ = -1;
    std::int64_t actionStart_ = 0;
    bool held_ = true;
    std::int64_t timesFreed_ = 0;
    std::vector<std::int16_t> freeFrames_;  // the action of each free frame since the start
};

std::vector<std::uint16_t> FirstCards(const std::vector<std::uint16_t>& cards, std::size_t n) {
    return {cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(std::min(n, cards.size()))};
}

// A stage whose cards an intermission parts, fought through the story battle manager with the
// route's stage values (the scenes stop after a few frames, as if a player read them at once)
// and the CPU playing the route's character at every difficulty: each card declares itself
// once as it comes up, the card after an intermission as the others: its name banner stays
// shown, the progress counts it faced, its timer starts at its time limit, and the opponent
// opens the card with the declaration, as it opens the stage. (A row may
// hold the card of the row before it: Grubbar's orb barrage twice at difficulty 3.) The fight
// stops once the last card is declared. Sanitized, only the first card is fought.
TEST_P(StoryRoute, EveryCardOfAStageWithAnIntermissionIsDeclared) {
    const std::uint32_t player = GetParam();
    for (const Stage& stage : ReadRoute(Folder())) {
        if (!HasIntermission(stage)) continue;
        const CharacterId opponent = FindCharacterId(stage.opponent);
        const auto limits = StoryCardLimits(opponent);
        std::vector<std::int8_t> values;
        for (const PatternRow& row : stage.rows)
            values.push_back(static_cast<std::int8_t>(row.value));
        for (int d = 0; d < kDifficulties; ++d) {
            std::vector<std::uint16_t> hand;
            std::int64_t cap = 0;
            for (const PatternRow& row : stage.rows) {
                hand.push_back(row.cards[d]);
                cap += kTimeLimitsAllowed * limits.at(row.cards[d]);
            }
            SCOPED_TRACE(stage.opponent + " at difficulty " + std::to_string(d));
            DeclarationsShown shown;
            // The highest timer of each card of the hand while it was the front card.
            std::vector<std::int32_t> longestTimer(hand.size(), -1);
            CardOpenings openings;
            const auto watch = [&](const Character&, const Character& story) {
                openings.Watch(story, shown.faced.size());
                if (story.hand.empty() || story.hand.size() > hand.size()) return;
                std::int32_t& longest = longestTimer[hand.size() - story.hand.size()];
                longest = std::max(longest, story.spellTimer);
            };
            const auto lastDeclared = [&] { return shown.faced.size() >= hand.size(); };
            const auto record = story_stage_fight::FightStage(
                player, opponent, hand, d, kAddressSanitized ? kSanitizedStageFrames : cap, watch,
                story_stage_fight::PlayerPlay::kCpu, 7, lastDeclared, values);
            const std::size_t fought = kAddressSanitized ? 1 : hand.size();
            EXPECT_EQ(FirstCards(shown.faced, fought), FirstCards(hand, fought))
                << "the cards counted faced (player beaten: " << record.playerBeaten << ")";
            EXPECT_EQ(FirstCards(shown.bannersKept, fought), FirstCards(hand, fought))
                << "the name banners shown to stay";
            for (std::size_t i = 0; i < fought; ++i) {
                const std::int32_t limit = limits.at(hand[i]);
                EXPECT_GE(longestTimer[i], limit - 1) << "card " << hand[i] << ": no timer";
                EXPECT_LE(longestTimer[i], limit) << "card " << hand[i];
            }
            // Each card opens with its declaration, the stage's first as the one after an
            // intermission: the opponent starts it whenever it is free (at the stage's start,
            // up from the card before, or recovered from a hit that broke it off), standing at
            // most one frame first; so it is declared within the declaration's own frames of
            // the fight's start, or of its resumption once the opponent is up.
            for (std::size_t i = 0; i < std::min(fought, openings.openings.size()); ++i) {
                const CardOpenings::Opening& card = openings.openings[i];
                const CardOpenings::Opening& first = openings.openings[0];
                EXPECT_LE(card.freeUndeclared, card.timesFreed * kFramesStandingBeforeDeclaring)
                    << "card " << hand[i] << ": free for " << card.freeUndeclared
                    << " frames before its declaration (first move " << card.firstUndeclaredAction
                    << "), declared " << card.sinceStart << " frames after the fight "
                    << (i == 0 ? "started" : "resumed") << " (its declaration takes "
                    << card.ownFrames << "); the stage's first card " << first.sinceStart
                    << " after the stage's start (its declaration " << first.ownFrames << ")";
            }
        }
    }
}

// The story characters the story selection offers once every story is open.
std::vector<int> OfferedStories() {
    ScoreData everyStoryOpen;
    for (std::uint8_t& open : everyStoryOpen.storyAvailable) open = 1;
    return BuildScenarioRoster(kGameModeStory, everyStoryOpen);
}

// A fighter's story program plays its pattern cards, the ids below the hand-over to its CPU
// play (248-255); one the routes never meet is reached from the title by no player.
TEST(StoryRoutes, EveryFighterWithAStoryProgramIsMetInSomeRoute) {
    std::set<std::string> met;
    for (int story : OfferedStories()) {
        for (const Stage& stage : ReadRoute(GetCharacterFolderName(story))) {
            met.insert(stage.opponent);
        }
    }
    for (const FighterDescriptor* fighter : FighterDescriptors()) {
        const auto limits = StoryCardLimits(fighter->characterId);
        const bool playsPatterns = !limits.empty() && limits.begin()->first < kFirstHandOverCard;
        if (playsPatterns) {
            EXPECT_TRUE(met.count(fighter->folder)) << fighter->folder;
        }
    }
}

// The pattern groups a route table's comments leave out, by folder: lines
// "# Left out: <folder> <first>-<last>: <reason>", the first and last card of whole groups.
std::map<std::string, std::set<int>> LeftOutGroups(const std::string& table) {
    std::map<std::string, std::set<int>> leftOut;
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        constexpr char kLeftOut[] = "# Left out: ";
        if (line.rfind(kLeftOut, 0) != 0) continue;
        char folder[32] = {};
        int first = -1;
        int last = -1;
        int reasonAt = 0;
        const char* named = line.c_str() + sizeof(kLeftOut) - 1;
        const int read = std::sscanf(named, "%31s %d-%d: %n", folder, &first, &last, &reasonAt);
        EXPECT_EQ(read, 3) << line;
        EXPECT_EQ(first % kDifficulties, 0) << line;
        EXPECT_EQ(last % kDifficulties, kDifficulties - 1) << line;
        EXPECT_TRUE(reasonAt > 0 && named[reasonAt] != '\0') << line << ": no reason";
        for (int card = first; card <= last && read == 3; ++card) {
            leftOut[folder].insert(card / kDifficulties);
        }
    }
    return leftOut;
}

// Every pattern group of every story card table is fought from the title in some route, at
// some difficulty, or named in a route table's comments with the reason it is left out.
TEST(StoryRoutes, EveryPatternGroupIsFoughtOrLeftOutWithItsReason) {
    std::map<std::string, std::set<int>> fought;
    std::map<std::string, std::set<int>> leftOut;
    for (int story : OfferedStories()) {
        const std::string folder = GetCharacterFolderName(story);
        for (const Stage& stage : ReadRoute(folder)) {
            for (const PatternRow& row : stage.rows) {
                for (std::uint16_t card : row.cards) {
                    fought[stage.opponent].insert(card / kDifficulties);
                }
            }
        }
        for (const auto& [opponent, groups] :
             LeftOutGroups(ReadSource(fs::path("csv") / folder / "story.csv"))) {
            leftOut[opponent].insert(groups.begin(), groups.end());
        }
    }
    std::set<std::string> fighters;
    for (const FighterDescriptor* fighter : FighterDescriptors()) {
        const std::string folder = fighter->folder;
        fighters.insert(folder);
        std::set<int> groups;
        for (const auto& [card, limit] : StoryCardLimits(fighter->characterId)) {
            if (card < kFirstHandOverCard) groups.insert(card / kDifficulties);
        }
        for (int group : groups) {
            EXPECT_TRUE(fought[folder].count(group) || leftOut[folder].count(group))
                << folder << " cards " << group * kDifficulties << "-"
                << group * kDifficulties + kDifficulties - 1
                << " are fought in no route and left out by none";
        }
        // A stale left-out names a group the table does not hold, or one a route fights.
        for (int group : leftOut[folder]) {
            EXPECT_TRUE(groups.count(group)) << folder << " leaves out a group it lacks";
            EXPECT_FALSE(fought[folder].count(group)) << folder << " fights a group it leaves out";
        }
    }
    for (const auto& [folder, groups] : leftOut) {
        EXPECT_TRUE(fighters.count(folder)) << "a left-out names " << folder << ", no fighter";
    }
}

std::string RouteName(const testing::TestParamInfo<std::uint32_t>& info) {
    return GetCharacterFolderName(static_cast<int>(info.param));
}

// Heltor, Ostlin and Jaspet.
INSTANTIATE_TEST_SUITE_P(StoryCharacters, StoryRoute, testing::Values(15u, 16u, 17u), RouteName);

}  // namespace story_route_test_local
}  // namespace
