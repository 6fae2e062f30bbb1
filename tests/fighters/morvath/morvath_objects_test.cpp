// Morvath's objects that live on their owner: the marks and blasts that end the frame their
// fighter leaves the attack they serve, and the healing field that heals only a fighter
// standing on it.
#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_objects_test_local {

using namespace morvath;

class MorvathObjects : public MorvathFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float part) {
        const float params[3] = {0.0f, 0.0f, part};
        return fighter->CreateObject(id, fighter->x, fighter->y, fighter->facing, kLayerFront,
                                     params, 3);
    }
};

TEST_F(MorvathObjects, AttachedObjectsEndWhenTheirFighterLeavesWhatTheyServe) {
    struct Case {
        const char* name;
        std::int16_t id;
        float part;
        std::int16_t ownerAction;
        std::int16_t ownerFrame;
    };
    const Case cases[] = {
        {"far A mark", kObjectBody, 0, 301, 2},
        {"string mark", kObjectBody, 9, 320, 5},
        {"air up stream", kObjectBody, 12, 309, 4},
        {"held blast", kObjectHeldBlast, 0, 510, 5},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.ownerAction);
        fighter->SetFrame(c.ownerFrame);
        CharacterObject* object = Make(c.id, c.part);
        object->UpdateUnlessFrozen();
        EXPECT_EQ(object->alive, 1) << c.name << " while served";
        fighter->SetAction(0);
        object->UpdateUnlessFrozen();
        EXPECT_EQ(object->alive, 0) << c.name << " once the fighter stands";
    }
}

TEST_F(MorvathObjects, TheHealingFieldHealsOnlyAFighterStandingOnIt) {
    struct Case {
        const char* name;
        float ownerAway;
        std::int16_t hp;
        std::int16_t wantHp;
        std::int16_t wantSpirit;
        std::int16_t wantGauge;
    };
    // A knocked-out fighter closes the field: nothing more comes of it.
    const Case cases[] = {
        {"on the field", 100.0f, 5000, 5003, 10, 3},
        {"just off it", 101.0f, 5000, 5000, 0, 0},
        {"knocked out", 0.0f, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetActionAtPart(610, 1);
        CharacterObject* field = Make(kObjectHealingField, 0);
        // Opened (full alpha) with the fighter away from it.
        fighter->x = field->x + 400.0f;
        for (int i = 0; i < 60; ++i) field->UpdateUnlessFrozen();
        fighter->x = field->x + c.ownerAway;
        fighter->hp = c.hp;
        fighter->spirit = 0;
        const std::int16_t gauge = fighter->cardGauge;
        field->x = fighter->x - c.ownerAway;
        field->UpdateUnlessFrozen();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fighter->hp, c.wantHp);
        EXPECT_EQ(fighter->spirit, c.wantSpirit);
        EXPECT_EQ(fighter->cardGauge, gauge + c.wantGauge);
    }
}

}  // namespace morvath_objects_test_local
}  // namespace
