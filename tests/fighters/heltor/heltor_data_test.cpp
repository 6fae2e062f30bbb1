// Heltor's data set against its programs (beside the conformance suite's check of its
// tables): the textures and masks its objects ask for, and the attack frames' stagger.
#include "battle/pattern/character_frame_data.h"
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_data_test_local {

using namespace heltor;

class HeltorData : public HeltorFixture {
  protected:
    bool HasSequence(int id) const { return fighter->sequenceMap->count(id) != 0; }
};

TEST_F(HeltorData, TheTextureAndMaskNoTableRunsHaveSequences) {
    EXPECT_TRUE(HasSequence(kObjectShotTrail)) << "the release shot's trail texture";
    EXPECT_TRUE(HasSequence(kObjectFloorMask)) << "the pillar's floor mask";
}

TEST_F(HeltorData, AttackFramesStaggerAndHandPointsAreAboveTheFeet) {
    for (const auto& [id, first] : *fighter->sequenceMap) {
        if (id < 300 || id > 418) continue;
        const CharacterSequence* sequence = first;
        do {
            for (const CharacterFrameData& frame : sequence->frames) {
                if (!frame.attackBoxes.empty()) {
                    EXPECT_GT(frame.hitStunFrames, 0) << "action " << id;
                }
                EXPECT_LE(frame.framePoints[kEffectPoint].y, 0) << "action " << id;
            }
            sequence = sequence->next;
        } while (sequence && sequence != first);
    }
}

}  // namespace heltor_data_test_local
}  // namespace
