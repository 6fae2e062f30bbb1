// Tavren::UpdateStoryAI: each pattern group at each difficulty declares itself and runs
// its program with the difficulty's spawns; the hop choice, the rhythm of patterns 0-3,
// hits, an opponent at zero health, and the patterns that do nothing or hand over.
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_story_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace tavren_story_ai_test_local {

using namespace tavren;

int CountPart(Tavren& owner, std::int16_t id, std::int16_t part) {
    int count = 0;
    for (CharacterObject* object : owner.objects->GetObjectList()) {
        // One object id covers several kinds told apart by part, such as a shot and its glow, so
        // the id alone would count too many. Objects still listed but no longer alive are left
        // out.
        if (object->action == id && object->part == part && object->alive) ++count;
    }
    return count;
}

// A seed whose first RandomInt(n) is `value`.
std::uint32_t SeedGiving(std::uint32_t n, std::uint32_t value) {
    // The search has no upper bound, so `value` must be below `n` or it would never return. It
    // also leaves the generator one draw further on, so the caller has to seed again with the
    // result to get that draw.
    for (std::uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandomInt(n) == value) return seed;
    }
}

// The parameters are the pattern group and the difficulty, both from 0 to 3.
class TavrenStoryPatterns : public TavrenStoryFixture,
                            public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(TavrenStoryPatterns, DeclareThenRunTheGroupsProgramWithTheDifficultysSpawns) {
    const auto [group, d] = GetParam();
    // Patterns are numbered four to a group, one per difficulty: group 2 at difficulty 3 is
    // pattern 11.
    MakeStory({static_cast<std::uint16_t>(group * 4 + d)}, static_cast<std::uint32_t>(d));
    fighter->SetAction(kStoryStand);
    // Health is lowered first so that the comparison with maxHp after the declaration can show the
    // refill.
    fighter->hp = 3000;
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryDeclaration);
    ASSERT_GT(StoryUntilAction(kStoryStand, 200), 0);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->downCounters[0], 1);
    EXPECT_EQ(CountPart(*fighter, 1201, 0), 1);  // the gauge (with its bar)
    EXPECT_FALSE(Objects(*fighter, 1202).empty());

    // These three tables are indexed by difficulty, from the lowest to the highest.
    const int fanShots[] = {3, 4, 6, 8};
    const int satellites[] = {6, 8, 10, 12};
    const int scatter[] = {25, 50, 50, 60};
    switch (group) {
        case 0: {
            StoryFrame();
            // The opening hop's direction depends on a random draw, so any action in the hop range
            // is accepted.
            EXPECT_GE(fighter->action, kStoryHopUp);
            EXPECT_LE(fighter->action, kStoryHopBack);
            ASSERT_GT(StoryUntilAction(kStoryFanShot, 300), 0);
            // The counts below are taken on the first frame that shows a shot, so the whole fan
            // and its glows have to appear together and not one after another.
            const int frames = RunUntil([&] { return CountPart(*fighter, 900, 0) > 0; }, 300);
            ASSERT_GT(frames, 0);
            EXPECT_EQ(CountPart(*fighter, kObjectMineOrb, 0), fanShots[d]);
            EXPECT_EQ(CountPart(*fighter, kObjectMineOrb, 1), fanShots[d]);  // their glows
            break;
        }
        case 1:
            ASSERT_GT(StoryUntilAction(kStoryBarrage, 5), 0);
            ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
            EXPECT_EQ(CountPart(*fighter, kObjectSatellite, 3) +
                          CountPart(*fighter, kObjectSatellite, 4) +
                          CountPart(*fighter, kObjectSatellite, 5),
                      satellites[d]);
            // The satellites are shared out over parts 3, 4 and 5, and part 3 gets a third rounded
            // up: 2 of 6, 3 of 8, 4 of 10 and 4 of 12.
            EXPECT_EQ(CountPart(*fighter, kObjectSatellite, 3), (satellites[d] + 2) / 3);
            break;
        case 2:
            ASSERT_GT(StoryUntilAction(kStoryWrapDash, 5), 0);
            ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 400), 0);
            // The four orbs and their four beams are the same at each difficulty; only the number
            // of scatter shots changes.
            EXPECT_EQ(CountPart(*fighter, kObjectBeamOrb, 0), 4);
            EXPECT_EQ(CountPart(*fighter, kObjectBeamOrb, 3), 4);  // their beams
            EXPECT_EQ(Objects(*fighter, kObjectScatterShot).size(),
                      static_cast<std::size_t>(scatter[d]));
            break;
        case 3:
            ASSERT_GT(StoryUntilAction(kStoryOrbitVolleys, 5), 0);
            ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
            EXPECT_EQ(Objects(*fighter, kObjectAnchoredOrb).size(), 1u);
            // The first round after a declaration opens with the held orb, not with the great
            // shot.
            EXPECT_TRUE(Objects(*fighter, kObjectGreatOrbEasy).empty());
            break;
    }
}

// Range leaves out its upper end, so this makes 16 runs covering patterns 0 to 15.
INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, TavrenStoryPatterns,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, 4)));

class TavrenStoryAi : public TavrenStoryFixture {};

// Patterns 0-3: hop, fan, hop, fan, hop, fan, hop, leap, and over again.
TEST_F(TavrenStoryAi, HopsAndFansThreeTimesThenLeaps) {
    MakeStory({0}, 0);
    Declared();
    fighter->SetAction(kStoryStand);
    std::vector<std::int16_t> moves;
    std::int16_t last = fighter->action;
    for (int frame = 0; frame < 6000 && moves.size() < 9; ++frame) {
        StoryFrame();
        // A move is noted only when the action changes, so one that lasts many frames is noted
        // once. Actions 704 to 709 are skipped, and the three hops are folded into 701 because
        // their direction varies with the draw.
        if (fighter->action != last && fighter->action >= 701 && fighter->action <= 711 &&
            (fighter->action <= 703 || fighter->action >= 710)) {
            moves.push_back(fighter->action >= 710 ? fighter->action : 701);
        }
        last = fighter->action;
    }
    // Nine entries cover the full round of eight moves and the hop that starts the next one.
    const std::vector<std::int16_t> rhythm = {701, 710, 701, 710, 701, 710, 701, 711, 701};
    EXPECT_EQ(moves, rhythm);
}

TEST_F(TavrenStoryAi, AHopOfExactlyFiveIsLongForwardAndMinusFiveLongBack) {
    struct Case {
        float x, opponentX;
        std::int16_t expected;
    };
    // The first draw is 7: forward 7 - 2 = 5 left of the centre, back 2 - 7 = -5 right of it.
    const Case cases[] = {{480.0f, 800.0f, kStoryHopForward}, {900.0f, 1000.0f, kStoryHopBack}};
    for (const Case& c : cases) {
        MakeStory({1}, 1);
        Declared();
        fighter->x = c.x;
        opponent->x = c.opponentX;
        fighter->SetAction(kStoryStand);
        // Seeding comes last, directly before the AI call, so that nothing in the set-up can use
        // up the chosen draw.
        SeedRandom(SeedGiving(12, 7));
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, c.expected) << c.x;
        EXPECT_FLOAT_EQ(std::abs(fighter->storyJumpVelocityX), 5.0f) << c.x;
        // The hop moves the program on to step 2, the one the fan follows from.
        EXPECT_EQ(StoryStep(*fighter), 2);
    }
}

TEST_F(TavrenStoryAi, WithTheOpponentDownTheFanPatternStopsAfterItsMove) {
    MakeStory({2}, 2);
    Declared();
    // Step 2 is where the fan would come next. With the opponent at zero health the program goes
    // back to step 1 and then stays standing through 30 more calls.
    StoryStep(*fighter) = 2;
    opponent->hp = 0;
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_EQ(StoryStep(*fighter), 1);
    for (int i = 0; i < 30; ++i) fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_EQ(StoryStep(*fighter), 1);
}

TEST_F(TavrenStoryAi, AHitResetsTheStepAndAKnockOutTheDeclaration) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t hp;
        std::int16_t timer;  // -1: not checked
        bool stepOneOrTwo;
        std::uint8_t flag;
    };
    // Patterns 0 and 5 take a hit with health left and keep their declaration. Pattern 9 is at
    // zero health, so its declaration flag and its step both go back to 0.
    const Case cases[] = {{0, 5000, 599, true, 1}, {5, 5000, 179, false, 1}, {9, 0, -1, false, 0}};
    for (const Case& c : cases) {
        MakeStory({c.pattern}, 1);
        Declared();
        StoryStep(*fighter) = 2;
        fighter->SetAction(60);
        fighter->hp = c.hp;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->storyFlag, c.flag) << c.pattern;
        if (c.stepOneOrTwo) {
            EXPECT_TRUE(StoryStep(*fighter) == 1 || StoryStep(*fighter) == 2);
        } else {
            EXPECT_EQ(StoryStep(*fighter), c.flag ? 1 : 0) << c.pattern;
        }
        // The program's timer is set this frame; it counts down from the next call.
        if (c.timer >= 0) {
            // The table holds the value after one countdown, so the timer reads 600 for pattern 0
            // and 180 for pattern 5 on this call.
            EXPECT_EQ(AiTimer(*fighter), c.timer + 1) << c.pattern;
        }
        // The AI resets its own state but does not cut the hit reaction short.
        EXPECT_EQ(fighter->action, 60);
    }
}

TEST_F(TavrenStoryAi, OtherPatternsDoNothingAndTheLastEightHandOverToTheCpu) {
    // Taken from just past the last pattern with a program, from the middle, and from just below
    // the eight that hand over.
    for (std::uint16_t pattern : {16, 100, 247}) {
        MakeStory({pattern}, 3);
        fighter->SetAction(kStoryStand);
        // Input left over from before has to be cleared even by a pattern that does nothing, or
        // the fighter would go on acting on it.
        fighter->stickX = 5;
        fighter->heldCounts[0] = 4;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, kStoryStand) << pattern;
        EXPECT_EQ(fighter->stickX, 0);
        EXPECT_EQ(fighter->heldCounts[0], 0);
    }
    for (std::uint16_t pattern : {248, 255}) {
        MakeStory({pattern}, 3);
        fighter->SetAction(kStoryStand);
        fighter->UpdateStoryAI();
        // Handing over shows as a change from the story stand to the ordinary one.
        EXPECT_EQ(fighter->action, kStand) << pattern;
    }
    // With no pattern in the list the fighter simply keeps its story stand.
    MakeStory({}, 3);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->action, kStoryStand);
}

class TavrenStoryDeclaration : public StoryDeclarationBench<TavrenStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(TavrenStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    // One pattern from each of the four groups, all at difficulty 1: group times 4 plus 1.
    CheckOneDeclarationPerCard({1, 5, 9, 13}, 1);
}

}  // namespace tavren_story_ai_test_local
}  // namespace
