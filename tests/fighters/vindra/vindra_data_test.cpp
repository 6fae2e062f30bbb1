// Vindra's data set against its programs (the conformance suite checks that its tables'
// actions and objects have sequences): the parts and frames its programs step to.
#include "fighters/vindra/vindra_object.h"
#include "vindra_fixture.h"

namespace {
namespace vindra_data_test_local {

using namespace vindra;

// Part `part` of action `action` has at least `frames` frames, for the reason `why`.
struct PartNeed {
    int action;
    int part;
    std::size_t frames;
    const char* why;
};

class VindraData : public VindraFixture {
  protected:
    void ExpectFrames(const PartNeed& need) const {
        const CharacterSequence* part = Part(need.action, need.part);
        ASSERT_NE(part, nullptr) << need.why;
        EXPECT_GE(part->frames.size(), need.frames) << need.why;
    }
    bool HasSequence(int id) const { return fighter->sequenceMap->count(id) != 0; }
    // Part `part` of action `id` (following the chain), or null.
    const CharacterSequence* Part(int id, int part) const {
        const auto found = fighter->sequenceMap->find(id);
        if (found == fighter->sequenceMap->end()) return nullptr;
        const CharacterSequence* sequence = found->second;
        for (int i = 0; i < part && sequence; ++i) {
            sequence = sequence->next == found->second ? nullptr : sequence->next;
        }
        return sequence;
    }
};

TEST_F(VindraData, MovementPartsHaveTheFramesTheirProgramsStepTo) {
    const PartNeed needs[] = {
        {200, 0, 4, "the dash launches on frame 3"},
        {223, 0, 4, "the guard-cancel dash launches on frame 3"},
        {201, 3, 1, "the back dash slides in part 3"},
        {201, 0, 3, "the back dash blinks on frame 2"},
        {224, 0, 3, "the guard-cancel back step blinks on frame 2"},
        {197, 0, 5, "the roll launches on frame 4"},
        {198, 2, 4, "the back roll turns on frame 3 of part 2"},
        {199, 0, 10, "the get-up turns on frame 9"},
        {202, 2, 1, "the air dash turns in part 2"},
        {214, 6, 1, "the flight drops in parts 5 and 6"},
        {217, 6, 1, "the homing flight drops in parts 5 and 6"},
    };
    for (const PartNeed& need : needs) ExpectFrames(need);
}

// The story actions and objects step to these parts and frames; a pattern without them
// would leave a ring unthrown or a jump that never falls.
TEST_F(VindraData, StoryPartsHaveTheFramesTheirProgramsStepTo) {
    const PartNeed needs[] = {
        {707, 0, 4, "the story dash launches on frame 3"},
        {708, 2, 1, "the hop back slides in part 2"},
        {710, 0, 8, "the standing ring is thrown on frame 7"},
        {710, 2, 1, "the standing ring recovers in part 2"},
        {711, 3, 8, "the jumping ring is thrown on 3:7"},
        {711, 5, 2, "the jumping ring's fall restores the gravity on 5:1"},
        {720, 4, 1, "the burst recovers in part 4"},
        {721, 3, 8, "the jumping fans start on 3:7"},
        {721, 5, 2, "the jumping fans' fall restores the gravity on 5:1"},
        {722, 4, 1, "the vanish lands in part 4"},
        {730, 5, 1, "the knife walls recover in part 5"},
        {740, 5, 1, "the knife circle recovers in part 5"},
        {770, 0, 8, "the declaration is made on frame 7"},
        {795, 1, 1, "the drop lands in part 1"},
        {797, 3, 1, "the slide-in lands in part 3"},
        {798, 2, 1, "the vanish off ends in part 2"},
        {798, 0, 2, "the vanish off shows its effects on frame 1"},
        {139, 0, 1, "carried by the prop (event 8)"},
        {900, 2, 2, "the ring knife bounces into part 2 and tumbles on frame 1"},
        {901, 8, 1, "the fan knife's glow is part 8"},
        {901, 7, 3, "the fan knife tumbles on frame 2"},
        {920, 3, 1, "the wall knife's glow is part 3"},
        {930, 3, 1, "the circle knife's glow is part 3"},
        {999, 8, 1, "the prop flies away in part 8"},
    };
    for (const PartNeed& need : needs) ExpectFrames(need);
}

}  // namespace vindra_data_test_local
}  // namespace
