#pragma once

#include <algorithm>
#include <cstddef>

#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_story.h"

// The fighter as a story opponent (the bench's MakeStory and StoryFrame), and its story
// objects made directly or counted by part.
class QolbeyStoryFixture : public QolbeyFixture {
  protected:
    QolbeyObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            id, x, y, 1, 1, params.begin(), static_cast<std::int32_t>(params.size())));
    }
    bool Alive(const CharacterObject* o) const {
        const auto live = fighter->objects->GetObjectList();
        return std::find(live.begin(), live.end(), o) != live.end() && o->alive > 0;
    }
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->part == part;
        return n;
    }
    // The objects `id` in part `part` the fighter's actions created in the traced frames.
    int Created(std::int16_t id, float part) const {
        int count = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.byAction && o.action == id && o.params.size() >= 3 && o.params[2] == part) {
                    ++count;
                }
            }
        }
        return count;
    }
};
