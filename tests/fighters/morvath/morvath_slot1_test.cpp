// Morvath's skills 525-533 and their objects: the floating orbs 816 (their kind by level,
// the bursts that end them) and the holding shots 817 (their stream by level, the big
// holding shot the tenth stuck one calls).
#include <vector>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_slot1_test_local {

using namespace morvath;

// Checks skills and their objects along two paths. The skill tests run a whole skill through
// TraceSkill and then read what each traced frame created, while the object tests place one object
// with Make and step it by hand. Stepping by hand lets a test set a hit result, hit points or an
// owner action just before the update that must react to it. The holding shots also share the
// fighter's object817Count, which rises as shots stick and is cleared when the big shot ends.
// Table tests call Reset before each case, so no spirit, count or object carries over.
class MorvathSlot1 : public MorvathFixture {
  protected:
    // The skill traced from its entry until it ends (at most 200 frames).
    const std::vector<TracedFrame>& TraceSkill(std::int16_t skill, bool air) {
        // The height is set before the action, so an air skill is already above the floor when it
        // is entered.
        if (air) fighter->y = 300.0f;
        fighter->SetAction(skill);
        StartTrace();
        RunWhileAction(skill, 200);
        return Trace(0);
    }
    // The parameters are passed on in list order together with their count. For both kinds of
    // object the third one chooses the starting part, so 3 makes the level 4 orb or the big
    // holding shot.
    MorvathObject* Make(std::int16_t id, std::initializer_list<float> params) {
        const std::vector<float> values(params);
        return static_cast<MorvathObject*>(
            fighter->CreateObject(id, 600.0f, 200.0f, fighter->facing, kLayerFront, values.data(),
                                  static_cast<std::int32_t>(values.size())));
    }
    int CountParts(std::int16_t id, std::int16_t part) {
        int count = 0;
        for (CharacterObject* object : Objects(*fighter, id)) count += object->part == part;
        return count;
    }
};

// Each orb skill sends one orb on frame 5 at its speed, the bursting kind at level 4, and
// pays 200 spirit once.
TEST_F(MorvathSlot1, TheOrbSkillsSendOneOrbOfTheirLevelsKind) {
    struct Case {
        std::int16_t skill;
        bool air;
        std::uint8_t level;
        float wantAngle;
        float wantSpeed;
        std::int16_t wantPart;
    };
    const Case cases[] = {
        {525, false, 0, -10.0f, 5.0f, 0},
        {526, false, 4, -10.0f, 13.0f, 3},
        {527, true, 0, 10.0f, 5.0f, 0},
        {528, true, 4, 10.0f, 13.0f, 3},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(6, c.level);
        // Read before the skill starts, so the difference taken after it ends covers the whole run
        // and a second payment would show as 400.
        const std::int16_t spirit = fighter->spirit;
        int orbs = 0;
        for (const TracedFrame& frame : TraceSkill(c.skill, c.air)) {
            for (const TracedObject& object : frame.created) {
                // The trace lists everything created in a frame, so other objects are passed over
                // and only orbs count towards the expected one.
                if (object.action != kObjectOrb) continue;
                ++orbs;
                EXPECT_EQ(frame.frame, 5) << c.skill;
                EXPECT_FLOAT_EQ(object.params[0], c.wantAngle) << c.skill;
                EXPECT_FLOAT_EQ(object.params[1], c.wantSpeed) << c.skill;
                EXPECT_EQ(object.part, c.wantPart) << c.skill;
            }
        }
        EXPECT_EQ(orbs, 1) << c.skill;
        EXPECT_EQ(spirit - fighter->spirit, 200) << c.skill;
        EXPECT_TRUE(fighter->action == kStand || fighter->action == kFall) << c.skill;
    }
}

// One holding shot every 5, 4 or 3 frames by level, from the frame after the release until
// frame 12 has played, each flying for 50 + 10 x level frames.
TEST_F(MorvathSlot1, TheHoldingStreamShootsAtItsLevelsInterval) {
    struct Case {
        std::int16_t skill;
        bool air;
        std::uint8_t level;
        int wantInterval;
        float wantFlight;
    };
    // Flight follows the level, for example 50 + 10 x 2 = 70 at level 2. The interval stops
    // shrinking at 3, which levels 3 and 4 share.
    const Case cases[] = {
        {530, false, 0, 5, 50.0f}, {531, false, 2, 4, 70.0f}, {530, false, 3, 3, 80.0f},
        {532, true, 0, 5, 50.0f},  {533, true, 4, 3, 90.0f},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(11, c.level);
        std::vector<int> shotTicks;
        int releaseTick = -1;
        const std::int16_t spirit = fighter->spirit;
        const std::vector<TracedFrame>& trace = TraceSkill(c.skill, c.air);
        for (std::size_t tick = 0; tick < trace.size(); ++tick) {
            // Only the first tick showing frame 5 is kept, since a frame can last several ticks.
            // Ticks are positions in the trace, so the intervals below are counted in ticks and
            // not in frame numbers.
            if (releaseTick < 0 && trace[tick].frame == 5) releaseTick = static_cast<int>(tick);
            for (const TracedObject& object : trace[tick].created) {
                if (object.action != kObjectHolding) continue;
                shotTicks.push_back(static_cast<int>(tick));
                EXPECT_FLOAT_EQ(object.params[3], c.wantFlight) << c.skill;
                EXPECT_LE(trace[tick].frame, 12) << c.skill;
            }
        }
        SCOPED_TRACE(c.skill);
        // Stops here with fewer than two shots: front() needs at least one, and the interval loop
        // would check nothing with only one.
        ASSERT_GE(shotTicks.size(), 2u);
        EXPECT_EQ(shotTicks.front(), releaseTick + 1);
        for (std::size_t i = 1; i < shotTicks.size(); ++i) {
            EXPECT_EQ(shotTicks[i] - shotTicks[i - 1], c.wantInterval);
        }
        EXPECT_EQ(spirit - fighter->spirit, 200);
    }
}

// How an orb ends: its children by cause, kind and level.
TEST_F(MorvathSlot1, AnOrbBurstsByWhatEndsIt) {
    enum class Cause { kTimeOut, kShotDown, kOwnerDown };
    struct Case {
        const char* name;
        float part;
        std::uint8_t level;
        Cause cause;
        int wantSparks;
        int wantShots;      // part 5
        int wantFastShots;  // part 6
    };
    // Only a time-out brings shots, and only from level 2. The last two rows use levels that would
    // give shots on a time-out, so their zeros show that an early end leaves just the sparks.
    const Case cases[] = {
        {"timed out, level 1", 0, 1, Cause::kTimeOut, 12, 0, 0},
        {"timed out, level 2", 0, 2, Cause::kTimeOut, 12, 6, 0},
        {"level 4 kind timed out", 3, 4, Cause::kTimeOut, 12, 0, 8},
        {"shot down", 0, 2, Cause::kShotDown, 12, 0, 0},
        {"owner knocked down", 3, 4, Cause::kOwnerDown, 12, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(6, c.level);
        MorvathObject* orb = Make(kObjectOrb, {0.0f, 5.0f, c.part});
        // The owner's action changes after the orb exists, so the orb has to notice it in its own
        // update.
        if (c.cause == Cause::kOwnerDown) fighter->SetAction(96);
        if (c.cause == Cause::kShotDown) orb->hp = -1;
        int frames = 0;
        // Ends when the orb dies or changes part, as either can mark its end. The limit of 400
        // keeps an orb that never ends from hanging the test.
        while (orb->alive && orb->part == c.part && frames < 400) {
            orb->UpdateUnlessFrozen();
            ++frames;
        }
        SCOPED_TRACE(c.name);
        if (c.cause == Cause::kTimeOut) {
            EXPECT_GT(frames, 180);
        } else {
            EXPECT_EQ(frames, 1);
        }
        EXPECT_EQ(CountParts(kObjectOrb, 2), c.wantSparks);
        EXPECT_EQ(CountParts(kObjectOrb, 5), c.wantShots);
        EXPECT_EQ(CountParts(kObjectOrb, 6), c.wantFastShots);
        // A shot-down orb lives on as its pop flash; the others end at once.
        EXPECT_EQ(orb->alive != 0, c.cause == Cause::kShotDown);
    }
}

TEST_F(MorvathSlot1, TheTenthStuckShotCallsTheBigHoldingShot) {
    std::vector<MorvathObject*> shots;
    for (int i = 0; i < 10; ++i) {
        shots.push_back(Make(kObjectHolding, {0.0f, 12.0f, 0.0f, 50.0f}));
        // A hit result of 7 makes the next update stick the shot, which moves it to part 1 and
        // adds one to the shared count.
        shots.back()->hitResult = 7;
        shots.back()->UpdateUnlessFrozen();
        EXPECT_EQ(shots.back()->part, 1) << "stuck";
        EXPECT_EQ(fighter->object817Count, i + 1);
        // i is 9 for the tenth shot, so the big shot must appear in that same update and not
        // before.
        EXPECT_EQ(CountParts(kObjectHolding, 3), i == 9 ? 1 : 0) << i;
    }
    // Every stuck shot now bursts; the big shot that caught nothing ends and clears the count.
    for (MorvathObject* shot : shots) shot->UpdateUnlessFrozen();
    for (MorvathObject* shot : shots) EXPECT_EQ(shot->counters[0], 1);
    // Relies on the big shot being the last of the 817 objects in the list.
    auto* big = static_cast<MorvathObject*>(Objects(*fighter, kObjectHolding).back());
    for (int i = 0; i < 3; ++i) big->UpdateUnlessFrozen();
    EXPECT_EQ(big->counters[0], 2) << "ends without holding";
    EXPECT_EQ(fighter->object817Count, 0);
}

TEST_F(MorvathSlot1, TheBigHoldingShotHoldsAtMost150FramesThenDropsTheOpponent) {
    struct Case {
        const char* name;
        std::int16_t opponentHp;
        int wantFrames;
        std::uint16_t wantHitStun;
        std::int16_t wantLimit;
    };
    const Case cases[] = {
        {"held to the end", 5000, 151, 600, 100},
        {"knocked out", 0, 1, 20, 0},
    };
    for (const Case& c : cases) {
        Reset();
        // Starts from a full count, so the zero checked at the end proves that the drop cleared
        // it.
        fighter->object817Count = 10;
        MorvathObject* big = Make(kObjectHolding, {0.0f, 0.0f, 3.0f});
        big->hitResult = 1;
        big->UpdateUnlessFrozen();
        // Set after the update that catches the opponent, so the knocked-out case tests a hold
        // already under way.
        opponent->hp = c.opponentHp;
        int frames = 0;
        // The catching update is not counted. A full hold therefore takes 151 updates, 150 of
        // holding and one that drops the opponent, while a knocked-out opponent is dropped on the
        // first.
        while (big->counters[0] == 1 && frames < 300) {
            big->UpdateUnlessFrozen();
            ++frames;
        }
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frames, c.wantFrames);
        EXPECT_EQ(opponent->action, 71);
        EXPECT_EQ(opponent->hitStun, c.wantHitStun);
        EXPECT_EQ(opponent->limit, c.wantLimit);
        EXPECT_FLOAT_EQ(opponent->y, big->y - 100.0f);
        EXPECT_EQ(fighter->object817Count, 0);
    }
}

}  // namespace morvath_slot1_test_local
}  // namespace
