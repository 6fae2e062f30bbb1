// The thrown charge 545-548 and its object 821: the throw's parameters for one cost; the
// charge lands on the ground line and raises its pillars 120 units apart, three at level 0,
// five rising faster at level 4; a pillar stops hitting and fades from its 15th frame.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_pillars_test_local {

using namespace qolbey;

// Tests the thrown charge in two halves. The throw is played by the fighter, and the charge it
// makes is read from the trace with its parameters. The charge and the pillar are then made
// directly with CreateObject and stepped by hand through UpdateAction, so no other object moves
// meanwhile. Skill levels must be set before the throw or the object is made, and since charge,
// pillars and glows share one object id, pillars are picked out as part 5.
class QolbeyPillars : public QolbeyFixture {
  protected:
    void SetLevels(int level) {
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        // The effective levels are kept apart from the levels written above, and this call brings
        // them into line.
        fighter->RefreshEffectiveSkillLevels();
    }
    QolbeyObject* Make(float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(
            fighter->CreateObject(kObjectPillarCharge, x, y, 1, 1, params.data(),
                                  static_cast<std::int32_t>(params.size())));
    }
    std::vector<CharacterObject*> Pillars() {
        std::vector<CharacterObject*> pillars;
        for (CharacterObject* object : Objects(*fighter, kObjectPillarCharge)) {
            if (object->part == 5) pillars.push_back(object);
        }
        return pillars;
    }
};

TEST_F(QolbeyPillars, EachThrowPaysOnceWithItsParameters) {
    struct Case {
        std::int16_t action;
        bool air;
        int level;
        std::vector<float> params;
    };
    // The second value goes with the level: 6 at level 0 and 16 at level 4 on the ground, 3 and 13
    // in the air. The third depends only on ground or air.
    const Case cases[] = {
        {545, false, 0, {0.0f, 6.0f, 4.5f}},
        {546, false, 4, {0.0f, 16.0f, 4.5f}},
        {547, true, 0, {0.0f, 3.0f, -20.0f}},
        {548, true, 4, {0.0f, 13.0f, -20.0f}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevels(c.level);
        if (c.air) fighter->y = 300.0f;
        const auto spirit = fighter->spirit;
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) RunFrame();
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // Part 0 is the thrown charge. Pillars carry the same object id, so without the
                // part test one that rose during the throw could be counted too.
                if (object.action == kObjectPillarCharge && object.byAction && object.part == 0) {
                    made.push_back(object.params);
                }
            }
        }
        ASSERT_EQ(made.size(), 1u) << c.action;
        EXPECT_EQ(made[0], c.params) << c.action;
        // Taken once the action is over, so paying twice would show as 400.
        EXPECT_EQ(spirit - fighter->spirit, 200) << c.action;
    }
}

TEST_F(QolbeyPillars, TheLandedChargeRaisesItsPillarsByLevel) {
    struct Case {
        int level;
        std::size_t pillars;
        float rise;
    };
    for (const Case& c : {Case{0, 3, 9.0f}, Case{2, 4, 11.0f}, Case{4, 5, 18.0f}}) {
        Reset();
        SetLevels(c.level);
        // All three cases use the same parameters, so the number of pillars and their rise can
        // differ only through the level.
        QolbeyObject* charge = Make(600.0f, 60.0f, {0.0f, 6.0f, 4.5f});
        std::vector<float> xs;
        for (int frame = 0; frame < 120 && charge->alive; ++frame) {
            const auto before = Pillars().size();
            // Only the charge is stepped. The pillars get no update, so none fades during the
            // count and each keeps the place and rise it was made with.
            charge->UpdateAction();
            // Relies on new objects standing last in the list. Two pillars raised in one update
            // would add a single entry and fail the count below.
            if (Pillars().size() > before) xs.push_back(Pillars().back()->x);
        }
        EXPECT_FALSE(charge->alive) << c.level << ": it dies after its last pillar";
        ASSERT_EQ(xs.size(), c.pillars) << c.level;
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 120.0f);
        EXPECT_FLOAT_EQ(Pillars().front()->vy, c.rise) << c.level;
        EXPECT_FLOAT_EQ(Pillars().front()->y, 0.0f) << "on the ground line";
    }
}

TEST_F(QolbeyPillars, APillarStopsHittingAndFadesFromItsFifteenthFrame) {
    // Here the first value selects part 5 and the second is the rise, unlike the three values of a
    // thrown charge.
    QolbeyObject* pillar = Make(600.0f, 0.0f, {5.0f, 9.0f});
    ASSERT_EQ(pillar->part, 5);
    EXPECT_EQ(Objects(*fighter, kObjectPillarCharge).size(), 3u) << "with its two glows";
    // The first update works at frame 0, so these fifteen cover frames 0 to 14; the sixteenth,
    // below, is the one at frame 15 that takes the hit away.
    for (int i = 0; i < 15; ++i) pillar->UpdateAction();
    EXPECT_EQ(pillar->hitsLeft, 1);
    pillar->UpdateAction();
    EXPECT_EQ(pillar->hitsLeft, 0);
    int frames = 0;
    // The limit makes a pillar that never ends fail the check instead of hanging the test.
    while (pillar->alive && frames < 60) {
        pillar->UpdateAction();
        ++frames;
    }
    EXPECT_LT(frames, 60) << "it fades away";
}

}  // namespace qolbey_pillars_test_local
}  // namespace
