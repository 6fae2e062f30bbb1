#pragma once

#include <initializer_list>

#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_story.h"

// The fighter as a story opponent holding pattern cards at a difficulty; StoryFrame runs its
// story AI and then one fight frame.
class ZandowStoryFixture : public ZandowFixture {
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
    // Story frames until the fighter's action is `id` (at most `limit`); the frames, or -1.
    int StoryUntilAction(std::int16_t id, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            StoryFrame();
            if (fighter->action == id) return frame;
        }
        return -1;
    }
    // Frames until `done` holds (at most `limit`); the frames run, or -1.
    template <typename Done>
    int RunUntil(Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (done()) return frame;
        }
        return -1;
    }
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
