// Qolbey's data set against its programs: every action and object its tables run has a
// sequence in the built pattern with at least the parts its program walks through.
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

TEST_F(QolbeyData, EveryActionAndObjectOfTheTablesHasASequence) {
    for (int id = 0; id < 800; ++id) {
        if (Qolbey::Actions().Find(static_cast<std::int16_t>(id))) {
            EXPECT_GT(Parts(id), 0) << id;
        }
    }
    for (int id = 800; id < 1000; ++id) {
        if (QolbeyObject::Actions().Find(static_cast<std::int16_t>(id))) {
            EXPECT_GT(Parts(id), 0) << id;
        }
    }
}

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
