// Qolbey's B and C attacks: the fans tapped and held, the large shot plain and charged, the
// bomb's charge, the beam at the hand; each pays its spirit once and counts as contact.
#include <utility>

#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_shots_test_local {

using namespace qolbey;

// Checks what Qolbey's B and C attacks send out, and how long the button is held decides it. Fire
// plays one attack from a reset to its end and returns copies of the objects the attack itself
// made, and Only narrows them to one object id, so most tests read the parameters at the moment of
// creation. Fire leaves the fighter as the attack ended, so its spirit can still be read. The
// wind-up and beam tests step the frames themselves, because they look at states that pass during
// the attack.
constexpr InputWord kB = 0x20;
constexpr InputWord kC = 0x40;

class QolbeyShots : public QolbeyFixture {
  protected:
    // Runs the attack `id` with its button held for `held` frames; the objects its own
    // frames made, in order.
    std::vector<TracedObject> Fire(std::int16_t id, InputWord button, int held, bool air) {
        // The reset comes first, since the script and the height set below belong to this attack
        // alone.
        Reset();
        Script(0, 0, button);
        Script(0, held, 0);
        if (air) fighter->y = 300.0f;
        fighter->SetAction(id);
        StartTrace();
        // Ends as soon as the fighter leaves the attack, so objects made by a following action are
        // not collected.
        for (int i = 0; i < 120 && fighter->action == id; ++i) RunFrame();
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // Leaves out what other objects made, such as the pieces of a burst.
                if (object.byAction) made.push_back(object);
            }
        }
        return made;
    }
    // Keeps the order of creation, which the tests rely on when they compare one shot with the
    // next.
    static std::vector<TracedObject> Only(const std::vector<TracedObject>& all, std::int16_t id) {
        std::vector<TracedObject> some;
        for (const TracedObject& object : all) {
            if (object.action == id) some.push_back(object);
        }
        return some;
    }
};

TEST_F(QolbeyShots, FansFireThreeSlowShotsTappedAndFiveFastHomingOnesHeld) {
    struct Case {
        std::int16_t action;
        bool air;
        int held;
        std::size_t shots;
        float speed;
        float homing;
        float spread;
    };
    const Case cases[] = {
        {400, false, 1, 3, 7.0f, 0.0f, -10.0f}, {400, false, 60, 5, 10.0f, 0.5f, -10.0f},
        {401, false, 1, 3, 7.0f, 0.0f, -10.0f}, {404, true, 1, 3, 7.0f, 0.0f, -10.0f},
        {406, true, 60, 5, 10.0f, 0.5f, 10.0f},
    };
    for (const Case& c : cases) {
        // Written out because Fire resets the fighter before the attack; the fan must leave 800 or
        // less.
        const std::int32_t spirit = 1000;
        const auto shots = Only(Fire(c.action, kB, c.held, c.air), kObjectShot);
        ASSERT_EQ(shots.size(), c.shots) << c.action << " held " << c.held;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            ASSERT_EQ(shots[i].params.size(), 4u);
            EXPECT_FLOAT_EQ(shots[i].params[1], c.speed) << c.action;
            EXPECT_FLOAT_EQ(shots[i].params[3], c.homing) << c.action;
            // Angles are measured from the first shot, so the fan's own aim does not matter: at a
            // spread of -10 the third shot lies at -20. The air fan 406 opens the other way.
            EXPECT_FLOAT_EQ(shots[i].params[0] - shots[0].params[0],
                            c.spread * static_cast<float>(i))
                << c.action;
        }
        EXPECT_LE(fighter->spirit, spirit - 200) << c.action << ": the fan's spirit";
    }
}

TEST_F(QolbeyShots, TheScatterShotsFlyFasterOneAfterAnother) {
    const auto shots = Only(Fire(402, kB, 60, false), kObjectShot);
    // Enough shots to show the speed rising: 15, 17 and 19 for the first three.
    ASSERT_GE(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_FLOAT_EQ(shots[i].params[1], 15.0f + 2.0f * static_cast<float>(i));
        EXPECT_GE(shots[i].params[0], -15.0f);
        // The angle may be -15 but must stay below 15, and the part may be any from 2 to 5.
        EXPECT_LT(shots[i].params[0], 15.0f);
        EXPECT_GE(shots[i].part, 2);
        EXPECT_LE(shots[i].part, 5);
    }
}

TEST_F(QolbeyShots, TheLargeShotIsChargedOnlyWhenCIsHeldToTheTenthFrame) {
    struct Case {
        std::int16_t action;
        bool air;
        int held;
        std::int16_t part;
    };
    const Case cases[] = {
        {410, false, 1, 0}, {410, false, 60, 1}, {414, true, 1, 0}, {414, true, 60, 1}};
    for (const Case& c : cases) {
        const auto shots = Only(Fire(c.action, kC, c.held, c.air), kObjectLargeShot);
        ASSERT_EQ(shots.size(), 1u) << c.action;
        // The part tells the two shots apart: 0 is plain, 1 is charged.
        EXPECT_EQ(shots[0].part, c.part) << c.action << " held " << c.held;
    }
}

// Let go at once, the ground shot holds the first tick of its wind-up; the air shot leaves
// it on that tick.
TEST_F(QolbeyShots, ALetGoLargeShotHoldsItsWindUpOnTheGroundOnly) {
    for (const auto& [action, framesInWindUp] : {std::pair{410, 1}, std::pair{414, 0}}) {
        SCOPED_TRACE(action);
        Reset();
        if (action == 414) fighter->y = 300.0f;
        // Nothing is scripted after the reset, so the button is up from the first frame.
        fighter->SetAction(static_cast<std::int16_t>(action));
        int frames = 0;
        for (int i = 0; i < 60 && fighter->part < 2; ++i) {
            RunFrame();
            // Counted after the frame has run, so a part entered and left within one frame is not
            // seen; that is why the air shot gives 0.
            if (fighter->part == 1) ++frames;
        }
        EXPECT_EQ(fighter->part, 2);
        EXPECT_EQ(frames, framesInWindUp);
    }
}

TEST_F(QolbeyShots, EachFrameCIsHeldAddsAFortiethToTheBombsCharge) {
    struct Case {
        int held;
        float charge;
    };
    // C is read from frame 5 of the hold (the set-up's wind-up is 9 frames).
    for (const Case& c : {Case{1, 0.0f}, Case{200, 37.0f / 40.0f}}) {
        const auto bombs = Only(Fire(412, kC, c.held, false), kObjectBomb);
        ASSERT_EQ(bombs.size(), 1u) << c.held;
        // Each counted frame adds 1/40, or 0.025, so 37 frames give 0.925, short of a full charge.
        // A hold of one frame is over before C is first read.
        EXPECT_FLOAT_EQ(bombs[0].params[1], c.charge) << c.held;
    }
}

TEST_F(QolbeyShots, TheBeamStandsAtTheHandAndThinsAwayOnceTheAttackEnds) {
    // No release is scripted, so the button stays down for the whole test.
    Script(0, 0, kC);
    fighter->SetAction(411);
    for (int i = 0; i < 60 && Objects(*fighter, kObjectBeam).empty(); ++i) RunFrame();
    std::vector<CharacterObject*> parts = Objects(*fighter, kObjectBeam);
    ASSERT_EQ(parts.size(), 3u) << "the beam and its two flares";
    CharacterObject* beam = nullptr;
    for (CharacterObject* part : parts) {
        // The flares share the beam's object id, and only part 4 is the beam.
        if (part->part == 4) beam = part;
    }
    ASSERT_NE(beam, nullptr);
    RunFrame();
    // Checked a frame after the beam appears: it must stand at the hand, 44 ahead of the fighter
    // and 85 above.
    EXPECT_FLOAT_EQ(beam->x, fighter->x + 44.0f);
    EXPECT_FLOAT_EQ(beam->y, fighter->y + 85.0f);
    fighter->SetAction(0);  // the fighter leaves the attack: the beam ends, and from the
    RunFrame();             // next frame on it hits no more
    RunFrame();
    EXPECT_EQ(beam->hitsLeft, 0);
    // Taken once the beam has stopped hitting, so the growth seen one frame later belongs to its
    // fading.
    const float length = static_cast<QolbeyObject*>(beam)->values[1];
    RunFrame();
    EXPECT_GT(static_cast<QolbeyObject*>(beam)->values[1], length) << "it lengthens as it thins";
    for (int i = 0; i < 60 && !Objects(*fighter, kObjectBeam).empty(); ++i) RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectBeam).empty()) << "the beam and both flares end";
}

}  // namespace qolbey_shots_test_local
}  // namespace
