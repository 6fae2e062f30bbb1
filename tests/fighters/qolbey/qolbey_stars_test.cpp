// The fan of stars 570-573 and the stars 827: seven stars by button and level, one cost;
// the centre star bursting after 18 frames into its blast, flashes and eight radial stars;
// the blast's four hits every fourth frame; the radial stars' active span by level.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_stars_test_local {

using namespace qolbey;

// These tests check the star objects from both ends: the actions that throw them, and single stars
// made directly and stepped by hand. The action test runs whole frames under a trace, then reads
// the creation parameters of the stars out of it. The other tests call UpdateAction on one object,
// so what it spawns stays in its starting part and can be counted. In the parameters, the third
// value picks the part the star starts in: 4 the centre star, 1 the blast, 7 a radial star.
class QolbeyStars : public QolbeyFixture {
  protected:
    void SetLevels(int level) {
        // The raw levels must be written before the refresh, which brings the effective levels
        // into line with them.
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    QolbeyObject* Make(float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            kObjectStar, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
    std::size_t Count(std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* object : Objects(*fighter, kObjectStar)) {
            // A star that has ended can still be in the list, so the part alone is not enough to
            // count it.
            if (object->part == part && object->alive) ++n;
        }
        return n;
    }
};

TEST_F(QolbeyStars, SevenStarsByButtonAndLevelForOneCost) {
    struct Case {
        std::int16_t action;
        bool air;
        int level;
        std::vector<std::vector<float>> params;
    };
    const Case cases[] = {
        {570,
         false,
         0,
         {{30, 0, 4},
          {30, 10, 0},
          {30, 15, 0},
          {30, 20, 0},
          {30, -10, 0},
          {30, -15, 0},
          {30, -20, 0}}},
        {571,
         false,
         4,
         {{45, 0, 4},
          {45, 20, 6},
          {45, 25, 6},
          {45, 30, 6},
          {45, -20, 6},
          {45, -25, 6},
          {45, -30, 6}}},
        {572,
         true,
         4,
         {{30, 0, 4},
          {30, 10, 6},
          {30, 15, 6},
          {30, 20, 6},
          {30, -10, 6},
          {30, -15, 6},
          {30, -20, 6}}},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        SetLevels(c.level);
        if (c.air) fighter->y = 400.0f;
        // Spirit is read before the action starts, so the cost is caught on whichever frame the
        // action pays it.
        const auto spirit = fighter->spirit;
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) RunFrame();
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // byAction keeps the stars thrown by the fighter's action and drops those spawned
                // by other stars, such as the centre star's burst.
                if (object.action == kObjectStar && object.byAction) made.push_back(object.params);
            }
        }
        // Vector equality also checks the order of creation: the centre star first, then the three
        // on one side, then their mirror images.
        EXPECT_EQ(made, c.params) << c.action;
        EXPECT_EQ(spirit - fighter->spirit, 200) << c.action;
    }
}

TEST_F(QolbeyStars, TheCentreStarBurstsAfterEighteenFrames) {
    QolbeyObject* star = Make(600.0f, 200.0f, {30.0f, 0.0f, 4.0f});
    int frames = 0;
    while (star->alive && frames < 40) {
        // The count includes the update that ends the star, so 18 means it is still alive after 17
        // updates.
        star->UpdateAction();
        ++frames;
    }
    EXPECT_EQ(frames, 18) << "its turn reaches 180 on its 18th frame";
    EXPECT_EQ(Count(1), 1u) << "the blast";
    EXPECT_EQ(Count(2) + Count(3), 2u) << "two flashes";
    EXPECT_EQ(Count(7), 8u) << "eight radial stars";
}

TEST_F(QolbeyStars, TheBlastHitsEveryFourthFrameFourTimes) {
    QolbeyObject* blast = Make(600.0f, 200.0f, {0.0f, 0.0f, 1.0f});
    std::vector<int> contacts;
    for (int frame = 0; frame < 60 && blast->alive; ++frame) {
        // The loop plays the part of the hit detection: a contact needs a cleared result and a hit
        // left, and it uses up both. The next one must wait until UpdateAction has armed the blast
        // again.
        if (blast->hitResult == kHitNone && blast->hitsLeft > 0) {
            blast->hitResult = kHitStaggered;
            --blast->hitsLeft;
            contacts.push_back(frame);
        }
        blast->UpdateAction();
    }
    ASSERT_EQ(contacts.size(), 4u);
    // The gap is between frame indices, so contacts at 0, 3, 6 and 9 would pass.
    for (std::size_t i = 1; i < contacts.size(); ++i) EXPECT_EQ(contacts[i] - contacts[i - 1], 3);
}

TEST_F(QolbeyStars, RadialStarsArmAtTenAndStayActiveLongerByLevel) {
    for (int level : {0, 4}) {
        Reset();
        SetLevels(level);
        QolbeyObject* star = Make(600.0f, 300.0f, {0.0f, 8.0f, 7.0f});
        int armedFrom = -1;
        int stoppedAt = -1;
        for (int frame = 0; frame < 80 && star->alive; ++frame) {
            // The tick is read before the update, which may advance it or change the part.
            const std::int32_t time = star->partTicks;  // the sequence time of this update
            star->UpdateAction();
            // Both marks keep the first tick that qualifies, and -1 remains if none did. At level
            // 0 the star arms at 10 and stops at 11; at level 4 it stops at 50.
            if (armedFrom < 0 && star->hitsLeft > 0) armedFrom = time;
            if (stoppedAt < 0 && star->counters[0] != 0) stoppedAt = time;
        }
        EXPECT_EQ(armedFrom, 10) << level;
        EXPECT_EQ(stoppedAt, level == 4 ? 50 : 11) << level;
    }
}

}  // namespace qolbey_stars_test_local
}  // namespace
