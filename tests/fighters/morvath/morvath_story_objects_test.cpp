// Morvath's story objects: the orb ring's emitters and their shots by difficulty, the core's
// end, the turret's shots ending in one spark each, and the motes.
#include <cmath>
#include <map>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_objects_test_local {

using namespace morvath;

class MorvathStoryObjects : public MorvathFixture {
  protected:
    MorvathObject& Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        const std::vector<float> p(params);
        fighter->CreateObject(id, x, y, 1, kLayerFront, p.data(), static_cast<int>(p.size()));
        return static_cast<MorvathObject&>(*Objects(*fighter, id).back());
    }
    // The fighter holding the orb ring's gathering (part 1) for as long as a test runs.
    void Gathering() {
        fighter->SetActionAtPart(kStoryOrbRing, 1);
        fighter->actionCounters[0] = 10000;
    }
    // The objects of kind `part` that `id` made, by the frame (1 = the first) that made them.
    std::vector<std::pair<int, TracedObject>> Made(std::int16_t id, float part) const {
        std::vector<std::pair<int, TracedObject>> made;
        const auto& trace = Trace(0);
        for (std::size_t i = 0; i < trace.size(); ++i) {
            for (const TracedObject& o : trace[i].created) {
                if (o.action == id && o.params.size() > 2 && o.params[2] == part) {
                    made.emplace_back(static_cast<int>(i) + 1, o);
                }
            }
        }
        return made;
    }
};

// Each emitter fires its first shot on its first frame. At difficulty 0 that is its only
// shot, and it fades at once; at 3 each shot lives 210 frames and the next follows at the
// next multiple of a new interval of 40 to 64 frames: the second one 40 to 64 frames on.
TEST_F(MorvathStoryObjects, TheEmittersShotsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        float life;
        int minGap;
        int maxGap;
    };
    for (const Case& c : {Case{0, 0.0f, 0, 0}, Case{3, 210.0f, 40, 64}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        Gathering();
        StartTrace();
        Make(kObjectStoryOrbs, 500.0f, 100.0f, {0.0f, 0.0f, 3.0f, 4.0f});
        Run(300);
        const auto shots = Made(kObjectStoryOrbs, 2.0f);
        // An emitter at ring angle a fires at a + 70 to a + 109: its shots share a band.
        std::map<float, std::vector<int>> byHeading;
        int first = 0;
        for (const auto& [frame, shot] : shots) {
            EXPECT_FLOAT_EQ(shot.params[3], c.life);
            if (frame == 1) ++first;
            byHeading[std::floor((shot.params[0] - 70.0f) / 90.0f)].push_back(frame);
        }
        EXPECT_EQ(first, 4) << "every emitter fires on its first frame";
        if (c.difficulty == 0) {
            EXPECT_EQ(shots.size(), 4u);
            continue;
        }
        ASSERT_EQ(byHeading.size(), 4u);
        for (const auto& [band, frames] : byHeading) {
            ASSERT_GE(frames.size(), 2u);
            EXPECT_GE(frames[1] - frames[0], c.minGap);
            EXPECT_LE(frames[1] - frames[0], c.maxGap);
        }
        EXPECT_GT(shots.size(), 8u);
    }
}

// A shot with no life left fades from its first frame on; one with life flies on.
TEST_F(MorvathStoryObjects, AShotFadesOnceItsLifeIsOver) {
    MorvathObject& brief = Make(kObjectStoryOrbs, 500.0f, 300.0f, {0.0f, 2.0f, 2.0f, 0.0f});
    MorvathObject& lasting = Make(kObjectStoryOrbs, 500.0f, 300.0f, {0.0f, 2.0f, 2.0f, 60.0f});
    RunFrame();
    EXPECT_EQ(brief.counters[0], 1);
    EXPECT_EQ(brief.hitsLeft, 0);
    EXPECT_EQ(lasting.counters[0], 0);
    EXPECT_EQ(lasting.hitsLeft, 1);
}

// A core without emitters makes none; a core ends when the fighter leaves 710 or is hit,
// and its emitters then only fade, striking nothing.
TEST_F(MorvathStoryObjects, TheCoreEndsWithTheGathering) {
    Gathering();
    Make(kObjectStoryOrbs, 500.0f, 100.0f, {0.0f, 0.0f, 3.0f, 0.0f});
    EXPECT_EQ(Objects(*fighter, kObjectStoryOrbs).size(), 1u) << "no emitters";
    for (const std::int16_t leave : {kStand, std::int16_t{50}}) {
        SCOPED_TRACE(leave);
        Reset();
        Gathering();
        Make(kObjectStoryOrbs, 500.0f, 100.0f, {0.0f, 0.0f, 3.0f, 3.0f});
        Run(5);
        fighter->SetAction(leave);
        Run(2);
        for (CharacterObject* o : Objects(*fighter, kObjectStoryOrbs)) {
            const auto& piece = static_cast<MorvathObject&>(*o);
            EXPECT_NE(piece.part, 3) << "the core is gone";
            if (piece.part == 0) {
                EXPECT_EQ(piece.hitsLeft, 0);
            }
        }
        Run(60);
        for (CharacterObject* o : Objects(*fighter, kObjectStoryOrbs)) {
            EXPECT_NE(static_cast<MorvathObject&>(*o).part, 0) << "the emitters faded away";
        }
    }
}

// The thrown core stops and ends at difficulty 0; at 3 it flies back until far off, past
// whichever edge it comes to: thrown backwards at an opponent behind the fighter, it comes
// about and leaves on the side it faces (it used to live on there with its emitters).
TEST_F(MorvathStoryObjects, TheThrownCoreByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        float fighterX, opponentX;  // the fighter faces right
        bool fliesOn;
    };
    for (const Case& c : {Case{0, 480.0f, 800.0f, false}, Case{3, 480.0f, 800.0f, true},
                          Case{3, 800.0f, 480.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.fighterX << " " << c.opponentX);
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->x = c.fighterX;
        opponent->x = c.opponentX;
        fighter->SetAction(kStoryOrbRing);
        const int thrown = RunUntil(
            [&] {
                for (CharacterObject* o : Objects(*fighter, kObjectStoryOrbs)) {
                    const auto& core = static_cast<MorvathObject&>(*o);
                    if (core.part == 3 && core.counters[0] == 1) return true;
                }
                return false;
            },
            600);
        ASSERT_GT(thrown, 0);
        const auto alive = [&] {
            for (CharacterObject* o : Objects(*fighter, kObjectStoryOrbs)) {
                if (static_cast<MorvathObject&>(*o).part == 3) return true;
            }
            return false;
        };
        // It slows by 0.05 a frame from 10: 200 frames to stand still.
        Run(195);
        EXPECT_TRUE(alive());
        Run(10);
        EXPECT_EQ(alive(), c.fliesOn);
        Run(600);
        EXPECT_FALSE(alive());
        Run(60);
        EXPECT_TRUE(Objects(*fighter, kObjectStoryOrbs).empty()) << "the emitters faded with it";
    }
}

// A turret's shot ends in one spark at the floor, and at once when the fighter is hit.
TEST_F(MorvathStoryObjects, ATurretsShotEndsInOneSpark) {
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit);
        Reset();
        Make(kObjectStoryTurret, 300.0f, hit ? 400.0f : 60.0f, {hit ? 0.0f : 90.0f, 25.0f, 1.0f});
        if (hit) fighter->SetAction(50);
        StartTrace();
        Run(hit ? 1 : 5);
        for (CharacterObject* o : Objects(*fighter, kObjectStoryTurret)) {
            EXPECT_EQ(static_cast<MorvathObject&>(*o).part, 2) << "only the spark is left";
        }
        EXPECT_EQ(Made(kObjectStoryTurret, 2.0f).size(), 1u);
    }
}

// A mote is drawn in toward the hand, shows once and fades away.
TEST_F(MorvathStoryObjects, AMoteIsDrawnInAndFades) {
    MorvathObject& mote = Make(kObjectStoryMote, 900.0f, 300.0f, {30.0f, 400.0f, 0.0f});
    Run(10);
    EXPECT_LT(mote.params[1], 400.0f * 0.6f);
    EXPECT_EQ(mote.counters[1], 1) << "shown once";
    EXPECT_EQ(mote.counters[0], 2);
    Run(60);
    EXPECT_TRUE(Objects(*fighter, kObjectStoryMote).empty());
}

}  // namespace morvath_story_objects_test_local
}  // namespace
