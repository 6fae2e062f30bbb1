#pragma once

#include <initializer_list>

#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_story.h"

// The fighter as a story opponent holding pattern cards, against a human opponent, at a
// difficulty; StoryFrame runs its story program and then one fight frame.
class OstlinStoryFixture : public OstlinFixture {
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
    // Story frames until the fighter's action is `id` (at most `limit`), or -1.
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
