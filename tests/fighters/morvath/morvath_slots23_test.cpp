// Morvath's skills 545-568 and their objects: the charge 821 released or called off, the
// volleys of the rising strike's beams 822 by level, the strikers 825 fired while the button
// is held and their homing, the discs 826 aimed at the opponent.
#include <vector>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_slots23_test_local {

using namespace morvath;

class MorvathSlots23 : public MorvathFixture {
  protected:
    // The skill from standing (or the air), `button` held for `heldFrames` and `extra` from
    // frame `extraFrom` on, traced until it ends (at most 240 frames).
    const std::vector<TracedFrame>& Play(std::int16_t skill, int button, int heldFrames,
                                         int extra = -1, int extraFrom = 0, bool air = false) {
        if (air) fighter->y = 300.0f;
        StartTrace();
        fighter->SetAction(skill);
        for (int frame = 0; frame < 240 && fighter->action == skill; ++frame) {
            fighter->heldCounts[button] = frame < heldFrames ? frame + 2 : 0;
            if (extra >= 0) fighter->heldCounts[extra] = frame >= extraFrom ? 1 : 0;
            RunFrame();
        }
        return Trace(0);
    }
    // The objects `id` in part `part` created during the trace, with the tick of each.
    static std::vector<std::pair<int, TracedObject>> Made(const std::vector<TracedFrame>& trace,
                                                          std::int16_t id, std::int16_t part) {
        std::vector<std::pair<int, TracedObject>> made;
        for (std::size_t tick = 0; tick < trace.size(); ++tick) {
            for (const TracedObject& o : trace[tick].created) {
                if (o.action == id && o.part == part) made.emplace_back(static_cast<int>(tick), o);
            }
        }
        return made;
    }
};

// Letting go releases the blast ahead; the other buttons call the charge off with a flash.
TEST_F(MorvathSlots23, TheChargeBlastsWhenLetGoAndFizzlesWhenCalledOff) {
    struct Case {
        const char* name;
        std::int16_t skill;
        int button;
        int heldFrames;
        int otherButton;  // pressed from frame 30, -1 none
        bool air;
        std::size_t wantBlasts;
    };
    const Case cases[] = {
        {"545 let go", 545, kMorvathButtonB, 40, -1, false, 1},
        {"546 held past 120 frames", 546, kMorvathButtonC, 240, -1, false, 1},
        {"545 called off with A", 545, kMorvathButtonB, 240, kMorvathButtonA, false, 0},
        {"546 called off with B", 546, kMorvathButtonC, 240, kMorvathButtonB, false, 0},
        {"547 let go", 547, kMorvathButtonB, 30, -1, true, 1},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        const auto& trace = Play(c.skill, c.button, c.heldFrames, c.otherButton, 30, c.air);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Made(trace, kObjectCharge, 0).size(), 1u) << "the orb";
        EXPECT_EQ(Made(trace, kObjectCharge, 3).size(), c.wantBlasts);
        if (c.wantBlasts == 0) {
            EXPECT_EQ(Made(trace, kObjectCharge, 4).size(), 1u) << "the flash";
        }
    }
}

// From level 2 every frame of the called-off part plays for at most 3 frames, 2 at level 4.
TEST_F(MorvathSlots23, HigherLevelsShortenTheCalledOffPart) {
    struct Case {
        std::uint8_t level;
        int wantFrames;
    };
    for (const Case& c : {Case{1, 20}, Case{2, 15}, Case{4, 10}}) {
        Reset();
        SetLevel(7, c.level);
        const auto& trace = Play(545, kMorvathButtonB, 240, kMorvathButtonA, 30);
        int calledOff = 0;
        for (const TracedFrame& frame : trace) calledOff += frame.part == 3;
        EXPECT_EQ(calledOff, c.wantFrames) << "level " << int{c.level};
    }
}

// Volleys of two beams at part 1's ticks 25, 28 (level 3) and 31 (level 4), after the beam
// at the hand.
TEST_F(MorvathSlots23, TheRisingStrikeVolleysMoreBeamsByLevel) {
    struct Case {
        std::int16_t skill;
        std::uint8_t level;
        std::vector<float> wantAngles;
        int wantTwins;  // one for each beam of a pair (parts 3 and 4)
    };
    const Case cases[] = {
        {550, 2, {90, 90}, 1},
        {550, 3, {90, 90, 110, 70}, 3},
        {551, 4, {0, 0, 10, -10, 25, -25}, 5},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(12, c.level);
        const auto& trace = Play(c.skill, kMorvathButtonB, 0);
        std::vector<float> angles;
        int handBeams = 0;
        int twins = 0;
        for (const TracedFrame& frame : trace) {
            for (const TracedObject& o : frame.created) {
                if (o.action != kObjectBeam) continue;
                if (o.part == 0) {
                    ++handBeams;
                } else if (o.params[3] == 0.0f) {
                    ++twins;
                } else {
                    angles.push_back(o.params[0]);
                }
            }
        }
        EXPECT_EQ(handBeams, 1) << c.skill;
        EXPECT_EQ(twins, c.wantTwins) << c.skill;
        EXPECT_EQ(angles, c.wantAngles) << c.skill << " level " << int{c.level};
    }
}

// The strikers: one volley every 7 to 4 frames, up to volley M by level; a released button
// stops 560 at volley 2.
TEST_F(MorvathSlots23, StrikerVolleysFollowLevelAndButton) {
    struct Case {
        std::int16_t skill;
        std::uint8_t level;
        int heldFrames;
        std::size_t wantStrikers;
        int wantInterval;
    };
    const Case cases[] = {
        {560, 0, 0, 5, 7},                          // volleys 0-2: 1 + 2 + 2
        {560, 4, 240, 11, 4},                       // volleys 0-5
        {560, 4, 0, 5, 4},    {561, 0, 240, 6, 7},  // 3 volleys of two
        {561, 4, 240, 12, 7}, {561, 4, 0, 6, 7},    // let go, the skill moves on before volley 3
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(3, c.level);
        const auto& trace =
            Play(c.skill, c.skill == 560 ? kMorvathButtonB : kMorvathButtonC, c.heldFrames);
        const auto strikers = Made(trace, kObjectStriker, 0);
        SCOPED_TRACE(::testing::Message() << c.skill << " level " << int{c.level});
        EXPECT_EQ(strikers.size(), c.wantStrikers);
        std::vector<int> ticks;
        for (const auto& [tick, o] : strikers) {
            if (ticks.empty() || ticks.back() != tick) ticks.push_back(tick);
        }
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i] - ticks[i - 1], c.wantInterval);
        }
    }
}

// One striker strikes at level 1 or more: every other flying striker turns to home in.
TEST_F(MorvathSlots23, AStrikeTurnsTheOtherStrikersFromLevelOne) {
    for (std::uint8_t level : {0, 1}) {
        Reset();
        SetLevel(3, level);
        const float params[3] = {0.0f, 40.0f, 3.0f};
        CharacterObject* first =
            fighter->CreateObject(kObjectStriker, 300.0f, 200.0f, 1, kLayerFront, params, 3);
        CharacterObject* second =
            fighter->CreateObject(kObjectStriker, 300.0f, 400.0f, 1, kLayerFront, params, 3);
        first->hitResult = 1;
        RunFrame();
        RunFrame();
        EXPECT_EQ(second->part, level >= 1 ? 5 : 3) << "level " << int{level};
        EXPECT_EQ(first->part, 3);
    }
}

// The discs aim at the opponent within 45 degrees (566: two, 45 either side) and hit 3, 4
// or 5 times by level.
TEST_F(MorvathSlots23, TheDiscsAimAtTheOpponentWithinFortyFiveDegrees) {
    struct Case {
        const char* name;
        std::int16_t skill;
        float fighterY;
        float opponentAhead;
        float opponentY;
        std::vector<float> wantAngles;
        std::uint8_t level;
        std::int8_t wantHits;
    };
    const Case cases[] = {
        {"level", 565, 0.0f, 300.0f, 0.0f, {0.0f}, 0, 3},
        {"straight above", 565, 0.0f, 0.0f, 400.0f, {-45.0f}, 4, 5},
        {"566 straight above", 566, 0.0f, 0.0f, 400.0f, {0.0f, -90.0f}, 2, 4},
        {"straight below", 567, 400.0f, 0.0f, 0.0f, {45.0f}, 1, 3},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(8, c.level);
        opponent->x = fighter->x + c.opponentAhead;
        opponent->y = c.opponentY;
        fighter->y = c.fighterY;
        fighter->SetAction(c.skill);
        StartTrace();
        RunWhileAction(c.skill, 100);
        SCOPED_TRACE(c.name);
        std::vector<float> angles;
        for (const auto& [tick, o] : Made(Trace(0), kObjectDisc, 0)) angles.push_back(o.params[0]);
        EXPECT_EQ(angles, c.wantAngles);
        for (CharacterObject* disc : Objects(*fighter, kObjectDisc)) {
            if (disc->part == 0) {
                EXPECT_EQ(disc->hitsLeft, c.wantHits);
            }
        }
    }
}

// The rain: six to eight emitters by level, one every third tick; let go before tick 24 of
// part 1 the skill moves on to part 2 and its emitters fire, each after the tick it was set
// on; held, it waits 16 frames in part 4 and its emitters wait for the button.
TEST_F(MorvathSlots23, TheRainSetsItsEmittersByLevelAndFiresThemWhenLetGo) {
    struct Case {
        const char* name;
        std::int16_t skill;
        std::uint8_t level;
        int heldFrames;
        std::size_t wantEmitters;
        std::int16_t wantPartAfterRun;
        int wantHeldPartFrames;
        bool wantFired;  // once the skill has ended
    };
    const Case cases[] = {
        {"570 let go at once", 570, 0, 0, 6, 2, 0, true},
        {"571 level 2", 571, 2, 0, 7, 2, 0, true},
        // Part 4 shows on the frame it is entered and through its 16 ticks.
        {"570 held, level 4", 570, 4, 240, 8, 4, 17, false},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(13, c.level);
        const auto& trace =
            Play(c.skill, c.skill == 570 ? kMorvathButtonB : kMorvathButtonC, c.heldFrames);
        SCOPED_TRACE(c.name);
        const auto emitters = Made(trace, kObjectRain, c.skill == 570 ? 0 : 1);
        EXPECT_EQ(emitters.size(), c.wantEmitters);
        for (std::size_t i = 1; i < emitters.size(); ++i) {
            EXPECT_EQ(emitters[i].first - emitters[i - 1].first, 3);
            EXPECT_FLOAT_EQ(emitters[i].second.params[3] - emitters[i - 1].second.params[3], 3.0f);
        }
        int heldPartFrames = 0;
        std::int16_t partAfterRun = -1;
        for (std::size_t i = 1; i < trace.size(); ++i) {
            if (trace[i - 1].part == 1 && trace[i].part != 1) partAfterRun = trace[i].part;
            heldPartFrames += trace[i].part == 4;
        }
        EXPECT_EQ(partAfterRun, c.wantPartAfterRun);
        EXPECT_EQ(heldPartFrames, c.wantHeldPartFrames);
        // The button stays held after a held skill: its emitters still wait.
        for (int i = 0; i < 40; ++i) RunFrame();
        int fired = 0;
        int waiting = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectRain)) {
            fired += o->part == 2 || o->part == 3;
            waiting += o->part <= 1;
        }
        EXPECT_EQ(fired > 0, c.wantFired);
        EXPECT_EQ(waiting > 0, !c.wantFired);
    }
}

// An emitter the skill leaves before fire is ordered falls; a shot that reaches the floor
// lies there.
TEST_F(MorvathSlots23, AnUnfiredEmitterFallsAndAShotLiesOnTheFloor) {
    const float emitter[4] = {40.0f, 40.0f, 0.0f, 0.0f};
    CharacterObject* dropped =
        fighter->CreateObject(kObjectRain, 500.0f, 300.0f, 1, kLayerFront, emitter, 4);
    const float shot[4] = {90.0f, 40.0f, 2.0f, 0.0f};
    CharacterObject* landing =
        fighter->CreateObject(kObjectRain, 500.0f, 30.0f, 1, kLayerFront, shot, 4);
    RunFrame();
    EXPECT_EQ(dropped->part, 5);
    RunFrame();
    EXPECT_EQ(landing->part, 3);
}

}  // namespace morvath_slots23_test_local
}  // namespace
