#pragma once

#include <initializer_list>

#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_story.h"

// The fighter as a story opponent holding pattern cards at a difficulty; StoryFrame runs its
// story AI and then one fight frame.
class JaspetStoryFixture : public JaspetFixture {
  protected:
    void MakeStory(std::initializer_list<std::uint16_t> patterns, std::uint32_t difficulty) {
        frontEnd.difficulty = difficulty;
        fighter->controllerKind = kControllerStory;
        fighter->hand.clear();
        for (std::uint16_t pattern : patterns) fighter->hand.push_back({pattern, 1, {}});
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
    }
    void StoryFrame() {
        fighter->ReadBattleInput();
        RunFrame();
    }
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
