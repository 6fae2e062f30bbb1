// What Orvane's spell cards release and how many: the first object of each spell (where,
// which way, with which parameters), the rains' counts, the lines' first shot on the
// opponent and their spread, the four axis shots, and the objects' edges (the border
// runner's five turns, the bounces, the trains' timing, the eyes held during the freeze).
#include <algorithm>

#include "effects/battle_camera.h"
#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_spells_test_local {

class OrvaneSpells : public OrvaneFixture {
  protected:
    OrvaneSpells() {
        BattleCamera& camera = GetBattleCamera();
        camera.viewLeft = 0.0f;
        camera.viewRight = 1280.0f;
        camera.viewTop = 480.0f;
    }
    // The objects `id` the spell's own action made while it ran (at most `frames`).
    std::vector<TracedObject> RunSpell(std::int16_t spell, std::int16_t id, int frames = 400) {
        if (spell >= 650) fighter->y = 300.0f;
        fighter->SetAction(spell);
        StartTrace();
        for (int i = 0; i < frames && fighter->action == spell; ++i) RunFrame();
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                // Only the spell's own objects (part 0), not their set-up's children.
                if (o.byAction && o.action == id && o.params[2] == 0.0f) made.push_back(o);
            }
        }
        return made;
    }
};

TEST_F(OrvaneSpells, EachSpellReleasesItsObjectWhereItsTextSays) {
    struct Case {
        std::int16_t spell;
        std::int16_t object;
        float x;  // fighter at 480 facing right
        float y;
        std::int8_t facing;
        std::int8_t layer;
        std::vector<float> params;
    };
    const Case cases[] = {
        {600, 850, 630.0f, 145.0f, 1, 1, {0, 0, 0}},  {601, 851, 555.0f, 135.0f, 1, 1, {0, 0, 0}},
        {602, 852, 480.0f, 0.0f, 1, 1, {0, 14, 0}},   {603, 853, 630.0f, 145.0f, 1, 1, {0, 0, 0}},
        {604, 854, 555.0f, 135.0f, 1, 1, {0, 0, 0}},  {605, 855, 580.0f, 115.0f, 1, 1, {0, 20, 0}},
        {615, 865, 330.0f, 200.0f, 1, -2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Reset();
        const auto made = RunSpell(c.spell, c.object);
        SCOPED_TRACE(c.spell);
        ASSERT_FALSE(made.empty());
        const TracedObject& first = made.front();
        EXPECT_FLOAT_EQ(first.x, c.x);
        EXPECT_FLOAT_EQ(first.y, c.y);
        EXPECT_EQ(first.facing, c.facing);
        EXPECT_EQ(first.layer, c.layer);
        for (std::size_t i = 0; i < c.params.size(); ++i)
            EXPECT_FLOAT_EQ(first.params[i], c.params[i]);
    }
}

// With the stick held back at 0:4, 602 sends its runner backward from its part 1.
TEST_F(OrvaneSpells, TheRunnerGoesBackWithTheStickBack) {
    fighter->stickX = -1;
    const auto made = RunSpell(602, 852);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().facing, -1);
}

// 605's four shots leave in the four axis directions whatever way Orvane faces.
TEST_F(OrvaneSpells, TheCrossShotsLeaveAlongTheAxesFacingEitherWay) {
    for (const std::int8_t facing : {1, -1}) {
        Reset();
        fighter->facing = facing;
        const auto made = RunSpell(605, 855);
        ASSERT_EQ(made.size(), 4u);
        std::vector<float> headings;
        for (const TracedObject& o : made) {
            EXPECT_EQ(o.facing, 1);
            EXPECT_FLOAT_EQ(o.x, 480.0f + 100.0f * facing);
            headings.push_back(o.params[0]);
        }
        std::sort(headings.begin(), headings.end());
        EXPECT_EQ(headings, (std::vector<float>{-90, 0, 90, 180}));
    }
}

// The rains: thirty piece gaps, twelve eye gaps, each with its index; four line gaps.
TEST_F(OrvaneSpells, TheRainsDropTheirCounts) {
    struct Case {
        std::int16_t spell;
        std::int16_t object;
        std::size_t count;
    };
    const Case cases[] = {{606, 856, 30}, {656, 856, 30}, {608, 858, 12},
                          {658, 858, 12}, {607, 857, 4},  {657, 857, 4}};
    for (const Case& c : cases) {
        Reset();
        Seed(7);
        const auto made = RunSpell(c.spell, c.object);
        ASSERT_EQ(made.size(), c.count) << c.spell;
        if (c.object == 857) continue;
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_FLOAT_EQ(made[i].params[1], static_cast<float>(i)) << c.spell;
        }
    }
}

// The first line gap is on the opponent; 607 scatters the others about it, 657 only on the
// side of growing x.
TEST_F(OrvaneSpells, TheLineGapsStartOnTheOpponentAndSpreadBySide) {
    for (const std::int16_t spell : {607, 657}) {
        bool left = false;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Reset();
            Seed(seed);
            const auto made = RunSpell(spell, 857);
            ASSERT_EQ(made.size(), 4u);
            EXPECT_FLOAT_EQ(made[0].x, opponent->x);
            EXPECT_FLOAT_EQ(made[0].y, opponent->y + 100.0f);
            for (std::size_t i = 1; i < made.size(); ++i) {
                EXPECT_GE(made[i].x, 80.0f);
                EXPECT_LE(made[i].x, 1200.0f);
                left = left || made[i].x < opponent->x;
            }
        }
        EXPECT_EQ(left, spell == 607) << spell;
    }
}

class OrvaneSpellObjects : public OrvaneSpells {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::vector<float> params,
                          std::int8_t facing = 1) {
        return fighter->CreateObject(id, x, y, facing, 1, params.data(),
                                     static_cast<int>(params.size()));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) fighter->objects->UpdateAll();
    }
};

// 852 turns five times round the view, re-armed at each turn, and then fades.
TEST_F(OrvaneSpellObjects, TheBorderRunnerTurnsFiveTimesThenFades) {
    CharacterObject* runner = Make(852, 600.0f, 0.0f, {0, 14, 0});
    int turns = 0;
    float heading = runner->params[0];
    for (int i = 0; i < 600 && runner->part == 0; ++i) {
        runner->hitsLeft = 0;
        Step();
        if (runner->params[0] != heading) {
            ++turns;
            heading = runner->params[0];
            EXPECT_EQ(runner->hitsLeft, 1) << "re-armed";
        }
    }
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(runner->part, 2);
}

// 854 bounces for 180 frames; every floor bounce re-arms it.
TEST_F(OrvaneSpellObjects, TheBouncingOrbBouncesForOneHundredEightyFrames) {
    CharacterObject* orb = Make(854, 600.0f, 100.0f, {0, 0, 0});
    orb->GotoPart(1);
    orb->vx = 8.0f;
    orb->vy = 20.0f;
    orb->gravity = 0.75f;
    int bouncing = 0;
    for (int i = 0; i < 400 && (orb->part == 1 || orb->part == 2); ++i) {
        const bool falling = orb->vy < 0.0f;
        orb->hitsLeft = 0;
        Step();
        ++bouncing;
        if (falling && orb->vy > 0.0f) {
            EXPECT_EQ(orb->hitsLeft, 1) << "re-armed at the floor";
        }
    }
    EXPECT_GE(bouncing, 180);
    EXPECT_LE(bouncing, 362) << "part 1 and part 2, 180 frames each";
}

// The first train comes 4 frames after the gap opens, then one every 36 frames, four in all.
TEST_F(OrvaneSpellObjects, TheTrainsComeEveryThirtySixFrames) {
    fighter->SetAction(615);
    fighter->SetFrame(6);
    Make(865, 330.0f, 200.0f, {0, 0, 0});
    std::vector<int> trains;
    for (int i = 1; i <= 130; ++i) {
        const std::size_t before = Objects(*fighter, 865).size();
        Step();
        if (Objects(*fighter, 865).size() > before) trains.push_back(i);
    }
    ASSERT_EQ(trains.size(), 4u);
    for (std::size_t i = 1; i < trains.size(); ++i) EXPECT_EQ(trains[i] - trains[i - 1], 36);
}

// An eye of 858 never fires while its owner holds the opponent frozen.
TEST_F(OrvaneSpellObjects, TheEyeHoldsItsShotDuringTheOwnersFreeze) {
    for (const bool frozen : {true, false}) {
        Reset();
        opponent->SetAction(50);
        Make(858, 600.0f, 200.0f, {0, 0, 0});
        fighter->freezeTimer = frozen ? 100 : 0;
        bool fired = false;
        for (int i = 0; i < 60 && !fired; ++i) {
            Step();
            for (CharacterObject* o : Objects(*fighter, 858)) fired = fired || o->part == 5;
        }
        EXPECT_EQ(fired, !frozen);
    }
}

}  // namespace orvane_spells_test_local
}  // namespace
