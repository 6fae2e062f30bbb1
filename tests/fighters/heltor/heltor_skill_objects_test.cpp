// The objects of Heltor's skills: what ends them, how long they live, how many they make,
// the turns and bounces they take, and what their fighter being struck does to them.
#include <algorithm>
#include <set>

#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_skill_objects_test_local {

using namespace heltor;

// Object tests that place Heltor's objects 810 to 827 in the fighter's pool, either directly
// through Make or by running the cast that creates them, then step frames and check parts,
// counters and lifetimes. Live and Alive look at the pool as it stands now, while Created counts
// records in the trace, so StartTrace has to come before the frames whose creations matter. Table
// cases begin with Reset and then set the opponent's position and the skill levels again before
// anything is created. HeltorColumns builds on the same helpers and reaches its objects through a
// real cast.
class HeltorSkillObjects : public HeltorFixture {
  protected:
    // Places the opponent far from the objects made at 480, 720 units away. Tests that call Reset
    // place it again themselves.
    HeltorSkillObjects() { opponent->x = 1200.0f; }
    // Gives every skill card the same level. The effective levels are refreshed here because an
    // object may be made before the fighter's next frame, which would otherwise be the first to
    // refresh them.
    void SetLevels(int level) {
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    // Creates an object without running a skill, so a test picks the parameters itself. The
    // downcast requires `id` to be one that Heltor's pool builds as a HeltorObject.
    HeltorObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params,
                       std::int8_t facing = 1) {
        return static_cast<HeltorObject*>(fighter->CreateObject(
            id, x, y, facing, 1, params.begin(), static_cast<std::int32_t>(params.size())));
    }
    // Filters by the part each object has at this moment, so an object that has moved on to its
    // vanishing part no longer shows up under its old one.
    std::vector<HeltorObject*> Live(std::int16_t id, std::int16_t part) {
        std::vector<HeltorObject*> found;
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part == part) found.push_back(static_cast<HeltorObject*>(o));
        }
        return found;
    }
    // `o` is still a live object of the fighter's pool (a released one must not be read).
    bool Alive(const HeltorObject* o) {
        // The pointer `o` is compared and never dereferenced; `alive` is read through the list's
        // own entry, so the check also works after `o` has been released.
        for (CharacterObject* live : fighter->objects->GetObjectList()) {
            if (live == o && live->alive) return true;
        }
        return false;
    }
    // Objects `id` at `part` created since the trace started.
    int Created(std::int16_t id, std::int16_t part) const {
        // Adds up trace records rather than pool entries, so pieces that have already ended still
        // count.
        int count = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) count += o.action == id && o.part == part;
        }
        return count;
    }
    // Writes the wanted drift over whatever the fighter's action left in driftSpeed. A value of 0
    // is held too; a negative one leaves the speed alone.
    void AfterActions() override {
        if (drift >= 0.0f) fighter->driftSpeed = drift;
    }
    float drift = -1.0f;  // held every frame when not negative
};

// --- the swelling shot 810

TEST_F(HeltorSkillObjects, TheSwellingShotHoldsHalfSizeForItsLevelsLifetime) {
    // Levels 1, 3 and 4 each add 30 frames to the entry before them: 150, 180, 210, 240.
    const struct {
        int level;
        int frames;
    } cases[] = {{0, 150}, {1, 180}, {3, 210}, {4, 240}};
    for (const auto& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        SetLevels(c.level);
        HeltorObject* shot = Make(810, 480.0f, 100.0f, {0.0f, 12.5f, 4.0f});
        int halfFrames = 0;
        // The cap of 400 leaves room for growth before the longest hold of 240 frames. Alive is
        // tested before `part` so that a released shot is not read, and the loop stops on the
        // frame the part changes, while the shot is still fading.
        for (int i = 0; i < 400 && Alive(shot) && shot->part == 4; ++i) {
            RunFrame();
            // Counter 0 at 1 marks the half-size hold; frames spent growing towards it are left
            // out of the count.
            if (shot->part == 4 && shot->counters[0] == 1) {
                ++halfFrames;
                // Full size grows by a tenth per level and the hold is half of it: level 0 gives
                // 0.5, level 3 gives 0.65, level 4 gives 0.7.
                EXPECT_FLOAT_EQ(shot->scaleX, (0.1f * c.level + 1.0f) * 0.5f);
            }
        }
        EXPECT_EQ(halfFrames, c.frames) << "level " << c.level;
        EXPECT_EQ(shot->part, 5) << "it vanishes";
        EXPECT_EQ(shot->hitsLeft, 0);
    }
}

// Drift is left alone until the shot reaches its half-size hold, then raised above 3 and lowered
// again. This takes counter 0 from 1 to 2 and then sends the shot to part 5.
TEST_F(HeltorSkillObjects, TheSwellingShotSwellsWhileItsFighterDriftsFast) {
    HeltorObject* shot = Make(810, 480.0f, 100.0f, {0.0f, 12.5f, 4.0f});
    for (int i = 0; i < 40 && shot->counters[0] != 1; ++i) RunFrame();
    ASSERT_EQ(shot->counters[0], 1);
    drift = 5.0f;
    RunFrame();
    EXPECT_EQ(shot->counters[0], 2) << "full size while the drift is above 3";
    // Five more frames let the scale climb past 0.5, the half size held at level 0.
    Run(5);
    EXPECT_GT(shot->scaleX, 0.5f);
    EXPECT_GT(shot->hitsLeft, 0);
    drift = 2.0f;
    RunFrame();
    EXPECT_EQ(shot->part, 5) << "the drift back within 3 makes it vanish at once";
    // This is what separates the two ways of vanishing: running out of lifetime sets hitsLeft to
    // 0, while losing the drift keeps it.
    EXPECT_GT(shot->hitsLeft, 0) << "hits left unchanged";
}

// The new cast is 505, which makes geysers rather than this shot, so the shot retires at a cast of
// another skill. It goes to its vanishing part instead of leaving the pool at once.
TEST_F(HeltorSkillObjects, ANewCastRetiresTheSwellingShot) {
    HeltorObject* shot = Make(810, 480.0f, 100.0f, {0.0f, 12.5f, 4.0f});
    Run(3);
    fighter->SetAction(505);
    RunFrame();
    EXPECT_EQ(shot->part, 5);
    EXPECT_EQ(shot->hitsLeft, 0);
}

// Pairs each object with a cast of the skill that makes it, in either strength. These objects are
// gone within a frame of the new cast, without a vanishing part to wait for.
TEST_F(HeltorSkillObjects, ANewCastOfTheSameSkillRetiresThePreviousObjects) {
    const struct {
        std::int16_t object;
        std::vector<float> params;
        std::int16_t cast;
    } cases[] = {
        {815, {4.0f, 17.5f, 0.0f}, 520},      {815, {4.0f, 17.5f, 0.0f}, 521},
        {816, {45.0f, 15.0f, 0.0f}, 525},     {817, {4.0f, 7.5f, 0.0f, 0.0f}, 530},
        {817, {0.0f, 0.0f, 1.0f, 0.0f}, 531},
    };
    for (const auto& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        // The comparison is used as 0 or 1: a third parameter of 0 puts the object at height 200,
        // and the last row, with 1 there, starts on the floor.
        HeltorObject* object = static_cast<HeltorObject*>(
            fighter->CreateObject(c.object, 480.0f, 200.0f * (c.params[2] == 0.0f), 1, 1,
                                  c.params.data(), static_cast<std::int32_t>(c.params.size())));
        RunFrame();
        // Proves that the object outlives a frame by itself, so its absence further down comes
        // from the new cast.
        ASSERT_TRUE(Alive(object)) << c.object;
        fighter->SetAction(c.cast);
        RunFrame();
        EXPECT_FALSE(Alive(object)) << c.object << " at a new cast of " << c.cast;
    }
}

// --- the geyser chain 811

TEST_F(HeltorSkillObjects, EachGeyserRaisesASmallerOneOnTheStage) {
    // Each successor is 0.2 smaller, and one below 0.75 raises no other. From 1.5 the chain runs
    // 1.5, 1.3, 1.1, 0.9, 0.7, which makes five geysers unless the stage ends first.
    const struct {
        float scale;
        float x;
        std::int8_t facing;
        int geysers;
    } cases[] = {
        {0.7f, 640.0f, 1, 1},   // below 0.75: no successor
        {1.1f, 640.0f, 1, 3},   // 1.1, 0.9, 0.7
        {1.5f, 1250.0f, 1, 1},  // the next one would stand beyond 1280
        {1.5f, 30.0f, -1, 1},   // and this one below 0
        {1.5f, 640.0f, -1, 5},  // 1.5 down to 0.7
    };
    for (const auto& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        StartTrace();
        Make(811, c.x, 0.0f, {0.0f, c.scale, 0.0f}, c.facing);
        Run(200);
        // The geyser made by hand is not among the counted creations, hence one less than the
        // chain's length. Its debris is counted, so a chain of five gives 4 geysers and 30 debris.
        EXPECT_EQ(Created(811, 0), c.geysers - 1) << "scale " << c.scale << " at " << c.x;
        EXPECT_EQ(Created(811, 1), 6 * c.geysers) << "six debris from every geyser";
        EXPECT_TRUE(Objects(*fighter, 811).empty()) << "all of them ended";
    }
}

// --- the hovering orb 812

TEST_F(HeltorSkillObjects, AHoveringOrbFizzlesWithoutItsCastOrAtItsFirstContact) {
    // The orb is made under action 510 because it fizzles once the fighter is in another action
    // before the launch. Counter 0 is still 0 at that point, meaning it never flew.
    fighter->SetAction(510);
    HeltorObject* orb = Make(812, 480.0f, 300.0f, {0.0f, 0.0f, 0.0f, 10.0f});
    RunFrame();
    fighter->SetAction(0);
    RunFrame();
    EXPECT_EQ(orb->part, 2) << "the fighter left the stream before the launch";
    EXPECT_EQ(orb->counters[0], 0);

    Reset();
    opponent->x = 1200.0f;
    fighter->SetAction(510);
    // Here the cast makes the orbs itself. The search ends on the first frame that has an orb in
    // part 0 with counter 0 at 1, which is the flying state.
    std::vector<HeltorObject*> flying;
    for (int i = 0; i < 200 && flying.empty(); ++i) {
        RunFrame();
        for (HeltorObject* o : Live(812, 0)) {
            if (o->counters[0] == 1) flying.push_back(o);
        }
    }
    ASSERT_FALSE(flying.empty()) << "the orbs launch on the stream's link frame";
    HeltorObject* first = flying.front();
    EXPECT_GE(first->params[0], 0.0f) << "always downward";
    // Writes a contact result by hand, so no opponent has to be in the orb's way; the next frame
    // turns it into the fizzling part and takes its remaining hits.
    first->hitResult = 1;
    RunFrame();
    EXPECT_EQ(first->part, 2);
    EXPECT_EQ(first->hitsLeft, 0);
}

// --- the lottery bomb 815

TEST_F(HeltorSkillObjects, TheLotteryBombBurstsIntoItsOutcomesPieces) {
    // Collects the outcomes over 120 runs, 40 seeds at each of three levels. Levels 0, 2 and 4
    // fall into the three ranges that the expected counts distinguish: 0, 1 to 2, and 3 up.
    std::set<int> outcomes;
    for (int level : {0, 2, 4}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Reset();
            opponent->x = 1200.0f;
            SetLevels(level);
            // The seed is set after Reset and before the bomb exists, so the draw for the outcome
            // follows from the seed.
            Seed(seed);
            // Starting at height 1, the bomb needs a single frame to burst, and the trace
            // therefore covers just the pieces of that burst.
            Make(815, 640.0f, 1.0f, {0.0f, -5.0f, 0.0f});
            StartTrace();
            RunFrame();
            int banner = 0;
            // Outcomes are told apart by which of parts 1 to 4 was created exactly once; 0 means
            // no outcome was recognised and stops the test.
            for (int part = 1; part <= 4; ++part) {
                if (Created(815, static_cast<std::int16_t>(part)) == 1) banner = part;
            }
            ASSERT_NE(banner, 0) << "seed " << seed;
            outcomes.insert(banner);
            const int lastingBlast = level >= 3 ? 17 : level >= 1 ? 16 : 8;
            // Indexed by the outcome. Entry 0 is filler that the assertion above keeps from being
            // used, and only outcome 4 has a blast that depends on the level: part 8, 16 or 17.
            const int blast[] = {0, 5, 6, 7, lastingBlast};
            EXPECT_EQ(Created(815, static_cast<std::int16_t>(blast[banner])), 1);
            // Homing pieces belong to outcome 2 alone: 2 at level 0, 3 at level 2, 4 at level 4.
            const int homing = banner == 2 ? (level >= 3 ? 4 : level >= 1 ? 3 : 2) : 0;
            EXPECT_EQ(Created(815, 14), homing) << "level " << level;
            const int ring[] = {0, 10, 8, 8, 10};
            // The ring may be made of part 13 or part 10, so both are summed: 10 sparks for
            // outcomes 1 and 4, 8 for outcomes 2 and 3.
            EXPECT_EQ(Created(815, 13) + Created(815, 10), ring[banner]) << "the ring of sparks";
        }
    }
    EXPECT_EQ(outcomes.size(), 4u) << "every outcome comes up";
}

// --- the turning dart 816

TEST_F(HeltorSkillObjects, AFastDartTurnsOnceTowardsTheOpponentsSide) {
    // At height 300 the dart turns only with side -1, to 90; at height 40 only with side 1, to
    // -90. In the other two rows the heading stays at the 0 it was made with.
    const struct {
        float side;  // p3
        float dartY;
        float heading;  // after the turn (0: none)
    } cases[] = {
        {1.0f, 300.0f, 0.0f}, {-1.0f, 300.0f, 90.0f}, {1.0f, 40.0f, -90.0f}, {-1.0f, 40.0f, 0.0f}};
    for (const auto& c : cases) {
        Reset();
        opponent->x = 800.0f;  // already passed by a dart at 900 facing right
        StartTrace();
        HeltorObject* dart = Make(816, 900.0f, c.dartY, {0.0f, 5.0f, 1.0f, c.side});
        Run(3);
        EXPECT_FLOAT_EQ(dart->params[0], c.heading) << "side " << c.side << " at " << c.dartY;
        // Ten more frames give a second turn time to happen; it would show as a changed heading or
        // as another part 3 flash.
        Run(10);
        EXPECT_FLOAT_EQ(dart->params[0], c.heading) << "at most one turn";
        EXPECT_EQ(Created(816, 3), c.heading != 0.0f ? 1 : 0) << "a flash at the turn";
    }
}

// --- the crawling stone 817

TEST_F(HeltorSkillObjects, TheCrawlerEruptsOnlyUnderAnOpponentAhead) {
    // With reach 0 an opponent 150 ahead triggers the eruption and one 300 ahead does not; reach 1
    // covers 300. At -60 the opponent is behind, which does not count.
    const struct {
        float opponentAhead;
        float reach;  // p3
        bool eruptsAtOnce;
    } cases[] = {
        {150.0f, 0.0f, true}, {300.0f, 0.0f, false}, {300.0f, 1.0f, true}, {-60.0f, 0.0f, false}};
    for (const auto& c : cases) {
        Reset();
        opponent->x = 600.0f + c.opponentAhead;
        StartTrace();
        HeltorObject* crawler = Make(817, 600.0f, 0.0f, {0.0f, 0.0f, 1.0f, c.reach});
        RunFrame();
        // Erupting ends the crawler in the same frame, so its absence from the pool after one
        // frame is the sign of an eruption.
        EXPECT_EQ(!Alive(crawler), c.eruptsAtOnce) << c.opponentAhead << " reach " << c.reach;
        EXPECT_EQ(Created(817, 2), c.eruptsAtOnce ? 6 : 0);
        EXPECT_EQ(Created(817, 7), c.eruptsAtOnce ? 6 : 0);
    }
    // Once past the opponent it crawls on to the edge of the stage and ends there.
    Reset();
    // The opponent is 100 behind the crawler from the start, so the run to the edge must finish
    // without any part 2 piece.
    opponent->x = 500.0f;
    StartTrace();
    Make(817, 600.0f, 0.0f, {0.0f, 0.0f, 1.0f, 0.0f});
    Run(200);
    EXPECT_EQ(Created(817, 2), 0);
    EXPECT_TRUE(Live(817, 1).empty());
}

// --- the columns of the third and fourth slots

// Runs `skill` at `level` until its object `id` stands in `part`; the object.
class HeltorColumns : public HeltorSkillObjects {
  protected:
    // Polls after every frame, so the caller gets the object on the first frame it is seen in
    // `part`, which the cooldown checks rely on. Gives nullptr after 200 frames without a match;
    // callers assert on that before using the result.
    HeltorObject* Cast(std::int16_t skill, int level, std::int16_t id, std::int16_t part) {
        Reset();
        opponent->x = 1200.0f;
        SetLevels(level);
        fighter->SetAction(skill);
        for (int i = 0; i < 200; ++i) {
            RunFrame();
            const auto found = Live(id, part);
            if (!found.empty()) return found.front();
        }
        return nullptr;
    }
};

// The cooldown may be held above its length: 540 at level 0 holds 510 against a length of 480,
// while 545 holds 390 for both. Skills 540 to 550 use the third slot, 560 to 570 the fourth.
TEST_F(HeltorColumns, EveryColumnHoldsItsSlotsCooldownWhileItStands) {
    const struct {
        std::int16_t skill;
        int level;
        std::int16_t object;
        std::int16_t part;
        bool third;
        std::int32_t length;
        std::int32_t value;
    } cases[] = {
        {540, 0, 820, 0, true, 480, 510},  {540, 2, 820, 1, true, 360, 390},
        {545, 0, 821, 4, true, 390, 390},  {545, 4, 821, 5, true, 270, 270},
        {550, 0, 822, 0, true, 330, 330},  {550, 4, 822, 1, true, 210, 210},
        {560, 0, 825, 1, false, 330, 330}, {560, 2, 825, 1, false, 250, 250},
        {565, 0, 826, 2, false, 320, 350}, {565, 3, 826, 2, false, 260, 290},
        {570, 0, 827, 3, false, 390, 420}, {570, 4, 827, 3, false, 270, 300},
    };
    for (const auto& c : cases) {
        HeltorObject* column = Cast(c.skill, c.level, c.object, c.part);
        ASSERT_NE(column, nullptr) << c.skill;
        const std::int32_t length =
            c.third ? fighter->thirdSkillCooldownLength : fighter->fourthSkillCooldownLength;
        const std::int32_t value =
            c.third ? fighter->thirdSkillCooldown : fighter->fourthSkillCooldown;
        // The length is not counted down, so it has to match exactly, while the running value may
        // be one lower, 509 or 510 for the first row.
        EXPECT_EQ(length, c.length) << c.skill << " level " << c.level;
        // The fighter's frame already counted one frame down since the write.
        EXPECT_GE(value, c.value - 1) << c.skill << " level " << c.level;
        EXPECT_LE(value, c.value) << c.skill << " level " << c.level;
    }
}

TEST_F(HeltorColumns, AStruckFighterRetiresItsColumns) {
    const struct {
        std::int16_t skill;
        std::int16_t object;
        std::int16_t standing;
        std::int16_t vanishing;  // -1: the ending phase (object counter 1)
    } cases[] = {
        {540, 820, 0, 3}, {545, 821, 4, 6},  {550, 822, 0, 3},
        {560, 825, 1, 2}, {565, 826, 2, -1}, {570, 827, 0, -1},
    };
    for (const auto& c : cases) {
        HeltorObject* column = Cast(c.skill, 0, c.object, c.standing);
        ASSERT_NE(column, nullptr) << c.skill;
        // Action 50 is set directly to stand for being struck, so no attack by the opponent is
        // needed.
        fighter->SetAction(50);
        RunFrame();
        if (c.vanishing >= 0) {
            EXPECT_EQ(column->part, c.vanishing) << c.skill;
        } else {
            EXPECT_NE(column->counters[0], 0) << c.skill;
            // The shortened cooldown is read a frame after the ending phase begins. Both fields
            // then stand at 180, well below the 350 and 420 that columns 826 and 827 hold at level
            // 0.
            RunFrame();
            EXPECT_EQ(fighter->fourthSkillCooldown, 180) << c.skill;
            EXPECT_EQ(fighter->fourthSkillCooldownLength, 180) << c.skill;
        }
        Run(60);
        EXPECT_FALSE(Alive(column)) << c.skill << " fades away";
    }
    // A geyser lurking below the floor ends outright.
    HeltorObject* lurking = Cast(570, 0, 827, 3);
    ASSERT_NE(lurking, nullptr);
    fighter->SetAction(50);
    RunFrame();
    // In part 3 there is nothing to fade, so a single frame is enough, unlike the 60 given to the
    // standing columns.
    EXPECT_FALSE(Alive(lurking));
}

TEST_F(HeltorColumns, TheBeamFiresAtMostSeventyFramesAlongTheWholeStage) {
    for (std::int8_t facing : {1, -1}) {
        Reset();
        opponent->x = facing > 0 ? 1200.0f : 80.0f;
        // Facing is set before the cast starts, with the opponent placed on the side the fighter
        // looks to.
        fighter->facing = facing;
        fighter->SetAction(545);
        HeltorObject* beam = nullptr;
        for (int i = 0; i < 300 && !beam; ++i) {
            RunFrame();
            if (!Live(821, 0).empty()) beam = Live(821, 0).front();
        }
        ASSERT_NE(beam, nullptr);
        const float beamX = beam->x;
        EXPECT_FLOAT_EQ(beamX, facing > 0 ? 0.0f : 1280.0f) << "from the edge behind";
        StartTrace();
        int firing = 0;
        for (int i = 0; i < 200 && Alive(beam); ++i) {
            RunFrame();
            // Alive is asked again after the frame, because that frame may have released the beam
            // and its counter could then no longer be read.
            if (Alive(beam) && beam->counters[0] == 1) ++firing;
        }
        EXPECT_LE(firing, 70);
        EXPECT_GT(firing, 0);
        // Streaks come on even ticks while it fires, over 1280 from the beam's x, not
        // mirrored (beyond the stage facing left).
        int streaks = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action != 821 || o.part != 2) continue;
                ++streaks;
                // (a streak made before the pool's pass reaches it has moved once)
                EXPECT_GE(o.x, beamX - 25.0f);
                EXPECT_LE(o.x, beamX + 1280.0f + 25.0f);
            }
        }
        EXPECT_GT(streaks, 0);
        // One streak per two firing frames, rounded up, plus one to spare: 70 firing frames allow
        // at most 36 streaks.
        EXPECT_LE(streaks, (firing + 1) / 2 + 1);
    }
}

TEST_F(HeltorColumns, TheWeightColumnDropsWeightsByLevelOntoTheFloor) {
    const struct {
        int level;
        int weights;
    } cases[] = {{0, 2}, {1, 2}, {2, 4}, {4, 6}};
    for (const auto& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        SetLevels(c.level);
        fighter->SetAction(550);
        StartTrace();
        // Keeps the largest number of weights seen at once, so a surplus one fails the test even
        // if it is gone by the end.
        std::size_t most = 0;
        bool allLanded = false;
        for (int i = 0; i < 200; ++i) {
            RunFrame();
            const auto weights = Live(822, 4);
            most = std::max(most, weights.size());
            // Landing is judged only once the full number is out; otherwise the first weight on
            // the floor would pass for all of them. Counter 0 at 1 marks a landed weight.
            if (weights.size() == static_cast<std::size_t>(c.weights)) {
                allLanded = std::all_of(weights.begin(), weights.end(),
                                        [](HeltorObject* w) { return w->counters[0] == 1; });
                if (allLanded) {
                    for (HeltorObject* w : weights) EXPECT_FLOAT_EQ(w->y, 0.0f);
                    break;
                }
            }
        }
        EXPECT_EQ(most, static_cast<std::size_t>(c.weights)) << "level " << c.level;
        EXPECT_TRUE(allLanded) << "level " << c.level;
    }
}

TEST_F(HeltorColumns, TheOrbsExpiryMakesBombsByLevelAndItsToughnessByLevel) {
    const struct {
        int level;
        int bombs;
    } cases[] = {{0, 0}, {1, 6}, {2, 6}, {3, 8}, {4, 8}};
    for (const auto& c : cases) {
        // The orb's part depends on its level: 3 at level 0, 4 at levels 1 and 2, 5 from level 3.
        // Waiting for the wrong one would run into Cast's limit.
        HeltorObject* orb = Cast(560, c.level, 825,
                                 static_cast<std::int16_t>(c.level >= 3   ? 5
                                                           : c.level >= 1 ? 4
                                                                          : 3));
        ASSERT_NE(orb, nullptr);
        // Toughness starts at 1500 and gains 750 a level, which makes 4500 at level 4.
        EXPECT_FLOAT_EQ(orb->params[1], 1500.0f + 750.0f * c.level) << "its toughness";
        StartTrace();
        for (int i = 0; i < 300 && Alive(orb); ++i) RunFrame();
        // Traces one frame beyond the orb's end, so pieces that appear then are counted too.
        RunFrame();
        EXPECT_EQ(Created(825, 8), c.bombs) << "level " << c.level;
        EXPECT_EQ(Created(825, 6), 15) << "one spark burst";
    }
    // Worn down by the opponent's attacks, it bursts early and the column goes.
    HeltorObject* orb = Cast(560, 0, 825, 3);
    ASSERT_NE(orb, nullptr);
    HeltorObject* column = orb->parent;
    ASSERT_NE(column, nullptr);
    // Matches the toughness of 1500 at level 0 with the sign reversed, so the orb counts as worn
    // down on the next frame. Its column first gets counter 0 set to 1 and changes to part 2 a
    // frame later.
    orb->hp = -1500;
    RunFrame();
    EXPECT_EQ(column->counters[0], 1);
    RunFrame();
    EXPECT_EQ(column->part, 2) << "the column vanishes";
}

TEST_F(HeltorColumns, TheLurkingGeyserWaitsWhileTheOpponentIsDown) {
    for (bool down : {true, false}) {
        HeltorObject* geyser = Cast(570, 0, 827, 3);
        ASSERT_NE(geyser, nullptr);
        for (int i = 0; i < 300; ++i) {
            // Set again before each of the 300 frames so that the opponent does not get up. The
            // run is longer than the 240 frames of lurking, so only the opponent being down can
            // explain a geyser still in part 3.
            if (down) opponent->SetAction(98);
            RunFrame();
        }
        EXPECT_EQ(geyser->part == 3, down) << (down ? "still lurking" : "erupted after 240");
    }
}

}  // namespace heltor_skill_objects_test_local
}  // namespace
