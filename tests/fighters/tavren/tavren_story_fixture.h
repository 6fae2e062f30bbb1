#pragma once

#include <deque>
#include <initializer_list>

#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_story.h"

// The fighter as a story opponent holding pattern cards, against a human opponent, at a
// difficulty; StoryFrame runs its story AI and then one fight frame.
class TavrenStoryFixture : public TavrenFixture {
  protected:
    void MakeStory(std::initializer_list<std::uint16_t> patterns, std::uint32_t difficulty) {
        frontEnd.difficulty = difficulty;
        fighter->controllerKind = kControllerStory;
        fighter->hand.clear();
        for (std::uint16_t pattern : patterns) fighter->hand.push_back({pattern, 1, {}});
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
    }
    // The fighter declared and ready for its first move.
    void Declared() {
        fighter->storyFlag = 1;
        tavren::StoryStep(*fighter) = 1;
        fighter->downCounters[0] = 1;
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
    // Frames of the action alone (no AI), until it leaves `id` or `limit` passes; the count.
    int RunWhileAction(std::int16_t id, int limit) {
        int frame = 0;
        while (frame < limit && fighter->action == id) {
            RunFrame();
            ++frame;
        }
        return frame;
    }
    // Runs frames until `done` holds just after the fighters' actions ran, before their
    // objects' first update (the frame is left there); the frames run, or -1.
    template <typename Done>
    int RunUntilAfterActions(Done done, int limit) {
        Tavren* both[] = {fighter.get(), opponent.get()};
        for (int frame = 1; frame <= limit; ++frame) {
            for (Tavren* f : both) f->UpdateStatus();
            for (Tavren* f : both) f->objects->UpdateAllStatus();
            for (Tavren* f : both) f->UpdateAction();
            if (done()) return frame;
            for (Tavren* f : both) f->UpdateControl();
            for (Tavren* f : both) f->objects->UpdateAll();
            for (Tavren* f : both) f->ApplyVelocity();
            for (Tavren* f : both) f->UpdateCounters();
            for (Tavren* f : both) f->UpdateTimers();
        }
        return -1;
    }
    // Runs frames until `done` holds (at most `limit`); the frames run, or -1.
    template <typename Done>
    int RunUntil(Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (done()) return frame;
        }
        return -1;
    }
};
