// The story words a story program drops outside its attacks (actions below 200) in the
// modules that keep a story choice and two further story values: the choice (word 4) and
// the second further value (word 1) go back to 0, the first further value (word 0) stays.
#include <array>
#include <string_view>
#include <vector>

#include "conformance_bench.h"

namespace {
namespace conformance_story_words_test_local {

constexpr std::array<std::string_view, 4> kChoiceModules = {"kestal", "dovrak", "halmet", "orvane"};

std::vector<const FighterDescriptor*> ChoiceModules() {
    std::vector<const FighterDescriptor*> modules;
    for (const FighterDescriptor* d : FighterDescriptors()) {
        if (std::ranges::find(kChoiceModules, std::string_view(d->folder)) != kChoiceModules.end())
            modules.push_back(d);
    }
    return modules;
}

class StoryWords : public FighterConformance {};

TEST_P(StoryWords, OutsideAttacksTheChoiceAndTheSecondValueAreDropped) {
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t words[3];  // words 0, 1 and 4 after the frame's opening
    };
    const Case cases[] = {{"standing", 0, {7, 0, 0}}, {"in an attack", 400, {7, 8, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        MakeStory({}, 0);  // no pattern: the program only opens its frame
        fighter->action = c.action;
        fighter->aiFollowUpRoll() = 7;
        fighter->aiState() = 8;
        fighter->aiIdleRoll() = 9;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->storyAiVars[0], c.words[0]);
        EXPECT_EQ(fighter->storyAiVars[1], c.words[1]);
        EXPECT_EQ(fighter->storyAiVars[4], c.words[2]);
    }
}

INSTANTIATE_TEST_SUITE_P(ChoiceModules, StoryWords, ::testing::ValuesIn(ChoiceModules()),
                         ModuleName);

}  // namespace conformance_story_words_test_local
}  // namespace
