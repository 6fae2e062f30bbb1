// Heltor's spell objects: what starts, ends and re-arms them, as tables where several cases
// share one shape (the star shot's wait and burst, the charging orb's star, the bombs'
// outcomes, the pillar waves, the cloud's rain, the great body, the emitters, the falling
// bomb's rows).
#include <cmath>
#include <map>
#include <set>

#include "battle/floor_table.h"
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_spell_ids.h"

namespace {
namespace heltor_spell_objects_test_local {

using namespace heltor;

// Runs Heltor's spell objects without playing the whole spell in most cases: a test makes an
// object straight in the fighter's pool, steps frames and reads its part, counters and hit fields.
// Contacts are written by hand into hitResult, and where an object depends on its owner's action
// the test holds the fighter in that action around each frame. The pool owns every object, so a
// pointer kept across frames has to pass Alive before it is read, and tables call ReleaseAll
// between cases so that leftovers are not counted.
class HeltorSpellObjects : public HeltorFixture {
  protected:
    HeltorSpellObjects() { opponent->x = 1200.0f; }

    // The third value is the part the pillar emitter, the cloud and the laser start in (2, 2 and 3
    // below); the falling bomb starts in part 0 whatever it says. The returned pointer belongs to
    // the pool and must not be deleted.
    HeltorObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params,
                       std::int8_t facing = 1) {
        const std::vector<float> values(params);
        return static_cast<HeltorObject*>(
            fighter->CreateObject(id, x, y, facing, kLayerFront, values.data(),
                                  static_cast<std::int32_t>(values.size())));
    }
    // Whether `o` is still a live object of the pool (a released one must not be read: its
    // slot is torn down, and may be made again as another object).
    bool Alive(const CharacterObject* o) const {
        // Compares addresses first and reads only what the pool lists, so `o` may point to a
        // released slot. A slot made again as another object still answers true, which is why
        // callers also check the part.
        for (CharacterObject* live : fighter->objects->GetObjectList()) {
            if (live == o && live->alive > 0) return true;
        }
        return false;
    }
    std::vector<CharacterObject*> InPart(std::int16_t id, std::int16_t part) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part == part && o->alive > 0) found.push_back(o);
        }
        return found;
    }
    // Runs frames until `done` or `limit` frames, listing every object of `id` that showed
    // up in `part`, as it was when first seen (a pooled slot that was released and made again
    // counts anew).
    template <typename Done>
    std::vector<TracedObject> Gather(std::int16_t id, std::int16_t part, int limit, Done done) {
        std::set<CharacterObject*> seen;
        std::vector<TracedObject> made;
        // `done` is asked before each frame, so a counter inside it ends one higher than the
        // frames run when it is what stops the loop. Objects already in the part when the call
        // starts are gathered on the first frame too.
        for (int i = 0; i < limit && !done(); ++i) {
            RunFrame();
            std::set<CharacterObject*> live;
            for (CharacterObject* o : fighter->objects->GetObjectList()) {
                if (o->alive <= 0) continue;
                // Noted before the filter below: an object that moves to another part stays in
                // `seen` and is not counted twice if it comes back.
                live.insert(o);
                if (o->action != id || o->part != part || seen.count(o)) continue;
                seen.insert(o);
                // Copies the values, since the slot may be released or reused before the caller
                // looks at them.
                made.push_back({o->action, o->part, o->x, o->y, o->facing, o->layer, o->params});
            }
            std::erase_if(seen, [&](CharacterObject* o) { return !live.count(o); });
        }
        return made;
    }
};

TEST_F(HeltorSpellObjects, TheStarShotWaitsFifteenTicksFliesAndBurstsOnItsEnds) {
    struct Case {
        const char* what;
        float x;
        bool hit;        // a contact right after the launch
        int burstAfter;  // frames until it shows its burst, -1: it is removed instead
    };
    // Both counts include the 16 frames of the wait and launch: a contact shows the burst on the
    // very next frame, 17, and the untouched shot on 182, which is 166 frames after the launch.
    const Case cases[] = {
        {"flies 180 ticks, then bursts", 200.0f, false, 182},
        {"a contact bursts it at once", 200.0f, true, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter->objects->ReleaseAll();
        HeltorObject* shot = Make(kObjectStarShot, c.x, 400.0f, {0.0f, 0.0f, 0.0f, 0.0f});
        opponent->x = 5000.0f;
        // The shot cannot hit during frames 1 to 15; frame 16 arms it and gives it its speed
        // together.
        for (int frame = 1; frame <= 16; ++frame) {
            RunFrame();
            if (frame < 16) {
                EXPECT_EQ(shot->hitsLeft, 0) << frame;
            }
        }
        EXPECT_EQ(shot->hitsLeft, 1);
        EXPECT_FLOAT_EQ(shot->vx, 35.0f);
        if (c.hit) shot->hitResult = 1;
        int frames = 16;
        shot->x = 200.0f;  // keep it on the stage for the long flight
        while (shot->part == 0 && frames < 400) {
            // Put back before every frame: at 35 a frame a shot from 200 would reach 200 + 43 * 35
            // = 1705 after 43 frames, past the 1690 at which the next test sees it removed, long
            // before its burst.
            shot->x = 200.0f;
            RunFrame();
            ++frames;
        }
        EXPECT_EQ(shot->part, 3);
        EXPECT_EQ(frames, c.burstAfter);
    }
}

TEST_F(HeltorSpellObjects, TheStarShotIsRemovedBeyondItsBounds) {
    // Each place lies outside one side only (right, left, top, bottom), so each bound is tried
    // alone. One frame is enough because the bounds also apply during the wait.
    const float places[][2] = {
        {1690.0f, 400.0f}, {-410.0f, 400.0f}, {600.0f, 1010.0f}, {600.0f, -110.0f}};
    for (const auto& at : places) {
        HeltorObject* shot = Make(kObjectStarShot, at[0], at[1], {0.0f, 0.0f, 0.0f, 0.0f});
        RunFrame();
        EXPECT_FALSE(Alive(shot)) << at[0] << " " << at[1];
    }
}

TEST_F(HeltorSpellObjects, AChargingOrbBurstsIntoAStarOnlyWhileItsSpellRuns) {
    // The spell is held in its part 3 (no declaration, no orbs of its own).
    const auto hold = [this](bool spellRuns) {
        // Called before each frame, it sets the action or part only when the fighter has left it,
        // so a spell already in place is not started again.
        if (!spellRuns) return;
        if (fighter->action != kSpellStarOrbs) fighter->SetAction(kSpellStarOrbs);
        if (fighter->part != 3) fighter->GotoPart(3);
    };
    for (const bool spellRuns : {true, false}) {
        SCOPED_TRACE(spellRuns);
        fighter->objects->ReleaseAll();
        // The round with the spell comes first; without this reset the second round would begin
        // with the fighter still in the spell.
        fighter->SetAction(0);
        hold(spellRuns);
        HeltorObject* orb = Make(kObjectChargingOrb, 600.0f, 200.0f, {54.0f, 150.0f, 0.0f});
        int fullAt = -1;
        int frame = 0;
        std::vector<CharacterObject*> bullets;
        while (Alive(orb) && orb->part == 0 && frame < 60) {  // a released orb's slot is made again
            hold(spellRuns);
            RunFrame();
            ++frame;
            // Keeps the first frame on which the orb's counter reads 1. The loop ends on the frame
            // the orb leaves part 0, so the difference checked below is the pause between full and
            // burst.
            if (fullAt < 0 && orb->counters[0] == 1) fullAt = frame;
        }
        bullets = InPart(kObjectChargingOrb, 4);
        if (!spellRuns) {
            EXPECT_EQ(orb->part, 2) << "it fades instead";
            EXPECT_TRUE(bullets.empty());
            continue;
        }
        EXPECT_EQ(frame - fullAt, 9);
        // A multiset ignores the order of creation but still catches a doubled angle. The five lie
        // 72 apart around the 54 the orb was made with: 54 - 144 = -90, then -18, 54, 126 and 54 +
        // 144 = 198.
        std::multiset<int> angles;
        for (CharacterObject* b : bullets) {
            angles.insert(static_cast<int>(b->Param(0)));
            EXPECT_FLOAT_EQ(b->Param(1), 7.5f);
        }
        EXPECT_EQ(angles, (std::multiset<int>{-90, -18, 54, 126, 198}));
    }
}

TEST_F(HeltorSpellObjects, ABombBurstsInOneOfFourOutcomesWithItsSmokeFacingRight) {
    // By the smoke's part (the outcome): the ring's size and the blasts.
    const std::map<int, std::size_t> ringOf = {{1, 10}, {2, 8}, {3, 8}, {4, 10}};
    std::set<int> outcomes;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        fighter->objects->ReleaseAll();
        // Seeded before the bomb is made, so each round draws the same numbers on every run.
        Seed(seed);
        // Made facing left, so the check on the smoke below shows that it does not take over the
        // bomb's facing.
        Make(kObjectThrownBomb, 640.0f, 30.0f, {2.0f, 0.0f, 0.0f}, -1);
        // Stops on the frame the last object leaves part 0, so the ring is counted as soon as the
        // bomb has burst.
        for (int i = 0; i < 20 && !InPart(kObjectThrownBomb, 0).empty(); ++i) RunFrame();
        int smoke = 0;
        std::size_t ring = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectThrownBomb)) {
            if (o->part >= 1 && o->part <= 4) {
                smoke = o->part;
                EXPECT_EQ(o->facing, 1);
            }
            if (o->part == 10 || o->part == 13) ++ring;
        }
        // Has to stop the test here: with no smoke found, ringOf.at(0) would throw.
        ASSERT_GE(smoke, 1) << seed;
        outcomes.insert(smoke);
        EXPECT_EQ(ring, ringOf.at(smoke)) << seed;
    }
    EXPECT_EQ(outcomes.size(), 4u) << "every outcome shows up over the seeds";
}

TEST_F(HeltorSpellObjects, ThePillarEmitterRaisesNineWavesAndEnds) {
    // Walking away from the opponent: no contact holds it in hit-stop.
    HeltorObject* emitter = Make(kObjectPillarRows, 1000.0f, 0.0f, {0.0f, 0.0f, 2.0f}, -1);
    int frames = 0;
    const auto pillars = Gather(kObjectPillarRows, 0, 400, [&] {
        // Counts the calls, one for each frame and a last one that ends the run, hence the `frames
        // - 1` below: 181 + 9 = 190 frames.
        ++frames;
        return !Alive(emitter) ||
               emitter->part != 2;  // its slot is made again as a pillar once it ends
    });
    EXPECT_EQ(pillars.size(), 9u * 9u) << "a wave: one, then four pairs";
    // A wave every 20 ticks; the frame that closes a wave ends its update without a step.
    EXPECT_EQ(frames - 1, 181 + 9);
    std::multiset<float> sizes;
    // Counting by exact float value works because 1.25 and 0.25 have exact binary forms. Nine
    // waves give 9 of the largest size and, as a pair each, 18 of the smallest.
    for (const TracedObject& p : pillars) sizes.insert(p.params[1]);
    EXPECT_EQ(sizes.count(1.25f), 9u);
    EXPECT_EQ(sizes.count(0.25f), 18u);
}

TEST_F(HeltorSpellObjects, TheCloudRainsFiftyOneBullets) {
    HeltorObject* cloud = Make(kObjectCloudOrb, 640.0f, 700.0f, {0.0f, 0.0f, 2.0f});
    const auto bullets =
        Gather(kObjectCloudOrb, 4, 260, [&] { return !Alive(cloud) || cloud->part != 2; });
    EXPECT_EQ(bullets.size(), 51u);
    // Tells a cloud that has finished raining from a run that merely used up its 260 frames.
    EXPECT_TRUE(!Alive(cloud) || cloud->part != 2) << "it fades after tick 169";
}

TEST_F(HeltorSpellObjects, TheRisingOrbCallsTheBodyAtTheTopWhereverItRose) {
    for (const float x : {200.0f, 1000.0f}) {
        fighter->objects->ReleaseAll();
        fighter->SetAction(kSpellRisingOrb);
        HeltorObject* orb = Make(kObjectRisingOrb, x, 300.0f, {-90.0f, 45.0f, 0.0f});
        for (int i = 0; i < 60 && Alive(orb); ++i) {
            // Set again before every frame so that the owner is still in the orb's spell when the
            // orb reaches the top.
            fighter->SetAction(kSpellRisingOrb);
            RunFrame();
        }
        const auto bodies = InPart(kObjectRisingOrb, 2);
        // Stops here when there is no body, since front() on an empty list is undefined.
        ASSERT_EQ(bodies.size(), 1u) << x;
        EXPECT_FLOAT_EQ(bodies.front()->x, 640.0f);
        EXPECT_FLOAT_EQ(bodies.front()->y, 900.0f);
    }
}

TEST_F(HeltorSpellObjects, AnEmitterOutsideTheGridFadesFromItsFirstFrameWithItsTrail) {
    fighter->SetAction(0);
    HeltorObject* emitter = Make(kObjectRainbowEmitter, 500.0f, 200.0f, {0.0f, 25.0f, 0.0f, 0.0f});
    RunFrame();
    EXPECT_EQ(emitter->counters[0], 2);
    // The top byte of the colour is the opacity, so below 255 the fade has already begun.
    EXPECT_LT(emitter->color >> 24, 255u);
    const auto trails = InPart(kObjectRainbowEmitter, 2);
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails.front()->hitsLeft, 0);
    Run(120);
    EXPECT_TRUE(Objects(*fighter, kObjectRainbowEmitter).empty() ||
                InPart(kObjectRainbowEmitter, 0).empty());
}

TEST_F(HeltorSpellObjects, PillarsHitFromFrameTwoAsAColumnStandingOnThem) {
    struct Case {
        const char* what;
        std::int16_t id;
        // The list does not own its values. They last as long as `cases` because the array is
        // brace-initialised in place; a Case returned from a function would refer to values
        // already gone.
        std::initializer_list<float> params;
        float scale;
        int stopsAtFrame;  // -1: it keeps its hit
    };
    const Case cases[] = {
        {"a row pillar of size 1.25", kObjectPillarRows, {0.0f, 1.25f, 0.0f}, 1.25f, 6},
        {"a shockwave centre", kObjectShockwave, {0.0f, 40.0f, 2.0f}, 1.0f, -1},
    };
    opponent->x = 1200.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter->objects->ReleaseAll();
        HeltorObject* pillar = Make(c.id, 300.0f, 0.0f, c.params);
        bool boxed = false;
        const std::int16_t part = pillar->part;
        for (int i = 0; i < 30; ++i) {
            // Read before RunFrame, which may advance the frame; the checks below are about the
            // frame the update worked from.
            const std::int16_t frameBefore = pillar->frame;  // what this frame's update sees
            RunFrame();
            if (!Alive(pillar) || pillar->part != part) break;
            if (!boxed && pillar->extraAttackBox) {
                boxed = true;
                EXPECT_EQ(frameBefore, 2);
                const FrameBox& box = pillar->extraAttackBox->box;
                // For size 1.25 the box is 80 * 1.25 = 100 wide with its top at -260 * 1.25 =
                // -325. Up is negative within the box, so a bottom of 0 puts its foot at the
                // pillar's own position.
                EXPECT_EQ(box.right - box.left, static_cast<int>(80.0f * c.scale));
                EXPECT_EQ(box.top, static_cast<int>(-260.0f * c.scale));
                EXPECT_EQ(box.bottom, 0);
            }
            // The row pillar has its hit up to frame 5 and none from frame 6 on. The hit is
            // expected from the start, even before the box appears on frame 2.
            const bool stopped = c.stopsAtFrame >= 0 && frameBefore >= c.stopsAtFrame;
            EXPECT_EQ(pillar->hitsLeft, stopped ? 0 : 1) << "frame " << frameBefore;
        }
        // Without this a pillar that never got a box would pass, as the box checks sit inside the
        // loop's condition.
        EXPECT_TRUE(boxed);
    }
}

TEST_F(HeltorSpellObjects, HitsReArmAfterTheirOwnPauses) {
    struct Case {
        const char* what;
        std::int16_t id;
        std::initializer_list<float> params;
        std::int16_t spell;  // the owner's action that keeps it going
        int pause;           // frames a contact stands before it may hit again
    };
    const Case cases[] = {
        {"the cloud's orb, every seventh frame",
         kObjectCloudOrb,
         {0.0f, 0.0f, 0.0f},
         kSpellCloud,
         7},
        {"a star beam, every sixth frame",
         kObjectStarPoint,
         {0.0f, 0.0f, 0.0f},
         kSpellStarBeams,
         6},
    };
    opponent->x = 1200.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter->objects->ReleaseAll();
        fighter->SetAction(c.spell);
        fighter->GotoPart(2);
        HeltorObject* made = Make(c.id, 300.0f, 300.0f, c.params);
        // The star point's beam is its child, in part 2.
        HeltorObject* o = made;
        if (c.id == kObjectStarPoint) {
            for (CharacterObject* child : InPart(kObjectStarPoint, 2)) {
                o = static_cast<HeltorObject*>(child);
            }
        }
        for (int i = 0; i < 20; ++i) {
            // Returned to part 2 before each frame, so the spell cannot move on and end the object
            // while it arms or waits.
            fighter->GotoPart(2);
            RunFrame();
        }
        ASSERT_GT(o->hitsLeft, 0);
        o->hitResult = 1;  // a contact
        int frames = 0;
        // The object has to clear hitResult itself; the frames that takes are its pause. The limit
        // of 30 turns a hit that never re-arms into a failed check instead of an endless loop.
        while (o->hitResult != 0 && frames < 30) {
            fighter->GotoPart(2);
            RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.pause);
        EXPECT_EQ(o->hitsLeft, 1);
    }
}

TEST_F(HeltorSpellObjects, TheGridsTrailsTurnIntoLasersAndTheEmittersGo) {
    fighter->hand.push_back({210, 1, {}});
    fighter->handCount = 1;
    fighter->StartSpellCardAction(kSpellGrid, 0);
    // Plays the real spell until it is past frame 10 of part 3, by which time the lasers have
    // replaced the trails; 400 frames is only a limit.
    for (int i = 0; i < 400 && !(fighter->part == 3 && fighter->frame > 10); ++i) RunFrame();
    RunFrame();
    EXPECT_EQ(InPart(kObjectRainbowEmitter, 3).size(), 9u) << "a laser for each emitter";
    EXPECT_EQ(InPart(kObjectRainbowEmitter, 4).size(), 9u) << "each with its overlay";
    EXPECT_TRUE(InPart(kObjectRainbowEmitter, 0).empty());
    EXPECT_TRUE(InPart(kObjectRainbowEmitter, 2).empty());
    for (CharacterObject* laser : InPart(kObjectRainbowEmitter, 3)) {
        // The angle is 0 for a laser along a row and 90 for one along a column.
        EXPECT_TRUE(laser->Param(0) == 0.0f || laser->Param(0) == 90.0f);
        EXPECT_GT(laser->hitsLeft, 0) << "it hits as it opens";
    }
}

TEST_F(HeltorSpellObjects, ALaserThatNeverHitsClosesAfter480Ticks) {
    opponent->x = 1200.0f;
    HeltorObject* laser = Make(kObjectRainbowEmitter, 0.0f, 900.0f, {0.0f, 0.0f, 3.0f, 0.0f});
    int open = 0;
    for (int i = 0; i < 700 && Alive(laser) && laser->part == 3; ++i) {
        RunFrame();
        // Alive is asked again because the frame just run may have released the laser.
        if (Alive(laser) && laser->counters[0] == 1) ++open;
    }
    // Counting ticks from 0, it is open on 4 to 479: 479 - 4 + 1 = 476 frames.
    EXPECT_EQ(open, 476) << "open from its fifth tick until its tick passes 479";
    EXPECT_TRUE(!Alive(laser) || laser->part != 3) << "it fades out and ends";
}

TEST_F(HeltorSpellObjects, TheFallingBombLandsAtZeroAndRaisesRowsOnTheStageOnly) {
    struct Case {
        float x;
        std::size_t pillars;  // ticks 0, 3, ..., 15 raise one to each side, inside -100..1380
    };
    // Six ticks (0, 3, 6, 9, 12, 15) with two sides give 12 in the middle. 1300 and -20 each lie
    // 80 from a limit, so the far side keeps its 6 and the near side only 2, making 8.
    const Case cases[] = {{640.0f, 12}, {1300.0f, 8}, {-20.0f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        fighter->objects->ReleaseAll();
        HeltorObject* bomb = Make(kObjectFallingBomb, c.x, 160.0f, {0.0f, 0.0f, 1.0f, 0.0f});
        EXPECT_EQ(bomb->part, 0) << "the bomb starts falling whatever its creator passes";
        for (int i = 0; i < 60 && bomb->part == 0; ++i) RunFrame();
        EXPECT_EQ(bomb->part, 2);
        EXPECT_FLOAT_EQ(bomb->y, 0.0f);
        // The condition is never true, so all 20 frames run and cover the last raising tick, 15.
        const auto pillars = Gather(kObjectFallingBomb, 3, 20, [] { return false; });
        EXPECT_EQ(pillars.size(), c.pillars);
        for (const TracedObject& p : pillars) {
            EXPECT_GE(p.x, -100.0f);
            EXPECT_LE(p.x, 1380.0f);
        }
        for (CharacterObject* p : InPart(kObjectFallingBomb, 3)) EXPECT_EQ(p->hitsLeft, 1);
    }
}

}  // namespace heltor_spell_objects_test_local
}  // namespace
