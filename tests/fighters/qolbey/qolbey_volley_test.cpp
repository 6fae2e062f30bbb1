// The volley 560-563 and its shot 825: five shots let go early, nine held, swinging about the
// aim by the list 0, -30, 60, -90, ...; each pays once at levels 0 and 4; the shot
// straightens and speeds up, leaves a flash once it hits and shrinks away; the muzzle glow
// rides the fighter's hand and ends with the volley.
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_volley_test_local {

using namespace qolbey;

// Two ways in: the first test casts whole volleys through the fighter and reads the recorded trace
// back, while the other two place a single object and step it by hand, so no cast or collision is
// needed.
class QolbeyVolley : public QolbeyFixture {
  protected:
    // The refresh has to follow the writes, as the effective levels are worked out from the raw
    // ones.
    void SetLevels(int level) {
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    // Shots come back in the order they were created, so the index is the shot's place in the
    // swing list. Later parts share the same action, such as the spent part 6, and the test on
    // part keeps them out of the count.
    std::vector<TracedObject> Shots() const {
        std::vector<TracedObject> shots;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == kObjectVolley && object.byAction && object.part <= 3) {
                    shots.push_back(object);
                }
            }
        }
        return shots;
    }
    // The third parameter picks the part: a shot made with 2 is expected to start in part 2.
    QolbeyObject* Make(float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            kObjectVolley, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
};

TEST_F(QolbeyVolley, FiveShotsLetGoEarlyNineHeldEachLevelPayingOnce) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        int level;
        std::size_t shots;
        float swing;
    };
    const Case cases[] = {
        {560, false, false, 0, 5, 20.0f}, {560, false, true, 0, 9, 20.0f},
        {561, false, true, 4, 9, 30.0f},  {562, true, false, 0, 5, 20.0f},
        {563, true, true, 4, 9, 30.0f},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        SetLevels(c.level);
        // The held bit follows the action's parity: 560 gives 0x20, 561 and 563 give 0x40.
        if (c.held) Script(0, 0, c.action % 2 == 0 ? 0x20 : 0x40);
        if (c.air) fighter->y = 400.0f;
        // Read before the action starts, so a payment on any frame of the volley is counted.
        const auto spirit = fighter->spirit;
        fighter->SetAction(c.action);
        StartTrace();
        // The cap of 200 frames turns a volley that never ends into a failure instead of a hang.
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) RunFrame();
        const auto shots = Shots();
        ASSERT_EQ(shots.size(), c.shots) << c.action << " held " << c.held;
        // The first shot has a swing of sin 0, so its parameter is the bare aim the others are
        // measured from.
        const float aim = shots[0].params[0];
        for (std::size_t i = 0; i < shots.size(); ++i) {
            // For i = 1, 2, 3 this gives -30, 60, -90; with a swing of 20 the offsets are -10,
            // about 17.3 and -20.
            const float value = (i % 2 == 0 ? 1.0f : -1.0f) * 30.0f * static_cast<float>(i);
            EXPECT_NEAR(shots[i].params[0], aim + c.swing * SinDeg(value), 1e-3f)
                << c.action << " shot " << i;
            EXPECT_FLOAT_EQ(shots[i].params[1], 15.0f);
        }
        EXPECT_EQ(spirit - fighter->spirit, 200) << c.action << ": one orb of spirit";
    }
}

TEST_F(QolbeyVolley, TheShotStraightensSpeedsUpAndShrinksAwayAfterItsHit) {
    QolbeyObject* shot = Make(600.0f, 300.0f, {10.0f, 15.0f, 2.0f});
    ASSERT_EQ(shot->part, 2);
    shot->UpdateAction();
    EXPECT_FLOAT_EQ(shot->params[0], 9.8f);
    EXPECT_FLOAT_EQ(shot->params[1], 15.75f);
    // Set by hand in place of a collision; the next update is the one that reacts to it.
    shot->hitResult = kHitStaggered;
    // The spent shot is still listed after the update, so a rise of one is the flash alone.
    const auto before = Objects(*fighter, kObjectVolley).size();
    shot->UpdateAction();
    EXPECT_EQ(shot->part, 6) << "spent";
    EXPECT_EQ(Objects(*fighter, kObjectVolley).size(), before + 1) << "and a flash";
    int frames = 0;
    while (shot->alive && frames < 60) {
        shot->UpdateAction();
        ++frames;
    }
    EXPECT_EQ(frames, 31) << "it shrinks away from sequence time 30";
}

TEST_F(QolbeyVolley, TheMuzzleGlowRidesTheHandAndEndsWithTheVolley) {
    fighter->SetAction(560);
    fighter->GotoPart(2);
    fighter->SetFrame(2);
    // Made at the origin, so the position checked below can only come from the update reading the
    // fighter's part and frame.
    QolbeyObject* glow = Make(0.0f, 0.0f, {0.0f, 0.0f, 4.0f});
    glow->UpdateAction();
    EXPECT_FLOAT_EQ(glow->x, fighter->x + 36.0f);
    EXPECT_FLOAT_EQ(glow->y, fighter->y + 85.0f);
    fighter->GotoPart(4);
    glow->UpdateAction();
    EXPECT_EQ(glow->alive, 0) << "from the volley's part 4 on";
}

}  // namespace qolbey_volley_test_local
}  // namespace
