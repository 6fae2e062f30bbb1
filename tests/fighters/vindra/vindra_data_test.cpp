// Vindra's data set against its programs: every action and object its tables run has a
// sequence in the built pattern, with the parts and frames its programs step to.
#include "fighters/vindra/vindra_object.h"
#include "vindra_fixture.h"

namespace {
namespace vindra_data_test_local {

using namespace vindra;

class VindraData : public VindraFixture {
  protected:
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

TEST_F(VindraData, EveryActionAndObjectOfTheTablesHasASequence) {
    for (int id = 0; id < 800; ++id) {
        if (Actions().Find(static_cast<std::int16_t>(id))) {
            EXPECT_TRUE(HasSequence(id)) << "action " << id;
        }
    }
    for (int id = 800; id < 1000; ++id) {
        if (ObjectActions().Find(static_cast<std::int16_t>(id))) {
            EXPECT_TRUE(HasSequence(id)) << "object " << id;
        }
    }
}

TEST_F(VindraData, MovementPartsHaveTheFramesTheirProgramsStepTo) {
    struct Need {
        int action;
        int part;
        std::size_t frames;  // at least
        const char* why;
    };
    const Need needs[] = {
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
    for (const Need& need : needs) {
        const CharacterSequence* part = Part(need.action, need.part);
        ASSERT_NE(part, nullptr) << need.why;
        EXPECT_GE(part->frames.size(), need.frames) << need.why;
    }
}

}  // namespace vindra_data_test_local
}  // namespace
