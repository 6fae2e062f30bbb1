#pragma once

#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_story.h"

// The fighter as a story opponent (the bench's MakeStory and StoryFrame), and the story
// objects its actions made.
class OstlinStoryFixture : public OstlinFixture {
  protected:
    // The objects `id` of kind `kind` (their third parameter) the fighter's actions created
    // in the traced frames.
    int Created(std::int16_t id, float kind) const {
        int count = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.byAction && o.action == id && o.params.size() >= 3 && o.params[2] == kind) {
                    ++count;
                }
            }
        }
        return count;
    }
};
