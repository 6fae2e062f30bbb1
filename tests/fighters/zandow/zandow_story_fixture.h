#pragma once

#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_story.h"

// The fighter as a story opponent (the bench's MakeStory, StoryFrame and StoryUntilAction run
// its story program), and its story objects.
class ZandowStoryFixture : public ZandowFixture {
  protected:
    // A story object of the fighter's, created as its actions create them.
    ZandowObject* SpawnStoryObject(std::int16_t id, float x, float y, float p0, float p1,
                                   float p2) {
        const float params[3] = {p0, p1, p2};
        return static_cast<ZandowObject*>(fighter->CreateObject(id, x, y, 1, 1, params, 3));
    }
    static int CountPart(Zandow& owner, std::int16_t id, std::int16_t part) {
        int count = 0;
        for (CharacterObject* object : owner.objects->GetObjectList()) {
            if (object->action == id && object->part == part && object->alive) ++count;
        }
        return count;
    }
};
