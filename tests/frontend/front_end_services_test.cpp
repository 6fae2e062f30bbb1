/*
 * Checks the front end's implementations of two service interfaces against the real shared state:
 * card tables read from disk, the score data, the match settings and the screen overlay. The first
 * test writes its own tables into a temporary current directory and must call InitCommonCards
 * before a deck can load cards. The state is global and outlives a test, so each test clears or
 * resets what it changed.
 */
#include "frontend/system/front_end_services.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "battle/battle_deck.h"
#include "battle/card_banner.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/game_system.h"
#include "frontend/system/screen_overlay.h"
#include "frontend/system/script_event_bridge.h"
#include "support/temp_dir.h"

namespace {

// The battle's decks, banners and awards reach the front end's card lists and the
// progress record.
TEST(FrontEndServicesTest, DecksBannersAndAwardsReachTheCardListsAndTheProgress) {
    TempDir dir;
    ScopedCurrentDir in_dir(dir.Path());
    dir.Write("data/csv/common/spellcard.csv", "3,Swift Step,0,1,,0,1,0,0,0,0,0,0,6,0\n");
    dir.Write(std::string("data/csv/") + GetCharacterFolderName(6) + "/spellcard.csv",
              "100,Hop,1,2\n200,Storm,0,4\n");
    InitCommonCards(255, 96, 96);
    SystemFrontEndServices services;
    EXPECT_EQ(services.GetCharacterFolderName(6), GetCharacterFolderName(6));
    EXPECT_EQ(services.GetCharacterFolderName(0xFFFFFFFF), "");

    std::unique_ptr<IBattleDeck> deck = services.CreateBattleDeck();
    const std::deque<uint16_t> cards = {3, 100, 200};
    deck->SetDeck(&cards);
    deck->LoadCards(6, false, false);
    ASSERT_NE(deck->FindCard(200), nullptr);
    // Storm's value comes from the fourth column of its row in character 6's table, while card 3
    // is found in the common table.
    EXPECT_EQ(deck->FindCard(200)->value, 4);
    EXPECT_EQ(deck->FindCard(3)->name, "Swift Step");
    std::unique_ptr<ICardBanner> banner = services.CreateCardBanner();
    banner->Init(deck.get(), 0);
    banner->Show(200, 30);
    banner->Update();
    deck->ClearCards();

    ScoreData* score = GetScoreData();
    // Emptied first, so that the comparison below sees just what this one award adds.
    score->pendingCards.clear();
    EXPECT_TRUE(services.AwardCharacterCard(6));
    // The low 16 bits equal the id of the single common card in the table, 3; with 20 above them
    // the entry is 1310723.
    EXPECT_EQ(score->pendingCards, (std::set<uint32_t>{20u << 16 | 3}));
    services.ClearPendingCards();
    EXPECT_TRUE(score->pendingCards.empty());
    ReleaseCommonCards();
}

TEST(ScriptEventBridgeTest, FadesReachTheOverlayAndTheStageIsTheMatchsOwn) {
    SystemScriptEventServices services;
    GetMatchSettings()->stage = 6;
    EXPECT_EQ(services.CurrentStage(), 6);
    services.ScreenFadeIn(0xFF000000, 0);
    // With 0 as the second argument the overlay is at its end value when the call returns, so no
    // update is needed in between.
    EXPECT_EQ(GetScreenOverlay()->alpha, 1.0f);
    services.ScreenFadeOut(0xFF000000, 0);
    EXPECT_EQ(GetScreenOverlay()->alpha, 0.0f);
    GetMatchSettings()->stage = 0;
}

}  // namespace
