// The final countdown's frame step that the keepers of several story opponents share (on
// Grubbar's keeper object): a second every 60 frames, and the large digit for each of the
// last ten seconds only.
#include "fighters/common/story_countdown.h"

#include "../grubbar/grubbar_fixture.h"
#include "battle/object/common_object_ids.h"

namespace {
namespace story_countdown_test_local {

constexpr std::int16_t kKeeper = 949;

class StoryCountdown : public GrubbarFixture {
  protected:
    CharacterObjectExBase& Keeper() {
        const float none[3] = {0.0f, 0.0f, 0.0f};
        return *static_cast<CharacterObjectExBase*>(
            fighter->CreateObject(kKeeper, fighter->x, fighter->y, 1, 1, none, 3));
    }
};

TEST_F(StoryCountdown, ASecondGoesEverySixtyFrames) {
    CharacterObjectExBase& keeper = Keeper();
    fighter->displayNumber = 30;
    fighter->displayAux = 60;
    for (int frame = 0; frame < 59; ++frame) story_countdown::CountFrame(keeper, *fighter);
    EXPECT_EQ(fighter->displayNumber, 30);
    EXPECT_EQ(fighter->displayAux, 1);
    story_countdown::CountFrame(keeper, *fighter);
    EXPECT_EQ(fighter->displayNumber, 29);
    EXPECT_EQ(fighter->displayAux, 60);
    EXPECT_TRUE(Objects(*fighter, kObjectCounter).empty());
}

// Seconds 10 and -1 show nothing; 9 and 0 show the large digit (the counter's part 6).
TEST_F(StoryCountdown, OnlyTheLastTenSecondsShowTheirDigit) {
    const struct {
        std::int16_t from;
        bool shows;
    } cases[] = {{11, false}, {10, true}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Reset();
        CharacterObjectExBase& keeper = Keeper();
        fighter->displayNumber = c.from;
        fighter->displayAux = 1;
        story_countdown::CountFrame(keeper, *fighter);
        EXPECT_EQ(fighter->displayNumber, c.from - 1);
        const auto digits = Objects(*fighter, kObjectCounter);
        ASSERT_EQ(digits.size(), c.shows ? 1u : 0u);
        if (c.shows) {
            EXPECT_FLOAT_EQ(digits.front()->Param(2), 6.0f);
        }
    }
}

}  // namespace story_countdown_test_local
}  // namespace
