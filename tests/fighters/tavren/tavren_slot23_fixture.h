#pragma once

#include <algorithm>
#include <vector>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"

// The skills of slots 2 and 3 run one update at a time: the fighter's program, then its
// objects, without the opponent (collision is not part of these tests: contact results are
// written by hand where a case needs them).
class TavrenSlot23 : public TavrenFixture {
  protected:
    // One update of the fighter's program and its objects, then its motion.
    void Step() {
        fighter->UpdateAction();
        fighter->objects->UpdateAll();
        fighter->ApplyVelocity();
        Note();
    }
    // Only the fighter's program (objects hold still, nothing moves).
    void StepProgram() {
        fighter->UpdateAction();
        Note();
    }

    // Every object of `id` seen so far, in the order first seen (released ones included:
    // use their pointers only while they live).
    std::vector<CharacterObject*> Seen(std::int16_t id) const {
        std::vector<CharacterObject*> found;
        for (const Sighting& s : seen_) {
            if (s.id == id) found.push_back(s.object);
        }
        return found;
    }
    // The first-seen parameters of each object `id` seen, in order.
    std::vector<std::vector<float>> SeenParams(std::int16_t id) const {
        std::vector<std::vector<float>> found;
        for (const Sighting& s : seen_) {
            if (s.id == id) found.push_back(s.params);
        }
        return found;
    }
    void ForgetSeen() { seen_.clear(); }

  private:
    struct Sighting {
        std::int16_t id;
        CharacterObject* object;
        std::uint32_t handle;
        std::vector<float> params;
    };
    // Pool slots are reused: an object is told apart by its handle (slot and serial).
    void Note() {
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            if (!object->alive) continue;
            const bool known = std::any_of(seen_.begin(), seen_.end(), [&](const Sighting& s) {
                return s.handle == object->handle;
            });
            if (!known) seen_.push_back({object->action, object, object->handle, object->params});
        }
    }
    std::vector<Sighting> seen_;
};
