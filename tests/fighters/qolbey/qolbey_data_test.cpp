// Qolbey's data set against its programs (the conformance suite checks that its tables'
// actions and objects have sequences): the parts its programs walk through.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_data_test_local {

using namespace qolbey;

class QolbeyData : public QolbeyFixture {
  protected:
    int Parts(int id) const {
        const auto found = fighter->sequenceMap->find(id);
        if (found == fighter->sequenceMap->end()) return 0;
        int parts = 0;
        const CharacterSequence* sequence = found->second;
        do {
            ++parts;
            sequence = sequence->next;
        } while (sequence && sequence != found->second);
        return parts;
    }
};

TEST_F(QolbeyData, SequencesHaveThePartsTheirProgramsStepThrough) {
    struct Case {
        int id;
        int parts;
    };
    const Case cases[] = {
        {197, 3},  {201, 4}, {202, 3}, {203, 3}, {214, 7}, {224, 4},  {226, 4},
        {302, 6},  {304, 2}, {306, 3}, {307, 2}, {308, 2}, {310, 3},  {804, 2},
        {848, 3},  {998, 2}, {603, 7}, {604, 6}, {605, 5}, {606, 5},  {853, 12},
        {854, 10}, {855, 2}, {995, 1}, {420, 3}, {421, 3}, {422, 4},  {430, 5},
        {431, 5},  {432, 6}, {615, 2}, {619, 7}, {864, 6}, {865, 25}, {869, 13},
    };
    for (const Case& c : cases) EXPECT_GE(Parts(c.id), c.parts) << c.id;
}

}  // namespace qolbey_data_test_local
}  // namespace
