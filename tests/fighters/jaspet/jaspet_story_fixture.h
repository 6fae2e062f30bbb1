#pragma once

#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_story.h"

// The fighter as a story opponent (the bench's MakeStory and StoryFrame run its story
// program), and a count of its live story objects.
class JaspetStoryFixture : public JaspetFixture {
  protected:
    int CountAlive(std::int16_t id, std::int16_t part = -1) {
        int count = 0;
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            if (object->action == id && object->alive && (part < 0 || object->part == part)) {
                ++count;
            }
        }
        return count;
    }
};
