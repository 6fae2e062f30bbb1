// Ostlin's data set against what its programs rely on (beside the conformance suite's check
// of its tables): the floor mask, and every object has the parts its creators start it in.
#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"
#include "support/sequence_parts.h"

namespace {
namespace ostlin_data_test_local {

class OstlinData : public OstlinFixture {
  protected:
    const CharacterSequence* Part(int id, int part) const {
        return SequencePart(*fighter->sequenceMap, id, part);
    }
    int PartCount(int id) const { return SequencePartCount(*fighter->sequenceMap, id); }
};

TEST_F(OstlinData, TheFloorMaskNoTableRunsHasASequence) {
    EXPECT_NE(Part(995, 0), nullptr) << "the floor mask";
}

// Objects choose their variant by their start part: each has the parts it is started in.
TEST_F(OstlinData, EveryObjectHasThePartsItsCreatorsStartItIn) {
    struct Parts {
        int id;
        int count;
    };
    const Parts objects[] = {
        {800, 7},  {801, 7},  {802, 8},  {805, 5},  {806, 8},  {808, 8},  {810, 11},
        {811, 12}, {812, 3},  {815, 10}, {816, 10}, {817, 4},  {820, 12}, {821, 7},
        {822, 10}, {825, 5},  {826, 10}, {827, 14}, {848, 8},  {850, 10}, {851, 15},
        {852, 12}, {854, 16}, {855, 10}, {856, 12}, {857, 10}, {858, 7},  {860, 10},
        {863, 3},  {900, 15}, {910, 18}, {990, 2},  {998, 2},  {999, 2},
    };
    for (const Parts& o : objects) EXPECT_GE(PartCount(o.id), o.count) << "object " << o.id;
}

// The story actions' programs enter and hold parts by number: each has the parts they name.
TEST_F(OstlinData, TheStoryActionsHaveThePartsTheirProgramsUse) {
    struct Parts {
        int id;
        int count;
    };
    const Parts actions[] = {
        {707, 3}, {708, 3}, {710, 6}, {711, 6}, {712, 6}, {715, 3}, {720, 4},
        {721, 4}, {725, 1}, {730, 1}, {733, 1}, {770, 1}, {780, 1}, {788, 30},
        {791, 2}, {795, 2}, {797, 2}, {798, 5}, {139, 1},
    };
    for (const Parts& a : actions) EXPECT_GE(PartCount(a.id), a.count) << "action " << a.id;
    // The phase start's frame 3 exists.
    const CharacterSequence* start = Part(770, 0);
    ASSERT_NE(start, nullptr);
    EXPECT_GE(start->frames.size(), 4u);
}

}  // namespace ostlin_data_test_local
}  // namespace
