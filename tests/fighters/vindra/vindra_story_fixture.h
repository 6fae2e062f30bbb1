#pragma once

#include "fighters/vindra/vindra_story.h"
#include "vindra_fixture.h"

// Vindra as a story opponent (the bench's MakeStory and StoryFrame), and the objects her
// actions made.
class VindraStoryFixture : public VindraFixture {
  protected:
    // The objects `id` the fighter's actions created in the traced frames, each as created.
    std::vector<TracedObject> MadeByActions(std::int16_t id) const {
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.byAction && o.action == id) made.push_back(o);
            }
        }
        return made;
    }
};
