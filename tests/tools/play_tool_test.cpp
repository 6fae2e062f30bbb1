#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/manager/character_factory.h"
#include "fighters/fighter_descriptor.h"
#include "frontend/scenes/scene_ids.h"
#include "support/play_folder.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace {

struct PlayRun {
    int exit_code = -1;
    std::vector<std::string> lines;  // standard output
    std::string err;
};

// Runs velmora-play (built beside the tests' working folder) on a script, at the tests' seed.
PlayRun RunPlay(const TempDir& dir, const std::string& script, const std::string& args) {
    dir.Write("script.play", script);
    const std::string out_file = dir.File("stdout.txt");
    const std::string err_file = dir.File("stderr.txt");
    const std::string command = ToolCommand("velmora-play") + " '" + dir.File("script.play") +
                                "' --seed " + std::to_string(play_folder::kPlaySeed) + " " + args +
                                " >'" + out_file + "' 2>'" + err_file + "'";
    PlayRun run;
    const int status = std::system(command.c_str());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<uint8_t> out = ReadFileBytes(out_file);
    std::string line;
    for (uint8_t byte : out) {
        if (byte == '\n') {
            run.lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(byte);
        }
    }
    std::vector<uint8_t> err = ReadFileBytes(err_file);
    run.err.assign(err.begin(), err.end());
    return run;
}

// The scene ids of the "frame N scene ID" lines, in order.
std::vector<int> ScenesOf(const PlayRun& run) {
    std::vector<int> scenes;
    for (const std::string& line : run.lines) {
        long long frame = 0;
        int scene = 0;
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &scene) == 2) {
            scenes.push_back(scene);
        }
    }
    return scenes;
}

TEST(PlayTool, StartUpReachesTheFirstSceneAndStopsAfterTheFrames) {
    TempDir dir;
    PlayRun run = RunPlay(dir, "# nothing pressed\n", "--frames 150");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    // The first scene is entered once the fade has reached full colour.
    EXPECT_EQ(run.lines.front(), "frame 60 scene 0");
    EXPECT_EQ(run.lines.back().rfind("frames 150 scene ", 0), 0u) << run.lines.back();
    // The game's start-up made its folders and profiles beside the program.
    EXPECT_TRUE(std::filesystem::is_regular_file("profile/profile1p.pf"));
    EXPECT_TRUE(std::filesystem::is_directory("replay"));
    EXPECT_TRUE(std::filesystem::is_regular_file("config482.dat"));
}

// "FRAME down KEY" and "FRAME+3 up KEY" for each (frame, key).
std::string Taps(std::initializer_list<std::pair<int, int>> taps) {
    std::string script;
    for (const auto& [frame, key] : taps) {
        script += std::to_string(frame) + " down " + std::to_string(key) + "\n" +
                  std::to_string(frame + 3) + " up " + std::to_string(key) + "\n";
    }
    return script;
}

constexpr int kZ = 44;  // confirm
constexpr int kX = 45;  // cancel
constexpr int kA = 30;  // button 4: random
constexpr int kEsc = 1;
constexpr int kLeft = 203;
constexpr int kRight = 205;
constexpr int kDown = 208;

// The match line velmora-play prints on entering the loading scene.
struct MatchLine {
    int stage = -1, music = -1;
    unsigned character[2] = {};
    int palette[2] = {}, deck[2] = {};
    int random[6] = {};
};

bool FindMatch(const PlayRun& run, MatchLine* match) {
    for (const std::string& line : run.lines) {
        MatchLine m;
        if (std::sscanf(line.c_str(),
                        "match stage %d music %d player %u %d %d player %u %d %d random %d %d %d "
                        "%d %d %d",
                        &m.stage, &m.music, &m.character[0], &m.palette[0], &m.deck[0],
                        &m.character[1], &m.palette[1], &m.deck[1], &m.random[0], &m.random[1],
                        &m.random[2], &m.random[3], &m.random[4], &m.random[5]) == 14) {
            *match = m;
            return true;
        }
    }
    return false;
}

// On the title after the logo: confirm skips the intro, and once the menu has slid in the
// cursor goes down from story to the entry, which is chosen.
std::string ChooseOnTheTitle(int entry) {
    std::string script = "at scene 2\n" + Taps({{30, kZ}});
    for (int step = 0; step < entry; ++step) script += Taps({{60 + 15 * step, kDown}});
    return script + Taps({{60 + 15 * entry + 15, kZ}});
}

// Cancel on the title puts the cursor on quit, and confirm there ends the game.
std::string QuitOnTheTitle() {
    return "at scene 2\n" + Taps({{30, kX}, {50, kZ}});
}

bool Contains(const std::vector<int>& scenes, const std::vector<int>& run) {
    return std::search(scenes.begin(), scenes.end(), run.begin(), run.end()) != scenes.end();
}

// The frame of the "frame N scene ID" line of the n-th entry (from 0) into the scene.
long long EntryFrame(const PlayRun& run, int scene, int n) {
    for (const std::string& line : run.lines) {
        long long frame = 0;
        int id = 0;
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &id) == 2 && id == scene &&
            n-- == 0) {
            return frame;
        }
    }
    return -1;
}

// The run ended by the game itself on `scene` (the title after a quit), before the frame
// limit of 4000.
void ExpectTheGameEndedItselfOn(const PlayRun& run, int scene) {
    ASSERT_FALSE(run.lines.empty());
    long long frames = 0;
    int last = -2;
    ASSERT_EQ(std::sscanf(run.lines.back().c_str(), "frames %lld scene %d", &frames, &last), 2);
    EXPECT_LT(frames, 4000);
    EXPECT_EQ(last, scene);
}

TEST(PlayTool, ABattleStartedFromTheTitleRunsToItsEndAndEscQuits) {
    // The title's third entry starts a battle against the computer; both players take the
    // random fighter, which draws from the fighter modules. Once the round is on, Esc pauses
    // the battle and the pause menu's third row leaves it for the selection (the replay is
    // not kept); Esc there goes to the title, where cancel and confirm end the game.
    std::string script = ChooseOnTheTitle(2) + "at scene 3\n" +
                         Taps({{30, kA}, {50, kA}, {140, kZ}}) + "at scene 5\n" +
                         Taps({{400, kEsc}, {430, kDown}, {450, kDown}, {470, kZ}, {500, kZ}}) +
                         "at scene 3\n" + Taps({{30, kEsc}}) + QuitOnTheTitle();
    TempDir dir;
    // The taps alone take at least 230 frames, whatever loading costs, so a picture
    // every 200 frames gives frame 200 on any machine.
    PlayRun run = RunPlay(dir, script, "--frames 4000 --png-every 200 '" + dir.File("png") + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<int> scenes = ScenesOf(run);
    EXPECT_EQ(scenes, (std::vector<int>{0, 2, 3, 6, 5, 3, 2}));
    // Both sides drew a fighter that has its module.
    MatchLine match;
    ASSERT_TRUE(FindMatch(run, &match));
    EXPECT_NE(FindFighterDescriptor(match.character[0]), nullptr) << match.character[0];
    EXPECT_NE(FindFighterDescriptor(match.character[1]), nullptr) << match.character[1];
    // The battle went on until the pause menu ended it, not at once.
    EXPECT_GE(EntryFrame(run, 3, 1) - EntryFrame(run, 5, 0), 470);
    ExpectTheGameEndedItselfOn(run, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("png/frame-000000.png")));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("png/frame-000200.png")));
}

TEST(PlayTool, AStoryStartedFromTheTitleReachesItsBattle) {
    // Story is chosen on the title, the first character and the panel confirmed: the
    // loading leads into the first stage's battle (the run ends on entering it).
    const std::string script = ChooseOnTheTitle(0) + "at scene 16\n" + Taps({{30, kZ}, {50, kZ}});
    TempDir dir;
    PlayRun run = RunPlay(dir, script, "--frames 4000 --stop-at 5");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(ScenesOf(run), (std::vector<int>{0, 2, 16, 6, 5}));
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines.back().find(" scene 5"), std::string::npos) << run.lines.back();
}

// Only the lines of the battle's hashes.
std::vector<std::string> HashLines(const std::vector<std::string>& lines) {
    std::vector<std::string> hashes;
    for (const std::string& line : lines) {
        if (line.rfind("battle frame ", 0) == 0) hashes.push_back(line);
    }
    return hashes;
}

TEST(PlayTool, ARunAtASeedIsPlayedAgainWhateverItsLoadsTake) {
    // A story from the title into its first stage's fight, the CPU playing player 1: two
    // runs at seed 7 side by side, beside a third at seed 8. The loads (the system data behind
    // the logo, the battle behind the loading screen, each scene's making) take other times
    // in each run, and took other numbers of frames before they ended with their frame: the
    // same seed prints every line again, scenes, match, hands and hashes; another seed fights
    // another battle.
    std::string script =
        ChooseOnTheTitle(0) + "at scene 16\n" + Taps({{30, kZ}, {50, kZ}}) + "at scene 5\n";
    for (int frame = 30; frame < 600; frame += 8) script += Taps({{frame, kZ}});
    script += "600 quit\n";
    const std::string options = "--cpu-player --hashes --hands";
    const play_folder::PlayFolder first, again, other;
    FILE* runs[] = {first.Start(script, options, 4000, 7), again.Start(script, options, 4000, 7),
                    other.Start(script, options, 4000, 8)};
    std::vector<std::string> lines[3];
    ASSERT_EQ(first.Finish(runs[0], &lines[0]), 0) << first.Errors();
    ASSERT_EQ(again.Finish(runs[1], &lines[1]), 0) << again.Errors();
    ASSERT_EQ(other.Finish(runs[2], &lines[2]), 0) << other.Errors();
    EXPECT_EQ(ScenesOf(PlayRun{0, lines[0], ""}), (std::vector<int>{0, 2, 16, 6, 5}));
    ASSERT_GE(HashLines(lines[0]).size(), 600u) << first.Errors();
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_GE(HashLines(lines[2]).size(), 600u);
    EXPECT_NE(HashLines(lines[2]), HashLines(lines[0]));
}

// The own track of every stage of the selection screen.
int OwnTrack(int stage) {
    static const std::map<int, int> tracks{{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},
                                           {5, 5},   {10, 40}, {11, 41}, {12, 12}, {13, 42},
                                           {14, 43}, {15, 14}, {16, 17}, {17, 16}, {18, 20},
                                           {30, 31}, {31, 30}, {32, 32}, {33, 33}, {34, 35}};
    const auto found = tracks.find(stage);
    return found == tracks.end() ? -1 : found->second;
}

// Both players took fighter 0, so the second has the next palette; the decks as given.
void ExpectFighterZeroTwice(const MatchLine& match, int deck0, int deck1) {
    EXPECT_EQ(match.character[0], 0u);
    EXPECT_EQ(match.character[1], 0u);
    EXPECT_EQ(match.palette[0], 0);
    EXPECT_EQ(match.palette[1], 1);
    EXPECT_EQ(match.deck[0], deck0);
    EXPECT_EQ(match.deck[1], deck1);
}

// Runs a selection with fighters 0 and 15 entered; the battle must begin (the run ends on
// entering it, not at the frame limit). The match the selection wrote goes to *match.
void SelectAndStartTheBattle(const std::string& script, MatchLine* match) {
    TempDir dir;
    PlayRun run =
        RunPlay(dir, script, "--frames 4000 --test-fighter 0 --test-fighter 15 --stop-at 5");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Contains(ScenesOf(run), {2, 3, 6, 5})) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back().rfind("frames ", 0), 0u);
    EXPECT_NE(run.lines.back().find(" scene 5"), std::string::npos) << run.lines.back();
    ASSERT_TRUE(FindMatch(run, match)) << run.err;
}

TEST(PlayTool, VersusTheComputerChoosesFightersDecksAndAStage) {
    // Player 1 takes fighter 0 with deck 1; the same keyboard then moves player 2 from
    // fighter 15 onto fighter 0 (it gets the next palette) and takes deck 0; the stage
    // wheel steps down once (the music follows) and the match loads.
    const std::string script = ChooseOnTheTitle(2) + "at scene 3\n" +
                               Taps({{30, kZ},
                                     {50, kRight},
                                     {70, kZ},
                                     {90, kLeft},
                                     {110, kZ},
                                     {130, kZ},
                                     {150, kDown},
                                     {230, kZ}});
    MatchLine match;
    ASSERT_NO_FATAL_FAILURE(SelectAndStartTheBattle(script, &match));
    ExpectFighterZeroTwice(match, 1, 0);
    EXPECT_NE(OwnTrack(match.stage), -1) << match.stage;
    EXPECT_EQ(match.music, OwnTrack(match.stage));
    EXPECT_EQ(std::vector<int>(match.random, match.random + 6), std::vector<int>(6, 0));
}

// A fighter both players take on the character select, by the steps left the cursors need:
// player 1's from fighter 0, the computer's side's from fighter 15 (the row runs ... 2, 1,
// 0, 15, 16 ...).
struct VersusFighter {
    const char* name;
    unsigned character;
    int player1Lefts;
    int player2Lefts;
};

class PlayToolVersusTheComputer : public testing::TestWithParam<VersusFighter> {};

TEST_P(PlayToolVersusTheComputer, AMatchOfTheFighterAgainstItselfRunsToItsEnd) {
    // Both players take the fighter, then the first deck and the stage. The computer wins
    // (play_folder::LoseAMatchToTheComputer), the quote and the results are confirmed away,
    // the selection comes back, and Esc and quit end the game.
    const VersusFighter& fighter = GetParam();
    std::string select;
    int frame = 30;
    for (int step = 0; step < fighter.player1Lefts; ++step, frame += 15) {
        select += Taps({{frame, kLeft}});
    }
    select += Taps({{frame + 25, kZ}, {frame + 45, kZ}});
    frame += 65;
    for (int step = 0; step < fighter.player2Lefts; ++step, frame += 15) {
        select += Taps({{frame, kLeft}});
    }
    select += Taps({{frame + 20, kZ}, {frame + 40, kZ}, {frame + 110, kZ}});
    const play_folder::LostMatch lost = play_folder::LoseAMatchToTheComputer();
    std::string script = ChooseOnTheTitle(2) + "at scene 3\n" + select + lost.script;
    script += "at scene 3\n" + Taps({{30, kEsc}}) + "at scene 2\n" +
              Taps({{60, kX}, {200, kZ}, {260, kZ}});
    TempDir dir;
    PlayRun run = RunPlay(dir, script, "--frames 20000 " + lost.options);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Contains(ScenesOf(run), {3, 6, 5, 3, 2})) << run.err;
    MatchLine match;
    ASSERT_TRUE(FindMatch(run, &match));
    EXPECT_EQ(match.character[0], fighter.character);
    EXPECT_EQ(match.character[1], fighter.character);
    EXPECT_EQ(match.palette[1], 1);
    ASSERT_FALSE(run.lines.empty());
    long long frames = 0;
    int last = -1;
    ASSERT_EQ(std::sscanf(run.lines.back().c_str(), "frames %lld scene %d", &frames, &last), 2);
    EXPECT_LT(frames, 20000) << "the game ended itself on the title";
    EXPECT_EQ(run.err, "") << "the win quote and the rest read their files";
}

INSTANTIATE_TEST_SUITE_P(PlayTool, PlayToolVersusTheComputer,
                         testing::Values(VersusFighter{"qolbey", 1, 1, 2},
                                         VersusFighter{"vindra", 2, 2, 3}),
                         [](const testing::TestParamInfo<VersusFighter>& row) {
                             return std::string(row.param.name);
                         });

TEST(PlayTool, TwoPlayersShareTheKeyboardWithRandomDeckStageAndMusic) {
    // The title's fourth entry: versus a second player. With no second device the keyboard
    // picks for player 1 (fighter 0, the random deck, then left for deck 2) and then for
    // player 2 (fighter 0 again, so palette 1); random stage and music.
    const std::string script = ChooseOnTheTitle(3) + "at scene 3\n" +
                               Taps({{30, kZ},
                                     {50, kRight},
                                     {60, kRight},
                                     {70, kRight},
                                     {80, kRight},
                                     {100, kZ},
                                     {120, kLeft},
                                     {140, kZ},
                                     {160, kLeft},
                                     {180, kZ},
                                     {200, kZ},
                                     {290, kZ}});
    MatchLine match;
    ASSERT_NO_FATAL_FAILURE(SelectAndStartTheBattle(script, &match));
    ExpectFighterZeroTwice(match, 2, 0);
    // The random deck stays marked though a direction chose it; stage and music random.
    EXPECT_EQ(std::vector<int>(match.random, match.random + 6),
              (std::vector<int>{0, 0, 1, 0, 1, 1}));
    ASSERT_NE(OwnTrack(match.stage), -1) << match.stage;
    // The stage's own track, or its extra track by a coin toss.
    static const std::map<int, int> extra{{0, 19},  {1, 18},  {2, 22},  {3, 21}, {10, 10},
                                          {11, 11}, {13, 13}, {14, 15}, {31, 34}};
    const auto found = extra.find(match.stage);
    EXPECT_TRUE(match.music == OwnTrack(match.stage) ||
                (found != extra.end() && match.music == found->second))
        << match.stage << " " << match.music;
}

TEST(PlayTool, TheHashFileHoldsEveryBattleFrameAndAQuitLineEndsTheGame) {
    // Against the computer, random fighters; the game ends 300 frames into the battle.
    const std::string script = ChooseOnTheTitle(2) + "at scene 3\n" +
                               Taps({{30, kA}, {50, kA}, {140, kZ}}) + "at scene 5\n300 quit\n";
    TempDir dir;
    const std::string hashes = dir.File("hashes.txt");
    PlayRun run = RunPlay(dir, script, "--frames 4000 --hashes --hashes '" + hashes + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const long long battle = EntryFrame(run, 5, 0);
    ASSERT_GT(battle, 0);
    EXPECT_EQ(run.lines.back(), "frames " + std::to_string(battle + 302) + " scene 5");
    // The file numbers the frames from 0 without a gap; what the game-frame lines on standard
    // output show (the frame counter after the frame) is there too.
    std::vector<std::string> written;
    std::string line;
    for (uint8_t byte : ReadFileBytes(hashes)) {
        if (byte != '\n') {
            line += static_cast<char>(byte);
            continue;
        }
        written.push_back(line);
        line.clear();
    }
    ASSERT_GT(written.size(), 200u);
    for (size_t frame = 0; frame < written.size(); ++frame) {
        ASSERT_EQ(written[frame].rfind("frame " + std::to_string(frame) + " hash ", 0), 0u)
            << written[frame];
    }
    int printed = 0;
    for (const std::string& out : run.lines) {
        unsigned counter = 0;
        char hash[32] = {};
        if (std::sscanf(out.c_str(), "battle frame %u hash %31s", &counter, hash) != 2) continue;
        // Counter 0: the battle as it starts, before its first frame.
        if (counter == 0) continue;
        ++printed;
        ASSERT_LE(counter, written.size());
        EXPECT_EQ(written[counter - 1], "frame " + std::to_string(counter - 1) + " hash " + hash);
    }
    EXPECT_GT(printed, 200);
}

TEST(PlayTool, AScriptLineItCannotReadIsAnError) {
    TempDir dir;
    PlayRun run = RunPlay(dir, "10 down 44\n20 press 44\n", "--frames 10");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
    run = RunPlay(dir, "10 down 300\n", "");
    EXPECT_EQ(run.exit_code, 1);
    run = RunPlay(dir, "10 type\n", "");  // a word to type is missing
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("FRAME type WORD"), std::string::npos) << run.err;
    run = RunPlay(dir, "10 quit now\n", "");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("FRAME quit"), std::string::npos) << run.err;
    run = RunPlay(dir, "at scene\n", "");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
    // A scene the game does not have is never entered: the script would wait there for ever.
    for (const char* script : {"at scene 4\n0 quit\n", "at scene 99\n0 quit\n"}) {
        run = RunPlay(dir, script, "--frames 10");
        EXPECT_EQ(run.exit_code, 1) << script;
        EXPECT_NE(run.err.find("line 1: at scene"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("not a scene id: 0-3, 5, 6, 8-16, 20"), std::string::npos)
            << run.err;
    }
    for (const char* script : {"at win\n", "at win quote now\n", "at file\n", "at file a b\n"}) {
        run = RunPlay(dir, script, "");
        EXPECT_EQ(run.exit_code, 1) << script;
        EXPECT_NE(run.err.find("at file PATH"), std::string::npos) << run.err;
    }
    run = RunPlay(dir, "", "--frames 0");
    EXPECT_EQ(run.exit_code, 2);
}

// A value an option cannot take is named in one line, with what the option takes, in place
// of the usage; nothing runs.
TEST(PlayTool, ABadValueIsNamedInOneLine) {
    TempDir dir;
    const struct {
        std::string args;
        std::string said;
    } cases[] = {
        {"--frames abc", "velmora-play: --frames abc: not a frame count: 1 to 100000000\n"},
        {"--frames 0", "velmora-play: --frames 0: not a frame count: 1 to 100000000\n"},
        {"--tick 0", "velmora-play: --tick 0: not a tick: 1 to 1000 ms\n"},
        {"--tick 5000", "velmora-play: --tick 5000: not a tick: 1 to 1000 ms\n"},
        {"--seed -1", "velmora-play: --seed -1: not a seed: 0 to 4294967295\n"},
        {"--seed 4294967296", "velmora-play: --seed 4294967296: not a seed: 0 to 4294967295\n"},
        {"--png-every 0 pictures",
         "velmora-play: --png-every 0: not a frame interval: 1 to 100000000\n"},
        {"--test-fighter 20", "velmora-play: --test-fighter 20: not a roster id: 0 to " +
                                  std::to_string(kNoFighterId - 1) + "\n"},
        // 4 lies between the scene ids but names no scene: the run would never stop there.
        {"--stop-at 4", "velmora-play: --stop-at 4: not a scene id: 0-3, 5, 6, 8-16, 20\n"},
        {"--stop-at 99", "velmora-play: --stop-at 99: not a scene id: 0-3, 5, 6, 8-16, 20\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.args);
        const PlayRun run = RunPlay(dir, "0 quit\n", test.args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.err, test.said);
        EXPECT_TRUE(run.lines.empty());
    }
}

// The game writes the player's files (settings, profiles, progress) in the program's folder as
// it starts: a refused run, one whose pictures, hash file or frame log could not be written
// among them, never starts it and leaves that folder as it was. Pictures go into the folder named,
// taken from the caller's folder, although the game runs in the program's.
TEST(PlayTool, ARefusedRunWritesNoPlayerFileAndPicturesStayInTheFolderNamed) {
    const play_folder::PlayFolder game;
    const auto programFolder = [&game] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(game.dir().Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = programFolder();
    TempDir caller;
    caller.Write("quit.txt", "0 quit\n");
    caller.Write("notes.txt", "not a script\n");
    std::string tool;
    {
        ScopedCurrentDir here(game.dir().Path());
        tool = ToolCommand("velmora-play") + " quit.txt ";
    }
    const std::string inCaller = "cd '" + caller.Path() + "' && ";
    const struct {
        std::string environment;
        std::string args;
        int exit_code;
    } refused[] = {
        {"", "--png-every 10 ''", 2},
        {"", "--png-every 10 notes.txt", 1},
        {"", "--hashes ''", 2},
        // The hash file over an archive the game reads.
        {"", "--hashes '" + game.dir().File("zk482a.dat") + "'", 2},
        {"", "--stop-at 4", 2},
        // The measure's frame log is an output too.
        {"VELMORA_PLAY_MEASURE=1 VELMORA_PLAY_FRAME_LOG=missing/frames.log ", "", 2},
        // The picture folder where another output goes, named before it or after it: an empty
        // o/h.txt was made and the run failed making the folder, exit 1.
        {"", "--hashes o/h.txt --png-every 1 o/h.txt --frames 3", 2},
        {"VELMORA_PLAY_MEASURE=1 VELMORA_PLAY_FRAME_LOG=o/h.txt ", "--png-every 1 o/h.txt", 2},
        // ... or below it, where the run would make a folder under the file's name.
        {"", "--hashes o/h.txt --png-every 1 o/h.txt/sub --frames 3", 2},
        {"", "--png-every 1 o/h.txt/sub --hashes o/h.txt --frames 3", 2},
    };
    std::filesystem::create_directory(caller.File("o"));
    for (const auto& run : refused) {
        SCOPED_TRACE(run.environment + run.args);
        const int status = std::system(
            (inCaller + run.environment + tool + run.args + " >/dev/null 2>&1").c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, run.exit_code);
        EXPECT_EQ(programFolder(), before);
        EXPECT_TRUE(std::filesystem::is_empty(caller.File("o")));
    }
    const int status =
        std::system((inCaller + tool + "--seed 1 --png-every 1 pictures >/dev/null 2>&1").c_str());
    ASSERT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(caller.File("pictures/frame-000000.png")));
    EXPECT_FALSE(std::filesystem::exists(game.dir().File("pictures")));
}

// A section on a file waits for it as long as it takes (here for the whole run), and starts
// on the frame after the first one that finds it.
TEST(PlayTool, AFileSectionStartsOnceItsFileExists) {
    TempDir dir;
    PlayRun run = RunPlay(dir, "at file " + dir.File("go") + "\n0 quit\n", "--frames 120");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back().rfind("frames 120 scene ", 0), 0u) << run.lines.back();
    dir.Write("go", std::string_view(""));
    run = RunPlay(dir, "at file " + dir.File("go") + "\n0 quit\n", "--frames 120");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back().rfind("frames 2 scene ", 0), 0u) << run.lines.back();
}

// A device or a runaway file in place of the script is refused before it is read, in one
// line naming the tool, the file and the reason.
TEST(PlayTool, AScriptThatIsNoFileOrTooLargeIsRefusedUnread) {
    TempDir dir;
    const std::string large = dir.File("large.play");
    dir.Write("large.play", std::string_view("0 down 44\n"));
    std::filesystem::resize_file(large, 17u << 20);  // a hole: nothing is written
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {{"/dev/zero", "/dev/zero: not a regular file"},
                 {large, large + ": larger than 16777216 bytes"}};
    for (const auto& test : cases) {
        const std::string err_file = dir.File("stderr.txt");
        const int status = std::system((ToolCommand("velmora-play") + " '" + test.path +
                                        "' --frames 10 >/dev/null 2>'" + err_file + "'")
                                           .c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << test.path;
        const std::vector<uint8_t> err = ReadFileBytes(err_file);
        EXPECT_EQ(std::string(err.begin(), err.end()), "velmora-play: " + test.reason + "\n");
    }
}

}  // namespace
