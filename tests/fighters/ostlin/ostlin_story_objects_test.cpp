// The story and scenario objects of Ostlin: the bomb's spread by CPU difficulty, what ends
// the bomb early, the spikes' shatter, and the carrier that pins its owner's x.
#include <algorithm>

#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_story_objects_test_local {

using namespace ostlin;

// Parks the opponent at 1200, well away from the bombs at 640. The constructor runs once per test,
// so tests that call Reset place the opponent again themselves.
class OstlinStoryObjects : public OstlinFixture {
  protected:
    OstlinStoryObjects() { opponent->x = 1200.0f; }
    // The bomb tests pass 6 as p2 and then look for part 6. The cast is unchecked and relies on
    // the fighter creating OstlinObjects.
    OstlinObject* Make(std::int16_t id, float x, float y, float p0, float p1, float p2) {
        const float params[3] = {p0, p1, p2};
        return static_cast<OstlinObject*>(
            fighter->CreateObject(id, x, y, 1, kLayerFront, params, 3));
    }
    // Looks the pointer up in the live list before reading through it, as the object may be gone
    // by then. One that lives on under another id or part also counts as gone.
    bool Alive(const CharacterObject* o, std::int16_t id, std::int16_t part) {
        const auto live = fighter->objects->GetObjectList();
        return std::find(live.begin(), live.end(), o) != live.end() && o->alive &&
               o->action == id && o->part == part;
    }
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->part == part;
        return n;
    }
};

TEST_F(OstlinStoryObjects, TheBombExplodesAfterItsFuseIntoASpreadByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t pieces;
    };
    for (const Case& c : {Case{0, 4u}, Case{1, 7u}, Case{2, 7u}, Case{3, 9u}}) {
        Reset();
        opponent->x = 1200.0f;
        frontEnd.difficulty = c.difficulty;
        OstlinObject* bomb = Make(kObjectBomb, 640.0f, 500.0f, -90.0f, 10.0f, 6.0f);
        int frames = 0;
        // The 300 bound only ends the loop if the bomb never goes off.
        while (Alive(bomb, kObjectBomb, 6) && frames < 300) {
            fighter->objects->UpdateAll();
            ++frames;
        }
        // The update that ends the bomb is counted too: it is still there after 180 and gone with
        // the 181st.
        EXPECT_EQ(frames, 181);
        EXPECT_EQ(Count(kObjectBomb, 5), c.pieces) << "difficulty " << c.difficulty;
        EXPECT_EQ(Count(kObjectBomb, 15), 1u) << "its flash";
    }
}

TEST_F(OstlinStoryObjects, TheBombBreaksEarlyWhenItsOwnerIsHitOrItIsWornDown) {
    for (bool ownerHit : {true, false}) {
        Reset();
        opponent->x = 1200.0f;
        OstlinObject* bomb = Make(kObjectBomb, 640.0f, 500.0f, -90.0f, 10.0f, 6.0f);
        if (ownerHit) {
            // Stands for the owner being hit; the other case wears down the bomb's own health
            // instead. A single update must end it either way.
            fighter->action = 50;
        } else {
            bomb->hp = -1;
        }
        fighter->objects->UpdateAll();
        EXPECT_FALSE(Alive(bomb, kObjectBomb, 6));
        EXPECT_EQ(Count(kObjectBomb, 5), 0u) << "no spread";
    }
}

TEST_F(OstlinStoryObjects, TheCarrierPinsItsOwnerThenFliesOff) {
    OstlinObject* carrier = Make(kObjectCarrier, 300.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    fighter->x = 500.0f;
    // The owner starts 200 away from the carrier, so the first update already has to pull it to
    // 300.
    for (int i = 0; i < 30; ++i) {
        fighter->objects->UpdateAll();
        EXPECT_FLOAT_EQ(fighter->x, 300.0f) << "frame " << i;
    }
    int frames = 0;
    // Passing the carrier's own part lets it change part without ending the loop.
    while (Alive(carrier, kObjectCarrier, carrier->part) && frames < 400) {
        fighter->objects->UpdateAll();
        ++frames;
    }
    // Counted after the 30 pinned updates above.
    EXPECT_LT(frames, 200) << "it flies off the stage";
    EXPECT_GT(fighter->x, 1000.0f) << "carried along until it left";
}

}  // namespace ostlin_story_objects_test_local
}  // namespace
