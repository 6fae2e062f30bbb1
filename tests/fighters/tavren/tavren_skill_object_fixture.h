#pragma once

#include <initializer_list>

#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"

// Objects of the fighter's skills made directly and updated alone, the owner's card levels
// set by hand.
class TavrenSkillObjectFixture : public TavrenFixture {
  protected:
    TavrenObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        CharacterObject* made = fighter->CreateObject(id, x, y, 1, 1, params.begin(),
                                                      static_cast<std::int32_t>(params.size()));
        return static_cast<TavrenObject*>(made);
    }
    void Level(int card, int level) {
        fighter->effectiveSkillLevels[static_cast<std::size_t>(card - 100)] =
            static_cast<std::uint8_t>(level);
    }
    void Update() { fighter->objects->UpdateAll(); }
    // The live objects of one id in one part.
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->part == part ? 1 : 0;
        return n;
    }
};
