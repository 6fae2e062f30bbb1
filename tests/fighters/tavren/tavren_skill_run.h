#pragma once

#include <vector>

#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_skill_frame.h"

// A skill of the fighter run frame by frame with its button held for a while, with the
// bench's trace of the objects created as they were created, and the update on which the
// fighter's part changed.
class TavrenSkillRun : public TavrenFixture {
  protected:
    // A traced object and the update of the run it was created on.
    struct Spawned : TracedObject {
        int update;
    };

    // Starts `action` on the fighter; its button is held for the first `heldUpdates`.
    void Start(std::int16_t action, int heldUpdates) {
        fighter->SetAction(action);
        button_ = fighter_kit::SkillButton(action);
        held_ = heldUpdates;
        update_ = 0;
        partEntered.clear();
        StartTrace();
        traceStart_ = Trace(0).size();
    }
    // One frame; false once the fighter has left the skill it started in.
    bool Step() {
        const std::int16_t action = fighter->action;
        const std::int16_t part = fighter->part;
        fighter->heldCounts[button_] = update_ < held_ ? update_ + 1 : 0;
        ++update_;
        RunFrame();
        if (fighter->action == action && fighter->part != part) {
            partEntered.emplace_back(fighter->part, update_);
        }
        return fighter->action == action;
    }
    // Steps until the skill ends (at most `limit` updates); the update it ended on.
    int RunOut(int limit = 400) {
        while (update_ < limit) {
            if (!Step()) return update_;
        }
        return -1;
    }
    // The update on which the fighter's part became `part` (the first time), or -1.
    int EnteredOn(std::int16_t part) const {
        for (const auto& [p, u] : partEntered) {
            if (p == part) return u;
        }
        return -1;
    }
    // The objects of one action id (and part, when given) that the fighter's action created,
    // in creation order.
    std::vector<Spawned> Spawns(std::int16_t action, int part = -1) const {
        std::vector<Spawned> found;
        const std::vector<TracedFrame>& trace = Trace(0);
        for (std::size_t i = traceStart_; i < trace.size(); ++i) {
            for (const TracedObject& s : trace[i].created) {
                if (!s.byAction || s.action != action || (part >= 0 && s.part != part)) continue;
                found.push_back({s, static_cast<int>(i - traceStart_) + 1});
            }
        }
        return found;
    }
    int update() const { return update_; }

    // The fighter's action right after its own update in the last frame (before the
    // framework's control step could move it on).
    std::int16_t actionAfterUpdate = 0;

    std::vector<std::pair<std::int16_t, int>> partEntered;

  private:
    void AfterActions() override { actionAfterUpdate = fighter->action; }

    int button_ = fighter_kit::kSkillButtonB;
    int held_ = 0;
    int update_ = 0;
    std::size_t traceStart_ = 0;
};
