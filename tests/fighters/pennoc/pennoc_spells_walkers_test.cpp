// Pennoc's walker stream 611 and its walkers 861: the 31 walkers and the last one's
// parameters, who hops or jumps at which opponent, bursting on contact, being shot down,
// dropping off a ledge, and every walker ending.
#include "fighters/pennoc/pennoc_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace pennoc_spells_walkers_test_local {

using namespace pennoc;

constexpr std::int16_t kStreamSpell = 611;
constexpr std::uint16_t kStreamCard = 211;
constexpr std::int16_t kLastDrop = 0;
constexpr std::int16_t kCore = 2;
constexpr std::int16_t kBlownAway = 6;
constexpr std::int16_t kJump = 7;
constexpr std::int16_t kHop = 8;
constexpr std::int16_t kDrop = 9;
constexpr std::int16_t kMarch = 10;
constexpr std::int16_t kMarcher = 0;
constexpr std::int16_t kHopper = 1;
constexpr std::int16_t kJumper = 2;

class PennocWalkerStream : public SpellCardBench<PennocFixture> {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }

    // A marching walker of `kind` on the floor at x 600, marching at 6.
    PennocObject* Walker(std::int16_t kind) {
        PennocObject* walker = Make(kObjectSpellWalker, 600.0f, 0.0f, 0.0f, 0.0f, kMarch);
        walker->counters[1] = kind;
        walker->values[0] = 6.0f;
        return walker;
    }
};

// 31 walkers, every third frame of part 1: thirty dropping in at 3-7 across and 1-3 up, the
// last straight down at 1-3 across and 3-5 up.
TEST_F(PennocWalkerStream, TheStreamSendsThirtyOneWalkers) {
    const SpellCardRun run = PlaySpell(kStreamSpell, kStreamCard);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(run.endAction, kStand);
    const auto sent = Made(kObjectSpellWalker);
    ASSERT_EQ(sent.size(), 31u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const bool last = i + 1 == sent.size();
        EXPECT_FLOAT_EQ(sent[i][2], last ? kLastDrop : kDrop) << i;
        EXPECT_GE(sent[i][0], last ? 1.0f : 3.0f) << i;
        EXPECT_LT(sent[i][0], last ? 3.0f : 7.0f) << i;
        EXPECT_GE(sent[i][1], last ? 3.0f : 1.0f) << i;
        EXPECT_LT(sent[i][1], last ? 5.0f : 3.0f) << i;
    }
}

// A hopper hops only at an opponent at or below its height within 200 ahead, a jumper jumps
// only at one above it; a walker touching the opponent bursts, one shot down falls away.
TEST_F(PennocWalkerStream, WhoHopsJumpsOrBursts) {
    struct Case {
        const char* name;
        std::int16_t kind;
        float opponentX, opponentY;
        std::int16_t hp;
        std::int16_t part;
        std::size_t cores;
    };
    const Case cases[] = {
        {"hopper, opponent ahead on the floor", kHopper, 750.0f, 0.0f, 0, kHop, 0},
        {"hopper, opponent ahead in the air", kHopper, 750.0f, 150.0f, 0, kMarch, 0},
        {"hopper, opponent too far", kHopper, 850.0f, 0.0f, 0, kMarch, 0},
        {"hopper, opponent behind", kHopper, 450.0f, 0.0f, 0, kMarch, 0},
        {"jumper, opponent ahead in the air", kJumper, 750.0f, 150.0f, 0, kJump, 0},
        {"jumper, opponent ahead on the floor", kJumper, 750.0f, 0.0f, 0, kMarch, 0},
        {"marcher, opponent ahead", kMarcher, 750.0f, 0.0f, 0, kMarch, 0},
        {"marcher touching the opponent", kMarcher, 630.0f, 0.0f, 0, kBlownAway, 1},
        {"walker shot down", kMarcher, 750.0f, 0.0f, -1, kBlownAway, 0},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = c.opponentX;
        opponent->y = c.opponentY;
        PennocObject* walker = Walker(c.kind);
        walker->hp = c.hp;
        StepObjects();
        EXPECT_EQ(walker->part, c.part) << c.name;
        EXPECT_EQ(Units(kObjectSpellWalker, kCore).size(), c.cores) << c.name;
    }
}

// A walker above its floor drops, and marches on where it lands.
TEST_F(PennocWalkerStream, AWalkerOffALedgeDropsAndMarchesOn) {
    opponent->x = 1200.0f;
    PennocObject* walker = Walker(kMarcher);
    walker->y = 40.0f;
    StepObjects();
    EXPECT_EQ(walker->part, kDrop);
    for (int i = 0; i < 30 && walker->part != kMarch; ++i) StepObjects();
    EXPECT_EQ(walker->part, kMarch);
    EXPECT_FLOAT_EQ(walker->y, 0.0f);
}

// Every walker of a stream bursts on the opponent or leaves the stage: none outlives it long.
TEST_F(PennocWalkerStream, EveryWalkerEnds) {
    PlaySpell(kStreamSpell, kStreamCard);
    for (int i = 0; i < 400 && !Units(kObjectSpellWalker).empty(); ++i) RunFrame();
    EXPECT_TRUE(Units(kObjectSpellWalker).empty());
}

}  // namespace pennoc_spells_walkers_test_local
}  // namespace
