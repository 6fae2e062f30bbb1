// The objects of the skills of slots 2 and 3: the effects that ride on the owner and end
// with its action, the arcing shots, the hovering orbs and the barrier's graze limit.
#include "fighters/tavren/tavren_slot23_fixture.h"

namespace {
namespace tavren_skill_objects_slot23_test_local {

constexpr std::int16_t kGrapple = 820;
constexpr std::int16_t kArcingShot = 821;
constexpr std::int16_t kHoveringOrb = 822;
constexpr std::int16_t kBoundHit = 825;
constexpr std::int16_t kBarrier = 827;

class TavrenSlot23Objects : public TavrenSlot23 {
  protected:
    // Puts the object straight on the fighter's list without running the skill that would throw
    // it. The third parameter picks the part it starts in: {0, 12, 2} gives a bound hit effect in
    // part 2, {0, 0, 1, 0} an orb's glow in part 1.
    CharacterObject* Make(std::int16_t id, std::initializer_list<float> params, float x = 480.0f,
                          float y = 100.0f) {
        return fighter->CreateObject(id, x, y, 1, 1, params.begin(),
                                     static_cast<std::int32_t>(params.size()));
    }
    // Updates the objects alone. The fighter's own program does not run, so the owner stays in the
    // action and part the test has put it in.
    void UpdateObjects(int times = 1) {
        for (int i = 0; i < times; ++i) fighter->objects->UpdateAll();
    }
    // The owner in `action`, at `part`.
    void OwnerIn(std::int16_t action, std::int16_t part = 0) {
        fighter->SetAction(action);
        if (part != 0) fighter->GotoPart(part);
    }
    int Count(std::int16_t id, std::int16_t part) {
        int count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) count += o->part == part ? 1 : 0;
        return count;
    }
};

TEST_F(TavrenSlot23Objects, BoundHitEffectEndsWithItsOwnersAction) {
    // An afterglow (part 2) animates while the owner stays in the action that made it, and
    // goes as soon as the owner does something else instead of holding its frame for good.
    OwnerIn(565, 4);
    CharacterObject* glow = Make(kBoundHit, {0.0f, 12.0f, 2.0f});
    ASSERT_EQ(glow->part, 2);
    UpdateObjects(2);
    EXPECT_TRUE(glow->alive);
    EXPECT_EQ(glow->frameTimer, 2);
    // Nothing is done to the glow itself: it has to find out on its own next update that the owner
    // has left 565.
    fighter->SetAction(0);
    UpdateObjects();
    EXPECT_TRUE(Objects(*fighter, kBoundHit).empty());
}

TEST_F(TavrenSlot23Objects, BoundHitEffectRidesOnTheOwnerAndHoldsInItsHitStop) {
    OwnerIn(560);
    CharacterObject* hit = Make(kBoundHit, {0.0f, 12.0f, 0.0f});
    EXPECT_EQ(hit->hitsLeft, 1);
    // The position is written straight to the fighter, so the effect can reach 500, 40 only by
    // reading its owner during its own update.
    fighter->x = 500.0f;
    fighter->y = 40.0f;
    UpdateObjects();
    EXPECT_FLOAT_EQ(hit->x, 500.0f);
    EXPECT_FLOAT_EQ(hit->y, 40.0f);
    // Taken before the hit stop begins. Three updates follow, so an effect that ignored the
    // owner's hit stop would show a timer or frame that had moved on.
    const std::int16_t timer = hit->frameTimer;
    fighter->hitStop = 5;
    UpdateObjects(3);
    EXPECT_EQ(hit->frameTimer, timer);  // held with the owner
    fighter->hitStop = 0;
    // The effect ahead of the second kick lives only in the hop's actions (and spell 614).
    Make(kBoundHit, {-75.0f, 12.0f, 1.0f});
    // The owner is in 560, so the part 1 effect goes on its first update while the part 0 effect,
    // made by the same id, stays. Each part has its own rule for which owner actions keep it.
    UpdateObjects();
    EXPECT_EQ(Count(kBoundHit, 1), 0);
    EXPECT_EQ(Count(kBoundHit, 0), 1);
    fighter->SetAction(0);
    UpdateObjects();
    EXPECT_TRUE(Objects(*fighter, kBoundHit).empty());
}

TEST_F(TavrenSlot23Objects, BarrierWearsOutAfterMoreGrazesAtHigherLevels) {
    struct Case {
        int level;
        int grazes;
    };
    // The limit grows by three a level: 7 + 3 * level gives 7, 10 and 19. The hit count starts at
    // 4 at each of these levels, less than any of the limits, so the count alone cannot be what
    // ends the barrier.
    for (const Case c : {Case{0, 7}, Case{1, 10}, Case{4, 19}}) {
        SCOPED_TRACE(c.level);
        SetLevel(11, c.level);
        OwnerIn(570, 2);
        // Clears the barrier of the case before, which is still on the list in its part 1.
        fighter->objects->ReleaseAll();
        CharacterObject* barrier = Make(kBarrier, {0.0f, 1.0f, 0.0f});
        EXPECT_EQ(barrier->hitsLeft, 4);
        int grazes = 0;
        // The bound of 40 lies well above the largest limit, 19, so a barrier that did not wear
        // out would fail the count below instead of looping for ever.
        while (barrier->part == 0 && grazes < 40) {
            barrier->hitResult = 6;  // as the collision writes a graze: one hit spent
            --barrier->hitsLeft;
            ++grazes;
            UpdateObjects();
        }
        EXPECT_EQ(grazes, c.grazes);
        EXPECT_EQ(barrier->part, 1);
    }
}

TEST_F(TavrenSlot23Objects, BarrierHitsAgainAfterSixFramesAndEndsWithTheGlide) {
    OwnerIn(570, 2);
    CharacterObject* barrier = Make(kBarrier, {0.0f, 1.0f, 2.0f});
    EXPECT_EQ(barrier->part, 2);
    fighter->x = 700.0f;
    // Stands in for a contact. The barrier can hit again once its own update has put the result
    // back to 0: the result outlasts six updates and is gone after the seventh, hence the count of
    // 7 below.
    barrier->hitResult = 1;
    int frames = 0;
    while (barrier->hitResult != 0 && frames < 20) {
        UpdateObjects();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_FLOAT_EQ(barrier->x, 700.0f);
    // Part 3 of the owner is past the glide. The barrier answers by moving to its own closing part
    // and is given 20 updates to play it out, so it is not removed on the spot.
    fighter->GotoPart(3);
    UpdateObjects();
    EXPECT_EQ(barrier->part, 3);
    UpdateObjects(20);
    EXPECT_TRUE(Objects(*fighter, kBarrier).empty());
}

TEST_F(TavrenSlot23Objects, HoveringOrbIsHarmlessBeforeItsLaunchBelowLevel4) {
    struct Case {
        int level;
        std::int8_t hitsAtFirst;
    };
    for (const Case c : {Case{3, 0}, Case{4, 1}}) {
        SCOPED_TRACE(c.level);
        SetLevel(10, c.level);
        OwnerIn(551, 2);
        fighter->objects->ReleaseAll();
        // The second parameter is the speed, which the orb lowers as it hovers, and the fourth is
        // the tick of its launch, here 30.
        CharacterObject* orb = Make(kHoveringOrb, {72.0f, 44.0f, 0.0f, 30.0f});
        EXPECT_EQ(orb->hitsLeft, c.hitsAtFirst);
        EXPECT_EQ(orb->skillSlot, 10);
        // The first update is tick 0, so these 15 cover ticks 0 to 14. The next one, tick 15,
        // takes the hit away from the level 4 orb, and 14 more end on tick 29, the last before the
        // launch.
        UpdateObjects(15);
        EXPECT_EQ(orb->hitsLeft, c.hitsAtFirst);  // through tick 14
        UpdateObjects();
        EXPECT_EQ(orb->hitsLeft, 0);
        UpdateObjects(14);
        EXPECT_EQ(orb->frame, 0);
        EXPECT_LT(orb->Param(1), 1.0f);  // slowed down to a hover
        UpdateObjects();                 // tick 30: the launch
        EXPECT_EQ(orb->frame, 1);
        EXPECT_EQ(orb->hitsLeft, 1);
        EXPECT_FLOAT_EQ(orb->Param(1), 5.0f);
        // The launch adds a second object under the same id, the orb's glow. The list holds the
        // orb first and the glow after it.
        const auto glows = Objects(*fighter, kHoveringOrb);
        ASSERT_EQ(glows.size(), 2u);
        EXPECT_EQ(glows[1]->part, 1);
        EXPECT_EQ(glows[1]->layer, -1);
        UpdateObjects();
        EXPECT_FLOAT_EQ(glows[1]->x, orb->x);  // riding on the orb
    }
}

TEST_F(TavrenSlot23Objects, HoveringOrbsVanishInTwoFlashesWhenTheOwnerIsKnockedOut) {
    OwnerIn(550, 2);
    for (int i = 0; i < 3; ++i) Make(kHoveringOrb, {72.0f * i, 8.0f, 0.0f, 30.0f});
    UpdateObjects();
    // Only the hit points change; the owner's action is still 550. The orbs were made to launch on
    // tick 30, so all three are still hovering when they vanish.
    fighter->hp = 0;
    UpdateObjects();
    EXPECT_EQ(Count(kHoveringOrb, 0), 0);
    // Each orb leaves one flash in part 2 and one in part 3, so three orbs leave three of each.
    EXPECT_EQ(Count(kHoveringOrb, 2), 3);
    EXPECT_EQ(Count(kHoveringOrb, 3), 3);
    UpdateObjects(20);
    EXPECT_TRUE(Objects(*fighter, kHoveringOrb).empty());  // the flashes fade
}

TEST_F(TavrenSlot23Objects, LaunchedOrbEndsInFlashesOnContact) {
    OwnerIn(550, 2);
    // A launch tick of 0 leaves out the hover, so two updates are enough to bring the orb to its
    // launched frame.
    CharacterObject* orb = Make(kHoveringOrb, {0.0f, 8.0f, 0.0f, 0.0f});
    UpdateObjects(2);
    ASSERT_EQ(orb->frame, 1);
    orb->hitResult = 1;
    UpdateObjects();
    EXPECT_EQ(Count(kHoveringOrb, 0), 0);
    EXPECT_EQ(Count(kHoveringOrb, 2), 1);
    EXPECT_EQ(Count(kHoveringOrb, 3), 1);
    EXPECT_EQ(Count(kHoveringOrb, 1), 0);  // its glow went with it
}

TEST_F(TavrenSlot23Objects, AGlowWhoseParentIsGoneEndsAtOnce) {
    // Made directly in part 1, the glow has no orb to ride on, and it must end instead of staying
    // where it was made.
    CharacterObject* glow = Make(kHoveringOrb, {0.0f, 0.0f, 1.0f, 0.0f});
    ASSERT_EQ(glow->part, 1);
    UpdateObjects();
    EXPECT_TRUE(Objects(*fighter, kHoveringOrb).empty());
}

TEST_F(TavrenSlot23Objects, ArcingShotBouncesOffUnlessItHit) {
    struct Case {
        std::int32_t result;
        std::int8_t hitsLeft;  // as the collision left them
        bool bounces;
    };
    // Of these results only 2 turns the shot. A hit (1) and a graze (6) also spend its one hit but
    // leave it in part 0, and 0 with the hit unspent is a shot that has met nothing.
    const Case cases[] = {{2, 0, true}, {1, 0, false}, {6, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        OwnerIn(545, 3);
        fighter->objects->ReleaseAll();
        // Started 300 up so that the ground plays no part: at 25 sin 30 the shot sinks 12.5 a
        // frame, about 25 over the two updates.
        CharacterObject* shot = Make(kArcingShot, {30.0f, 25.0f, 0.0f}, 480.0f, 300.0f);
        UpdateObjects();
        // Read before the update that turns the shot, because the bounce overwrites it with half
        // the speed the other way.
        const float vx = shot->vx;
        shot->hitResult = c.result;
        shot->hitsLeft = c.hitsLeft;
        UpdateObjects();
        EXPECT_EQ(shot->part, c.bounces ? 1 : 0);
        EXPECT_EQ(Count(kArcingShot, 2), c.bounces ? 1 : 0);  // the flash where it turned
        if (c.bounces) {
            EXPECT_FLOAT_EQ(shot->vx, -0.5f * vx);
            EXPECT_GE(shot->vy, 7.0f);
            EXPECT_LT(shot->vy, 13.0f);
        }
    }
}

TEST_F(TavrenSlot23Objects, ArcingShotBouncesWhereItReachesTheGround) {
    OwnerIn(545, 3);
    CharacterObject* shot = Make(kArcingShot, {60.0f, 25.0f, 0.0f}, 480.0f, 60.0f);
    int frames = 0;
    while (shot->part == 0 && frames < 20) {
        UpdateObjects();
        ++frames;
    }
    // Three full moves of about 21.65 would already cover 64.95, so the turn shows one update
    // after the distance alone is used up.
    EXPECT_EQ(frames, 4);  // 60 down at 25 sin 60 a frame: the ground on the fourth update
    EXPECT_EQ(shot->part, 1);
    EXPECT_EQ(Count(kArcingShot, 2), 1);
}

TEST_F(TavrenSlot23Objects, GrappleEffectFollowsTheSlideAndFadesWhenItEnds) {
    OwnerIn(541, 3);
    CharacterObject* glow = Make(kGrapple, {0.0f, 0.0f, 0.0f});
    fighter->x = 600.0f;
    UpdateObjects();
    EXPECT_FLOAT_EQ(glow->x, 600.0f);
    // Out of the slide the glow changes to its fading part 2, which the next 30 updates play to
    // its end.
    fighter->GotoPart(5);
    UpdateObjects();
    EXPECT_EQ(glow->part, 2);
    UpdateObjects(30);
    EXPECT_TRUE(Objects(*fighter, kGrapple).empty());

    OwnerIn(540, 3);
    glow = Make(kGrapple, {0.0f, 0.0f, 3.0f});
    UpdateObjects(5);
    EXPECT_EQ(glow->part, 3);
    // The glow of the dive has no fade: one update after the owner leaves part 3 it is gone.
    fighter->GotoPart(4);
    UpdateObjects();
    EXPECT_TRUE(Objects(*fighter, kGrapple).empty());
}

}  // namespace tavren_skill_objects_slot23_test_local
}  // namespace
