// Jaspet's data set against its programs (beside the conformance suite's check of its
// tables): the textures no table runs, the story parts, and attack frames that make the
// opponent reel.
#include "battle/pattern/character_frame_data.h"
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_data_test_local {

using namespace jaspet;

class JaspetData : public JaspetFixture {
  protected:
    bool HasSequence(int id) const { return fighter->sequenceMap->count(id) != 0; }
};

TEST_F(JaspetData, TheTextureAndMaskNoTableRunsHaveSequences) {
    EXPECT_TRUE(HasSequence(993)) << "the homing orb's trail texture";
    EXPECT_TRUE(HasSequence(995)) << "the ground wave's floor mask";
}

// An object with a sequence but no program would stand still forever.
TEST_F(JaspetData, EveryObjectSequenceHasAProgram) {
    for (int id = 800; id < 1000; ++id) {
        if (id == 993 || id == 995 || !HasSequence(id)) continue;
        EXPECT_NE(JaspetObject::Actions().Find(static_cast<std::int16_t>(id)), nullptr)
            << "object " << id;
    }
}

// The story programs send their actions and objects to these parts.
TEST_F(JaspetData, StorySequencesHaveThePartsTheirProgramsUse) {
    const std::pair<int, int> needs[] = {
        {707, 3},  {708, 4},  {710, 7},  {711, 7},  {712, 5}, {720, 7},
        {721, 5},  {770, 1},  {788, 16}, {795, 2},  {797, 2}, {798, 5},
        {900, 12}, {901, 11}, {902, 3},  {910, 14}, {970, 2}, {999, 2},
    };
    for (const auto& [id, parts] : needs) {
        ASSERT_TRUE(HasSequence(id)) << id;
        const CharacterSequence* first = fighter->sequenceMap->at(id);
        int count = 0;
        const CharacterSequence* sequence = first;
        do {
            ++count;
            sequence = sequence->next;
        } while (sequence && sequence != first);
        EXPECT_GE(count, parts) << id;
    }
}

TEST_F(JaspetData, AttackFramesStagger) {
    for (const auto& [id, first] : *fighter->sequenceMap) {
        if (id < 300 || id > 999) continue;
        const CharacterSequence* sequence = first;
        do {
            for (const CharacterFrameData& frame : sequence->frames) {
                if (!frame.attackBoxes.empty()) {
                    EXPECT_GT(frame.hitStunFrames, 0) << id;
                }
            }
            sequence = sequence->next;
        } while (sequence && sequence != first);
    }
}

}  // namespace jaspet_data_test_local
}  // namespace
