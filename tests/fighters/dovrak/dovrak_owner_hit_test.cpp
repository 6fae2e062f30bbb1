// The shots of Dovrak's normals and skills end the frame their fighter is being hit (a hit
// reaction 50-149), and fly on while it is not; the spent parts and effects do not check.
// (The chain's tips end with the grab itself, which the chain test plays.)
#include "fighters/dovrak/dovrak_fixture.h"

namespace {
namespace dovrak_owner_hit_test_local {

constexpr std::int16_t kHitReaction = 50;

class DovrakOwnerHit : public DovrakFixture {};

TEST_F(DovrakOwnerHit, TheShotsEndWhenTheFighterIsHit) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::int16_t part;
        bool ends;
    };
    const Case cases[] = {
        {"bursting bullet", 800, 0, true},
        {"homing bullet", 801, 0, true},
        {"homing bullet, C", 801, 2, true},
        {"homing burst", 801, 1, false},
        {"charging orb", 815, 0, true},
        {"orb shot", 815, 1, true},
        {"orb ring", 815, 2, false},
        {"chain link", 816, 1, true},
        {"chain flash", 816, 3, false},
        {"lance", 817, 0, true},
        {"lance puff", 817, 2, false},
        {"ringed shot", 821, 0, true},
        {"ringed shot, level 4", 821, 4, true},
        {"ringed shot's ring", 821, 1, false},
        {"disc", 827, 0, true},
        {"disc, held", 827, 5, true},
        {"spent disc", 827, 1, false},
    };
    for (const Case& c : cases) {
        for (const bool hit : {false, true}) {
            Reset();
            fighter->SetAction(hit ? kHitReaction : 0);
            // p3 60: the orb charges for 60 frames.
            const float params[] = {0.0f, 5.0f, static_cast<float>(c.part), 60.0f, 1.0f};
            CharacterObject* o = fighter->CreateObject(c.id, 600.0f, 300.0f, 1, 1, params, 5);
            fighter->objects->UpdateAll();
            const bool ended = !o->alive || o->action != c.id || o->part != c.part;
            EXPECT_EQ(ended, hit && c.ends) << c.name << (hit ? " while hit" : " at rest");
        }
    }
}

}  // namespace dovrak_owner_hit_test_local
}  // namespace
