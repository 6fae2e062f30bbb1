#pragma once

#include <algorithm>
#include <vector>

#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_skill_frame.h"

// A skill of the fighter run frame by frame with its button held for a while, recording
// every object the fighter's action creates as it was created, and the update on which the
// fighter's part changed.
class TavrenSkillRun : public TavrenFixture {
  protected:
    struct Spawned {
        std::int16_t action;
        std::int16_t part;
        float x, y;
        std::int8_t facing;
        std::int8_t layer;
        std::vector<float> params;
        int update;
    };

    // Starts `action` on the fighter; its button is held for the first `heldUpdates`.
    void Start(std::int16_t action, int heldUpdates) {
        fighter->SetAction(action);
        button_ = fighter_kit::SkillButton(action);
        held_ = heldUpdates;
        update_ = 0;
        spawned.clear();
        partEntered.clear();
    }
    // One frame; false once the fighter has left the skill it started in.
    bool Step() {
        const std::int16_t action = fighter->action;
        const std::int16_t part = fighter->part;
        fighter->heldCounts[button_] = update_ < held_ ? update_ + 1 : 0;
        ++update_;
        MarkSeen();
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
    // The recorded objects of one action id (and part, when given), in creation order.
    std::vector<Spawned> Spawns(std::int16_t action, int part = -1) const {
        std::vector<Spawned> found;
        for (const Spawned& s : spawned) {
            if (s.action == action && (part < 0 || s.part == part)) found.push_back(s);
        }
        return found;
    }
    int update() const { return update_; }

    // The fighter's action right after its own update in the last frame (before the
    // framework's control step could move it on).
    std::int16_t actionAfterUpdate = 0;

    std::vector<Spawned> spawned;
    std::vector<std::pair<std::int16_t, int>> partEntered;

  private:
    void AfterActions() override {
        actionAfterUpdate = fighter->action;
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            if (std::find(seen_.begin(), seen_.end(), object) != seen_.end()) continue;
            spawned.push_back({object->action, object->part, object->x, object->y, object->facing,
                               object->layer, object->params, update_});
        }
    }
    void MarkSeen() { seen_ = fighter->objects->GetObjectList(); }

    int button_ = fighter_kit::kSkillButtonB;
    int held_ = 0;
    int update_ = 0;
    std::vector<CharacterObject*> seen_;
};
