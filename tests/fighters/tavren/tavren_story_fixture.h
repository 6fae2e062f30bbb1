#pragma once

#include <deque>

#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_story.h"

// The fighter as a story opponent holding pattern cards, against a human opponent, at a
// difficulty; StoryFrame runs its story AI and then one fight frame.
class TavrenStoryFixture : public TavrenFixture {
  protected:
    // The fighter declared and ready for its first move.
    void Declared() {
        fighter->storyFlag = 1;
        tavren::StoryStep(*fighter) = 1;
        fighter->downCounters[0] = 1;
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
};
