// The story sequences carry what the story programs read from the frames: the phase words
// that mark committed frames for the armour, and the emission points the shots leave from.
#include "battle/pattern/character_frame_data.h"
#include "fighters/tavren/tavren_story_fixture.h"

namespace {
namespace tavren_story_data_test_local {

using namespace tavren;

class TavrenStoryData : public TavrenStoryFixture {
  protected:
    // The first frame of part `part` of action `id`.
    const CharacterFrameData* FirstFrame(std::int16_t id, std::int16_t part) {
        fighter->SetAction(id);
        if (part != 0) fighter->GotoPart(part);
        return fighter->action == id && fighter->part == part ? fighter->characterFrame : nullptr;
    }
};

TEST_F(TavrenStoryData, PhaseWordsMarkTheCommittedFramesOfThePatterns) {
    struct Case {
        std::int16_t id, part;
        std::int16_t word;
    };
    const Case cases[] = {
        {kStoryFanShot, 1, 0},  {kStoryFanShot, 3, 1},      {kStoryLeap, 3, 2},
        {kStoryLeap, 5, 1},     {kStoryBarrage, 1, 0},      {kStoryBarrage, 2, 2},
        {kStoryWrapDash, 4, 1}, {kStoryOrbitVolleys, 4, 1}, {kStoryDeclaration, 0, 0}};
    for (const Case& c : cases) {
        const CharacterFrameData* frame = FirstFrame(c.id, c.part);
        ASSERT_NE(frame, nullptr) << c.id << "/" << c.part;
        EXPECT_EQ(frame->frameParams[2], c.word) << c.id << "/" << c.part;
    }
}

TEST_F(TavrenStoryData, ShotsLeaveFromTheHand) {
    fighter->x = 500.0f;
    fighter->y = 0.0f;
    fighter->facing = -1;
    ASSERT_NE(FirstFrame(kStoryFanShot, 2), nullptr);
    Point hand = EmissionPoint(*fighter);
    EXPECT_FLOAT_EQ(hand.x, 440.0f);
    EXPECT_FLOAT_EQ(hand.y, 100.0f);
    ASSERT_NE(FirstFrame(kStoryOrbitVolleys, 3), nullptr);
    hand = EmissionPoint(*fighter);
    EXPECT_FLOAT_EQ(hand.x, 460.0f);
    EXPECT_FLOAT_EQ(hand.y, 150.0f);
}

}  // namespace tavren_story_data_test_local
}  // namespace
