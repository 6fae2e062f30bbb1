// The laser 565-568 and its beam 826: thickness and growth by level for one cost; the beam
// at the hand, its glows as children, its end once the fighter leaves the firing parts.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_laser_test_local {

using namespace qolbey;

// Fires the laser actions and inspects the objects they create, first through the trace and then
// live. The trace test compares creation parameters and the spirit spent for four actions; the
// live test follows one beam from the hand to its end after the fighter is put into action 0.
class QolbeyLaser : public QolbeyFixture {
  protected:
    // Every slot gets the same level; the refresh comes after the writes so that it works from the
    // new values.
    void SetLevels(int level) {
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    // The charge glow and the beam's own glows share the object id, so part 10 is what singles out
    // the beam. Gives null while no beam is out.
    QolbeyObject* Beam() {
        for (CharacterObject* object : Objects(*fighter, kObjectLaser)) {
            if (object->part == 10) return static_cast<QolbeyObject*>(object);
        }
        return nullptr;
    }
};

TEST_F(QolbeyLaser, ThicknessAndGrowthByLevelForOneCost) {
    struct Case {
        std::int16_t action;
        bool air;
        int level;
        std::vector<float> beam;
    };
    const Case cases[] = {
        {565, false, 0, {1.5f, 25.0f, 10.0f}},
        {566, false, 4, {1.75f, 65.0f, 10.0f}},
        {567, true, 2, {1.5f, 35.0f, 10.0f}},
        {568, true, 4, {1.75f, 45.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevels(c.level);
        if (c.air) fighter->y = 400.0f;
        // Read before the action starts, so the difference at the end covers the whole move.
        const auto spirit = fighter->spirit;
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) RunFrame();
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                const bool own = object.part == 4 || object.part == 10;  // not the beam's glows
                if (object.action == kObjectLaser && object.byAction && own) {
                    made.push_back(object.params);
                }
            }
        }
        // Fatal on failure, since made[0] and made[1] are read next.
        ASSERT_EQ(made.size(), 2u) << c.action << ": the charge glow, then the beam";
        EXPECT_EQ(made[0], (std::vector<float>{0.0f, 0.0f, 4.0f})) << c.action;
        EXPECT_EQ(made[1], c.beam) << c.action;
        EXPECT_EQ(spirit - fighter->spirit, 200) << c.action;
    }
}

TEST_F(QolbeyLaser, TheBeamStandsAtTheHandUntilTheFighterLetsGo) {
    fighter->SetAction(565);
    for (int i = 0; i < 80 && !Beam(); ++i) RunFrame();
    QolbeyObject* beam = Beam();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(Objects(*fighter, kObjectLaser).size() >= 3u, true) << "with its two glows";
    RunFrame();
    EXPECT_FLOAT_EQ(beam->x, fighter->x + 94.0f);
    EXPECT_FLOAT_EQ(beam->y, fighter->y + 85.0f);
    EXPECT_FLOAT_EQ(beam->scaleY, 1.5f);
    const float length = beam->values[1];
    RunFrame();
    EXPECT_GT(beam->values[1], length) << "it grows";
    fighter->SetAction(0);
    RunFrame();
    RunFrame();
    // Two frames after the fighter leaves the action the beam has no hits left; the loop below
    // then waits for it to thin away.
    EXPECT_EQ(beam->hitsLeft, 0);
    for (int i = 0; i < 80 && !Objects(*fighter, kObjectLaser).empty(); ++i) RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectLaser).empty()) << "it thins away with its glows";
}

}  // namespace qolbey_laser_test_local
}  // namespace
