// The lives and ends of Luddra's first skill objects: the burning shot 810, the rock burst
// 811, the walkers 812 and the vortex 813 (timed and hit-limited), and what each does when
// its owner is hit.
#include "battle/collision/hit_result.h"
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_skill_objects_test_local {

using namespace luddra;

constexpr std::int16_t kReel = 50;
constexpr std::int16_t kKnockedDown = 88;
// A vortex shrinks away in 10 frames, the last of them releasing it.
constexpr int kShrinking = 9;

class LuddraSkillObjects : public LuddraFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        const std::vector<float> values(params);
        return fighter->CreateObject(id, x, y, 1, kLayerFront, values.data(),
                                     static_cast<int>(values.size()));
    }

    // Frames until `object` is released (at most `limit`).
    int FramesAlive(CharacterObject* object, int limit) {
        int frames = 0;
        while (object->alive && frames < limit) {
            RunFrame();
            ++frames;
        }
        return frames;
    }

    // Frames `object` spends in `part` after this one, until it leaves it or is released (the
    // frame that releases it not counted).
    int FramesInPart(CharacterObject* object, std::int16_t part, int limit) {
        int frames = 0;
        for (int i = 0; i < limit && object->alive; ++i) {
            RunFrame();
            if (!object->alive || object->part != part) break;
            ++frames;
        }
        return frames;
    }

    // The objects made on the last traced frame in `part`.
    int MadeInPart(std::int16_t part) {
        int made = 0;
        for (const TracedObject& o : Trace(0).back().created) made += o.part == part ? 1 : 0;
        return made;
    }
};

// The shot lives its lifetime p3 (15 + 5 x level, or 120 charged; it ends on the frame its
// part ticks reach it) and ends at once when its owner is knocked down, not when it only
// reels; it smokes and flames every fifth frame.
TEST_F(LuddraSkillObjects, TheBurningShotLivesItsLifetimeOrUntilItsOwnerIsHit) {
    struct Case {
        float part;
        float life;
        std::int16_t owner;
        int frames;
    };
    for (const Case& c : {Case{0.0f, 15.0f, kStand, 16}, Case{4.0f, 35.0f, kStand, 36},
                          Case{0.0f, 120.0f, kReel, 121}, Case{4.0f, 120.0f, kKnockedDown, 1}}) {
        Reset();
        CharacterObject* shot =
            Make(kObjectBurningShot, 300.0f, 100.0f, {0.0f, 0.0f, c.part, c.life});
        fighter->SetAction(c.owner);
        EXPECT_EQ(FramesAlive(shot, 300), c.frames) << c.part << " " << c.life;
    }
    Reset();
    CharacterObject* shot = Make(kObjectBurningShot, 300.0f, 100.0f, {0.0f, 0.0f, 4.0f, 120.0f});
    StartTrace();
    for (int frame = 0; frame < 20; ++frame) RunFrame();
    int smoke = 0;
    int flames = 0;
    for (const TracedFrame& f : Trace(0)) {
        for (const TracedObject& o : f.created) {
            smoke += o.part == 5 ? 1 : 0;
            flames += o.part == 2 ? 1 : 0;
        }
    }
    EXPECT_NE(shot->alive, 0);
    EXPECT_EQ(smoke, 4);
    EXPECT_EQ(flames, 4);
}

// A ground impact forgives every graze and five lost clashes, each costing no hit; the sixth
// lost clash stays. At level 4 it makes a second impact 100 further on at its frame 6, and
// that one a third; below level 4 none.
TEST_F(LuddraSkillObjects, TheRockImpactForgivesGrazesAndFiveLostClashes) {
    struct Case {
        std::int32_t result;
        int times;
        std::int32_t left;
    };
    for (const Case& c : {Case{kHitGrazed, 8, kHitNone}, Case{kHitDestroyedInClash, 5, kHitNone},
                          Case{kHitDestroyedInClash, 6, kHitDestroyedInClash}}) {
        Reset();
        CharacterObject* impact = Make(kObjectRockBurst, 600.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        RunFrame();
        for (int i = 0; i < c.times; ++i) {
            impact->hitResult = c.result;
            impact->hitsLeft = 0;
            RunFrame();
        }
        EXPECT_EQ(impact->hitResult, c.left) << c.result << " x" << c.times;
        EXPECT_EQ(impact->hitsLeft, c.left == kHitNone ? 1 : 0) << c.result << " x" << c.times;
    }
    for (const auto& [level, further] : {std::pair{3, 0}, std::pair{4, 2}}) {
        Reset();
        SetLevel(1, level);
        Make(kObjectRockBurst, 600.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        StartTrace();
        for (int frame = 0; frame < 20; ++frame) RunFrame();
        std::vector<float> xs;
        for (const TracedFrame& f : Trace(0)) {
            for (const TracedObject& o : f.created) {
                if (o.action == kObjectRockBurst && (o.part == 3 || o.part == 4)) xs.push_back(o.x);
            }
        }
        ASSERT_EQ(static_cast<int>(xs.size()), further) << level;
        if (further == 2) {
            EXPECT_FLOAT_EQ(xs[0], 700.0f);
            EXPECT_FLOAT_EQ(xs[1], 800.0f);
        }
    }
}

// A walker struck by an opposing attack or touching anything is knocked away (part 4, back
// and up, harmless) and lands in part 6; hovering it ends when its owner is hit, lobbed or
// walking too; walking off a ledge it falls again.
TEST_F(LuddraSkillObjects, AWalkerIsKnockedAwayAndLandsHarmless) {
    struct Case {
        float part;
        bool struck;  // its HP below 0, else a contact result
    };
    for (const Case& c :
         {Case{0.0f, true}, Case{0.0f, false}, Case{3.0f, true}, Case{3.0f, false}}) {
        Reset();
        CharacterObject* walker =
            Make(kObjectWalker, 600.0f, c.part == 0.0f ? 200.0f : 0.0f, {6.0f, 1.0f, c.part});
        RunFrame();
        if (c.struck) {
            walker->hp = -1;
        } else {
            walker->hitResult = kHitGuarded;
        }
        RunFrame();
        EXPECT_EQ(walker->part, 4) << c.part << " " << c.struck;
        EXPECT_EQ(walker->hitsLeft, 0);
        EXPECT_FLOAT_EQ(walker->vx, -4.0f);
        for (int frame = 0; frame < 200 && walker->alive && walker->part < 6; ++frame) RunFrame();
        EXPECT_EQ(walker->part, 6) << c.part << " " << c.struck;
        EXPECT_FLOAT_EQ(walker->y, 0.0f);
        EXPECT_EQ(walker->hitsLeft, 0);
    }
    for (const float part : {0.0f, 2.0f, 3.0f}) {
        Reset();
        CharacterObject* walker =
            Make(kObjectWalker, 600.0f, part == 3.0f ? 0.0f : 200.0f, {6.0f, 1.0f, part});
        RunFrame();
        fighter->SetAction(kReel);
        RunFrame();
        EXPECT_EQ(walker->alive, 0) << part;
    }
}

// The timed vortex lives (level + 3) x 20 frames after its core stops (40 frames after the
// throw), then shrinks away in 10; the owner starting the throw again cuts it short.
TEST_F(LuddraSkillObjects, TheTimedVortexLivesByLevel) {
    for (const int level : {0, 2, 4}) {
        Reset();
        SetLevel(3, level);
        CharacterObject* vortex = Make(kObjectRockVortex, 600.0f, 100.0f, {7.0f, 6.0f, 0.0f});
        EXPECT_EQ(FramesInPart(vortex, 0, 100), 40) << level;
        EXPECT_EQ(FramesInPart(vortex, 1, 400), (level + 3) * 20 + kShrinking) << level;
        EXPECT_EQ(vortex->alive, 0) << level;
    }
    Reset();
    CharacterObject* vortex = Make(kObjectRockVortex, 600.0f, 100.0f, {7.0f, 6.0f, 0.0f});
    for (int frame = 0; frame < 50; ++frame) RunFrame();
    ASSERT_EQ(vortex->part, 1);
    fighter->SetAction(560);
    EXPECT_EQ(FramesAlive(vortex, 100), 11);
}

// The timed core ends when its owner is hit; the open vortex and the hit-limited core do not.
TEST_F(LuddraSkillObjects, OnlyTheTimedCoreEndsWhenItsOwnerIsHit) {
    struct Case {
        float part;
        int before;
        bool ends;
    };
    for (const Case& c : {Case{0.0f, 1, true}, Case{0.0f, 45, false}, Case{3.0f, 1, false}}) {
        Reset();
        CharacterObject* vortex = Make(kObjectRockVortex, 600.0f, 100.0f, {7.0f, 6.0f, c.part});
        for (int frame = 0; frame < c.before; ++frame) RunFrame();
        fighter->SetAction(kReel);
        RunFrame();
        EXPECT_EQ(vortex->alive == 0, c.ends) << c.part << " " << c.before;
    }
}

// The hit-limited vortex: untouched it lives 121 frames; after a hit or guard it strikes again
// 10 frames later; every fifth graze gives a hit back, a lost clash is forgiven; once its hits
// are spent it shrinks away.
TEST_F(LuddraSkillObjects, TheHitLimitedVortexRearmsAndShrinksAway) {
    const auto openVortex = [&] {
        CharacterObject* vortex = Make(kObjectRockVortex, 600.0f, 100.0f, {7.0f, 6.0f, 3.0f});
        while (vortex->alive && vortex->part == 3) RunFrame();
        return vortex;
    };
    Reset();
    CharacterObject* vortex = openVortex();
    ASSERT_EQ(vortex->part, 4);
    EXPECT_EQ(vortex->hitsLeft, 5);
    EXPECT_EQ(FramesInPart(vortex, 4, 400), 120 + kShrinking);
    EXPECT_EQ(vortex->alive, 0);

    Reset();
    vortex = openVortex();
    vortex->hitResult = kHitStaggered;
    vortex->hitsLeft = 4;
    int rearmed = 0;
    while (vortex->hitResult != kHitNone && rearmed < 20) {
        RunFrame();
        ++rearmed;
    }
    EXPECT_EQ(rearmed, 10);
    EXPECT_EQ(vortex->hitsLeft, 4);

    struct Case {
        std::int32_t result;
        int times;
        std::int32_t hitsAfter;  // from 3 hits left
    };
    for (const Case& c :
         {Case{kHitGrazed, 4, 3}, Case{kHitGrazed, 5, 4}, Case{kHitDestroyedInClash, 3, 3}}) {
        Reset();
        vortex = openVortex();
        vortex->hitsLeft = 3;
        for (int i = 0; i < c.times; ++i) {
            vortex->hitResult = c.result;
            RunFrame();
            EXPECT_EQ(vortex->hitResult, kHitNone) << c.result << " " << i;
        }
        EXPECT_EQ(vortex->hitsLeft, c.hitsAfter) << c.result << " x" << c.times;
    }

    Reset();
    vortex = openVortex();
    for (int frame = 0; frame < 20; ++frame) RunFrame();
    vortex->hitsLeft = 0;
    EXPECT_EQ(FramesAlive(vortex, 100), 10);
}

// Open, either vortex pulls the opponent toward its x, harder each frame up to 7.
TEST_F(LuddraSkillObjects, TheVortexPullsTheOpponentTowardIt) {
    for (const float part : {0.0f, 3.0f}) {
        Reset();
        Make(kObjectRockVortex, 500.0f, 100.0f, {7.0f, 6.0f, part});
        const float start = opponent->x;
        for (int frame = 0; frame < 120; ++frame) RunFrame();
        EXPECT_LT(opponent->x, start - 100.0f) << part;
    }
}

}  // namespace luddra_skill_objects_test_local
}  // namespace
