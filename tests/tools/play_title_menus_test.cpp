// The title's menus through the game itself: a versus battle recorded with replay saving on,
// played back from the replay browser and deleted there; a story card fought again from the
// results menu; a deck built in the profile menu's deck editor and saved; a profile picked on
// the selection, fighting with its key map and deck.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/progress_file_writer.h"
#include "frontend/playerdata/score_data.h"
#include "support/play_folder.h"
#include "support/temp_dir.h"

namespace {
// The file's own helpers; the unity batch shares the anonymous namespace with the other
// tool tests.
namespace play_title_menus_test_local {

namespace fs = std::filesystem;
using play_folder::PlayFolder;
using play_folder::Scenes;
using play_folder::Taps;

constexpr int kZ = 44;
constexpr int kX = 45;
constexpr int kA = 30;
constexpr int kEsc = 1;
constexpr int kLeft = 203;
constexpr int kDown = 208;
constexpr int kRight = 205;
constexpr int kF1 = 59;
constexpr int kBattleScene = 5;

// The battle hashes of each visit to the battle scene, by battle frame.
std::vector<std::map<unsigned, std::string>> BattleHashes(const std::vector<std::string>& lines) {
    std::vector<std::map<unsigned, std::string>> battles;
    for (const std::string& line : lines) {
        long long frame = 0;
        int scene = 0;
        unsigned battleFrame = 0;
        char hash[32] = {};
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &scene) == 2 &&
            scene == kBattleScene) {
            battles.emplace_back();
        } else if (std::sscanf(line.c_str(), "battle frame %u hash %31s", &battleFrame, hash) ==
                       2 &&
                   !battles.empty()) {
            battles.back()[battleFrame] = hash;
        }
    }
    return battles;
}

TEST(PlayTitleMenus, ARecordedBattlePlaysBackTheSameFromTheBrowserAndIsDeletedThere) {
    PlayFolder game;
    ConfigData settings;
    settings.replaySaving = kReplaySaveAll;
    // No predecessor archives beside the copy: the game runs with limited data.
    ASSERT_TRUE(settings.WriteTo(game.dir().File("config482.dat"), kDataVersionLimited));

    // Versus the computer with random fighters; the pause menu leaves the battle for the
    // selection (the replay is saved at once) and Esc there goes to the title.
    std::string script = "at scene 2\n" + Taps({{30, kZ}, {60, kDown}, {75, kDown}, {105, kZ}}) +
                         "at scene 3\n" + Taps({{30, kA}, {50, kA}, {140, kZ}}) + "at scene 5\n" +
                         Taps({{600, kEsc}, {630, kDown}, {650, kDown}, {670, kZ}}) +
                         "at scene 3\n" + Taps({{30, kEsc}});
    // On the title (cursor on versus) four steps down to the replays; play the one replay.
    script +=
        "at scene 2\n" +
        Taps({{30, kDown}, {45, kDown}, {60, kDown}, {75, kDown}, {100, kZ}, {130, kZ}, {160, kZ}});
    // Back from the playback the browser is up again: back to its items, delete the replay
    // (yes), close the notice, Esc out of the browser, and quit the game.
    script += "at scene 2\n" + Taps({{30, kX},
                                     {50, kDown},
                                     {70, kZ},
                                     {90, kZ},
                                     {110, kLeft},
                                     {130, kZ},
                                     {150, kZ},
                                     {170, kEsc},
                                     {200, kX},
                                     {220, kZ}});
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run(script, &lines), 0) << game.Errors();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("frames ", 0), 0u);
    EXPECT_NE(lines.back().find(" scene 2"), std::string::npos) << lines.back();

    const std::vector<std::map<unsigned, std::string>> battles = BattleHashes(lines);
    ASSERT_EQ(battles.size(), 2u) << game.Errors();
    const std::map<unsigned, std::string>& recording = battles[0];
    const std::map<unsigned, std::string>& playback = battles[1];
    ASSERT_GT(recording.size(), 300u);
    // The playback runs every frame the recording ran, up to the last recorded input.
    ASSERT_GE(playback.size() + 2, recording.size());
    for (const auto& [frame, hash] : playback) {
        const auto recorded = recording.find(frame);
        ASSERT_NE(recorded, recording.end()) << "battle frame " << frame;
        ASSERT_EQ(hash, recorded->second) << "battle frame " << frame;
    }
    EXPECT_TRUE(game.Replays().empty());
}

TEST(PlayTitleMenus, AStoryCardIsFoughtAgainFromTheResultsAndTheMenuComesBack) {
    PlayFolder game;
    // The first story character has faced one card of Tavren's (0) at difficulty 2.
    ProgressFileContents progress;
    progress.storyCards[15] = {{0, 2, 4, 7, 1, 125}};
    ASSERT_TRUE(WriteProgressFile(game.dir().File("score482.dat"), progress));
    // The results entry is the ninth; its one row is fought. The pause menu of the stage
    // leaves for the title (no replay kept), where confirm starts the card again: the
    // results menu is back, its cursor on the card. The second stage is left the same way;
    // then cancel closes the menu, and cancel and confirm on the title quit.
    const std::string leaveTheStage =
        "at scene 5\n" + Taps({{300, kEsc}, {330, kDown}, {350, kDown}, {370, kZ}, {400, kZ}});
    std::string script = "at scene 2\n" + Taps({{30, kZ}});
    for (int step = 0; step < 8; ++step) script += Taps({{60 + 15 * step, kDown}});
    script += Taps({{200, kZ}, {240, kZ}}) + leaveTheStage + "at scene 2\n" + Taps({{100, kZ}}) +
              leaveTheStage + "at scene 2\n" + Taps({{100, kX}, {140, kX}, {160, kZ}});
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run(script, &lines), 0) << game.Errors();
    EXPECT_EQ(Scenes(lines), (std::vector<int>{0, 2, 6, 5, 2, 6, 5, 2}));
    // Player 1 the story character, player 2 the card's owner, both times.
    int matches = 0;
    for (const std::string& line : lines) {
        if (line.rfind("match ", 0) != 0) continue;
        ++matches;
        EXPECT_NE(line.find(" player 15 0 0 player 0 0 0 "), std::string::npos) << line;
    }
    EXPECT_EQ(matches, 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("frames ", 0), 0u);
    EXPECT_TRUE(game.Replays().empty());
}

// The profile menu's deck editor from the title: Heltor's first deck, stale in the file, is
// emptied with F1 and built again from the cards a new player owns (four each of the four
// skill cards of the list of skill cards, two each of the two spell cards), then saved with
// yes; Esc leaves the character grid and the profile menu, and the game is quit.
TEST(PlayTitleMenus, ADeckOfTwentyBuiltInTheDeckEditorIsSavedToTheProfile) {
    PlayFolder game;
    constexpr int kHeltor = 15;
    std::vector<std::string> lines;
    // Confirm ends the title's intro; cancel puts the cursor on quit.
    const std::string quit = Taps({{30, kZ}, {60, kX}, {80, kZ}});
    ASSERT_EQ(game.Run("at scene 2\n" + quit, &lines), 0) << game.Errors();
    const std::string profileFile = game.dir().File("profile/profile1p.pf");
    Profile stale;
    ASSERT_TRUE(stale.ReadFrom(profileFile));
    stale.decks[kHeltor][0].assign(20, 100);
    ASSERT_TRUE(stale.WriteTo(profileFile));

    // Title entry 9 opens the profile menu; its first item, the deck editor, on profile1p;
    // Heltor is the third of the grid's first row.
    std::vector<std::pair<int, int>> taps = {{30, kZ}};
    for (int step = 0; step < 9; ++step) taps.push_back({60 + 15 * step, kDown});
    for (const auto& tap : std::vector<std::pair<int, int>>{{210, kZ},
                                                            {260, kZ},
                                                            {300, kZ},
                                                            {330, kRight},
                                                            {350, kRight},
                                                            {380, kZ},
                                                            {420, kF1},
                                                            {440, kRight},
                                                            {460, kRight}}) {
        taps.push_back(tap);
    }
    int frame = 480;
    auto add = [&](std::initializer_list<int> keys) {
        for (int key : keys) {
            taps.push_back({frame, key});
            frame += 12;
        }
    };
    for (int card = 0; card < 4; ++card) add({kZ, kRight, kRight, kRight, kRight, kZ, kDown});
    add({kRight});  // the spell cards
    for (int card = 0; card < 2; ++card) add({kZ, kRight, kRight, kZ, kDown});
    frame += 20;
    add({kEsc, kLeft, kZ});  // save: yes
    frame += 40;
    add({kEsc});  // the grid
    frame += 20;
    add({kEsc});  // the profile list
    frame += 30;
    add({kEsc});  // the profile menu
    frame += 60;
    add({kX});  // quit
    frame += 20;
    add({kZ});
    std::string script = "at scene 2\n";
    for (const auto& [at, key] : taps) {
        script += std::to_string(at) + " down " + std::to_string(key) + "\n" +
                  std::to_string(at + 3) + " up " + std::to_string(key) + "\n";
    }
    lines.clear();
    ASSERT_EQ(game.Run(script, &lines), 0) << game.Errors();
    EXPECT_EQ(Scenes(lines), (std::vector<int>{0, 2})) << game.Errors();
    // The game ended by its quit entry, so every menu had closed.
    EXPECT_EQ(lines.back().rfind("frames ", 0), 0u);
    EXPECT_EQ(lines.back().find("frames 20000 "), std::string::npos) << lines.back();
    Profile saved;
    ASSERT_TRUE(saved.ReadFrom(profileFile));
    const CardDeck built = {100, 100, 100, 100, 101, 101, 101, 101, 102, 102,
                            102, 102, 103, 103, 103, 103, 200, 200, 201, 201};
    EXPECT_EQ(saved.decks[kHeltor][0], built);
    EXPECT_EQ(saved.decks[kHeltor][1], built);  // the default deck, untouched
}

// Side 1's hands ("hand F 1 ID..." lines) by frame.
std::map<long long, std::vector<int>> SideOneHands(const std::vector<std::string>& lines) {
    std::map<long long, std::vector<int>> hands;
    for (const std::string& line : lines) {
        long long frame = 0;
        int side = 0;
        int read = 0;
        if (std::sscanf(line.c_str(), "hand %lld %d%n", &frame, &side, &read) != 2 || side != 1)
            continue;
        std::vector<int>& cards = hands[frame];
        int card = 0;
        int step = 0;
        for (const char* at = line.c_str() + read; std::sscanf(at, "%d%n", &card, &step) == 1;
             at += step) {
            cards.push_back(card);
        }
    }
    return hands;
}

// The frame the game entered the battle scene, or -1.
long long BattleEntry(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        long long frame = 0;
        int scene = 0;
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &scene) == 2 &&
            scene == kBattleScene) {
            return frame;
        }
    }
    return -1;
}

// A profile of its own, picked with the selection's third button: its card button is F
// instead of D and every deck holds cards a fighter may use at once (common cards, none in
// the default decks). In practice (the dummy stands still, so the card gauge fills the same
// way each run) player 1 attacks while pressing D, then presses F: the hand holds the
// profile's cards, D uses none and F uses one.
TEST(PlayTitleMenus, AProfilePickedOnTheSelectionFightsWithItsKeysAndDeck) {
    PlayFolder game;
    constexpr int kC = 46;
    constexpr int kD = 32;
    constexpr int kF = 33;
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run("at scene 2\n" + Taps({{30, kZ}, {60, kX}, {80, kZ}}), &lines), 0)
        << game.Errors();
    Profile mine;
    ASSERT_TRUE(mine.ReadFrom(game.dir().File("profile/profile1p.pf")));
    ASSERT_EQ(mine.keyboardMap.buttons[5], kD);
    mine.keyboardMap.buttons[5] = kF;
    const std::vector<int> cards = {7, 16, 17, 19, 20};
    CardDeck deck;
    for (int copy = 0; copy < 4; ++copy) deck.insert(deck.end(), cards.begin(), cards.end());
    for (auto& slots : mine.decks) {
        for (CardDeck& slot : slots) slot = deck;
    }
    // Sorted before the default profiles, so first in the list.
    ASSERT_TRUE(mine.WriteTo(game.dir().File("profile/aaa.pf")));

    // Title entry 6 is practice. On the selection the third button opens the select menu,
    // whose first item chooses player 1's profile; cancel closes the menu and confirm picks
    // the fighters under the cursors.
    std::string script = "at scene 2\n" +
                         Taps({{30, kZ},
                               {60, kDown},
                               {75, kDown},
                               {90, kDown},
                               {105, kDown},
                               {120, kDown},
                               {150, kZ}}) +
                         "at scene 3\n" + Taps({{30, kC}, {70, kZ}, {110, kZ}, {150, kX}});
    for (int frame = 200; frame < 700; frame += 30) script += Taps({{frame, kZ}});
    // In the battle: walk right attacking, D between the attacks; then F alone.
    constexpr int kFirstF = 2300;
    script += "at scene 5\n20 down 205\n2290 up 205\n";
    for (int frame = 30; frame < kFirstF; frame += 6) {
        script += Taps({{frame, kZ}}) + std::to_string(frame + 3) + " down 32\n" +
                  std::to_string(frame + 5) + " up 32\n";
    }
    for (int frame = kFirstF; frame < kFirstF + 400; frame += 20) script += Taps({{frame, kF}});
    // The game ends counted from the battle, however long the loading took.
    script += std::to_string(kFirstF + 450) + " quit\n";
    lines.clear();
    ASSERT_EQ(game.Run(script, &lines, "--hands"), 0) << game.Errors();
    EXPECT_EQ(Scenes(lines), (std::vector<int>{0, 2, 3, 6, 5})) << game.Errors();
    const long long battle = BattleEntry(lines);
    ASSERT_GE(battle, 0);
    const long long firstF = battle + 1 + kFirstF;

    const std::map<long long, std::vector<int>> hands = SideOneHands(lines);
    ASSERT_FALSE(hands.empty());
    bool heldBeforeF = false;
    long long firstUse = -1;
    size_t held = 0;
    for (const auto& [frame, hand] : hands) {
        for (int card : hand) {
            EXPECT_NE(std::find(cards.begin(), cards.end(), card), cards.end()) << card;
        }
        if (!hand.empty() && frame < firstF - 60) heldBeforeF = true;
        if (hand.size() < held && firstUse < 0) firstUse = frame;
        held = hand.size();
    }
    EXPECT_TRUE(heldBeforeF);
    EXPECT_GE(firstUse, firstF);
    EXPECT_LT(firstUse, firstF + 400);
}

// A fighter the progress file's versus field opens is offered on the character select and
// fights a whole match against the computer, on both sides: with it open beside the fighters
// every progress opens, the row runs ... 1, 0, 15, 16, 17, it, 10 ... (the other of 18 and 19
// closed), so player 1's cursor steps right four times from 0 onto it and player 2's three
// times from 15. The computer wins (play_folder::LoseAMatchToTheComputer), the win quote and
// the cards won are confirmed away, and the game is quit from the title.
void FightAWholeMatchOpenedInTheProgressFile(int character) {
    PlayFolder game;
    ProgressFileContents progress;
    progress.versusAvailable[character] = 1;
    ASSERT_TRUE(WriteProgressFile(game.dir().File("score482.dat"), progress));
    std::string script = "at scene 2\n" + Taps({{30, kZ}, {60, kDown}, {75, kDown}, {105, kZ}}) +
                         "at scene 3\n" +
                         Taps({{30, kRight},
                               {45, kRight},
                               {60, kRight},
                               {75, kRight},
                               {100, kZ},
                               {120, kZ},
                               {140, kRight},
                               {155, kRight},
                               {170, kRight},
                               {195, kZ},
                               {215, kZ},
                               {285, kZ}});
    const play_folder::LostMatch lost = play_folder::LoseAMatchToTheComputer();
    script += lost.script + "at scene 3\n" + Taps({{30, kEsc}}) + "at scene 2\n" +
              Taps({{60, kX}, {200, kZ}, {260, kZ}});
    std::vector<std::string> lines;
    ASSERT_EQ(game.Run(script, &lines, lost.options), 0) << game.Errors();
    const std::vector<int> scenes = Scenes(lines);
    const std::vector<int> wanted{3, 6, 5, 3, 2};
    EXPECT_NE(std::search(scenes.begin(), scenes.end(), wanted.begin(), wanted.end()),
              scenes.end());
    int matches = 0;
    for (const std::string& line : lines) {
        if (line.rfind("match ", 0) != 0) continue;
        ++matches;
        for (const char* side : {" 0 ", " 1 "}) {
            EXPECT_NE(line.find(" player " + std::to_string(character) + side), std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(matches, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("frames ", 0), 0u);
    EXPECT_LT(lines.size(), 20000u);
    EXPECT_EQ(game.Errors(), "") << "the win quote and the rest read their files";
}

TEST(PlayTitleMenus, CraddaOpenedInTheProgressFileFightsAWholeMatchAgainstTheComputer) {
    FightAWholeMatchOpenedInTheProgressFile(19);
}

TEST(PlayTitleMenus, VosselOpenedInTheProgressFileFightsAWholeMatchAgainstTheComputer) {
    FightAWholeMatchOpenedInTheProgressFile(18);
}

}  // namespace play_title_menus_test_local
}  // namespace
