// Tavren's spell cards: the declaration, spawn counts and timings, holds, landings, the
// backdrop's linger, the hit chain's finisher and the system cards' actions.
#include <algorithm>
#include <set>

#include "battle/floor_table.h"
#include "fighters/tavren/tavren_fixture.h"
#include "fighters/tavren/tavren_object.h"

namespace {
namespace tavren_spell_test_local {

// Where a spawn happened: the fighter's part and part tick when the frame began.
struct Spawn {
    // The position is taken before the frame runs, so a spawn is filed under the tick that caused
    // it and not the one the fighter has moved on to.
    std::int16_t part;
    std::int32_t tick;
    int count;
    // Memberwise equality lets EXPECT_EQ compare whole spawn lists, so a missing, extra, late or
    // differently sized spawn fails a case.
    bool operator==(const Spawn&) const = default;
};

class TavrenSpell : public TavrenFixture {
  protected:
    TavrenSpell() {
        // Two cards with different ids let the declaration test tell which one was spent: 219 at
        // the front must go and 100 must stay.
        fighter->hand.push_back({219, 1, {}});
        fighter->hand.push_back({100, 1, {}});
        fighter->handCount = 2;
    }

    // Starts `spell` as a card does, then runs whole frames while the fighter stays in it
    // (at most `limit`), noting the frames that spawned objects `id`.
    std::vector<Spawn> Run(std::int16_t spell, std::int16_t id, int limit = 600) {
        // An object counts as fresh when it was not there at the end of the previous frame. The
        // comparison set starts empty, so objects of the same id left over from earlier would be
        // counted as spawns of the first frame; the pool must hold none of them when this is
        // called.
        fighter->StartSpellCardAction(spell, 0);
        std::vector<Spawn> spawns;
        std::set<CharacterObject*> known;
        frames = 0;
        while (fighter->action == spell && frames < limit) {
            const Spawn at{fighter->part, fighter->partTicks, 0};
            RunFrame();
            ++frames;
            int fresh = 0;
            std::set<CharacterObject*> now;
            for (CharacterObject* o : fighter->objects->GetObjectList()) {
                if (o->action == id) now.insert(o);
                if (o->action == id && !known.count(o)) ++fresh;
            }
            // Replacing the set, rather than adding to it, forgets objects that are gone. A later
            // object at the same address then counts as new, as long as one frame passed without
            // it.
            known = now;
            if (fresh > 0) spawns.push_back({at.part, at.tick, fresh});
        }
        return spawns;
    }

    // The part tick on which part `part` of the spell ended (the tick the frame began with),
    // or -1.
    std::int32_t EndTickOfPart(std::int16_t spell, std::int16_t part) {
        // Returns as soon as the part is left, usually with the spell still running, so a caller
        // that goes on to another spell has to reset the action itself. A part that is never
        // entered, or not left within 800 frames, gives -1.
        fighter->StartSpellCardAction(spell, 0);
        for (int i = 0; i < 800 && fighter->action == spell; ++i) {
            const bool inPart = fighter->part == part;
            const std::int32_t tick = fighter->partTicks;
            RunFrame();
            // Leaving the part can mean moving to another part or ending the spell, so both are
            // tested. The tick was saved before the frame because the change of part may already
            // have restarted the count.
            if (inPart && (fighter->action != spell || fighter->part != part)) return tick;
        }
        return -1;
    }

    int frames = 0;
};

TEST_F(TavrenSpell, DeclarationSpendsTheCardFreezesTheOpponentAndShowsTheBackdrop) {
    fighter->StartSpellCardAction(600, 0);  // declares on frame 2
    while (fighter->frame < 2) RunFrame();
    ASSERT_EQ(fighter->hand.size(), 1u);
    EXPECT_EQ(fighter->hand.front().cardId, 100);  // the front card went
    EXPECT_EQ(fighter->usedCards.back(), 219);
    // The sum is tested so that it does not matter which of the two fields holds the freeze on
    // this frame.
    EXPECT_EQ(fighter->freezePending + fighter->freezeTimer, 40);
    EXPECT_EQ(fighter->spellBackgroundIndex, 6);
    EXPECT_GT(fighter->spellBackgroundTimer, 0);
}

TEST_F(TavrenSpell, SpellsFireTheirObjectsOnTheirTicks) {
    struct Case {
        std::int16_t spell;
        std::int16_t object;
        std::vector<Spawn> expected;
    };
    std::vector<Spawn> pairs, ring, beams;
    // Two objects on each of ticks 0, 5, 10, 15 and 20 of part 1, ten in all. The ring below goes
    // on to tick 45 with one object at a time, and the beams to tick 70.
    for (int k = 0; k < 5; ++k) pairs.push_back({1, 5 * k, 2});
    for (int k = 0; k < 10; ++k) ring.push_back({1, 5 * k, 1});
    for (int c = 0; c < 15; ++c) beams.push_back({1, 5 * c, 8});  // four orbs, four beams
    const Case cases[] = {
        {600, 850, pairs},
        {601, 853, ring},
        {607, 857, beams},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        // The fighter ends a spell wherever its steps took it, so each case is put back on the
        // same spot first.
        fighter->x = 480.0f;
        fighter->y = 0.0f;
        EXPECT_EQ(Run(c.spell, c.object), c.expected);
        fighter->objects->ReleaseAll();
    }
}

TEST_F(TavrenSpell, AirSpellsFireAsManyAndLandInTheirLandingPart) {
    fighter->y = 200.0f;
    fighter->SetAction(9);
    const auto ring = Run(651, 853);
    // The list has one entry per frame that spawned something, so this is ten separate spawning
    // frames, not a count of objects.
    EXPECT_EQ(ring.size(), 10u);
    // Run stops on the first frame outside the spell, so action 0 here means the spell went
    // straight to standing with no other action in between.
    EXPECT_EQ(fighter->action, 0);
    EXPECT_FLOAT_EQ(fighter->y, FloorHeightAt(fighter->x));
}

TEST_F(TavrenSpell, BallsLeaveInThreeVolleysSixFramesApartFromFrameTen) {
    fighter->StartSpellCardAction(608, 0);
    std::vector<int> volleyFrames;
    int frame10 = -1;
    for (int i = 1; i < 300 && fighter->action == 608; ++i) {
        // A volley is recognised by the number of live balls growing by exactly two within one
        // frame. This relies on no ball being released in the same frame as a volley.
        const std::size_t before = Objects(*fighter, 858).size();
        RunFrame();
        // Only the first sighting is kept, because the fighter may stay on frame 10 for several
        // ticks. It gives the reference from which the three volleys are measured.
        if (frame10 < 0 && fighter->part == 0 && fighter->frame == 10) frame10 = i;
        if (Objects(*fighter, 858).size() == before + 2) volleyFrames.push_back(i);
    }
    ASSERT_EQ(volleyFrames.size(), 3u);
    EXPECT_EQ(volleyFrames[0], frame10);
    EXPECT_EQ(volleyFrames[1], frame10 + 6);
    EXPECT_EQ(volleyFrames[2], frame10 + 12);
    EXPECT_EQ(fighter->action, 0);  // hopped back and landed standing
}

TEST_F(TavrenSpell, HoldsEndOnReachingOrOnExceedingTheirLimit) {
    struct Case {
        std::int16_t spell;
        std::int16_t part;
        std::int32_t endTick;
    };
    // Reached: 604 part 2 (60), 619 part 1 (20), 669 part 1 (240); exceeded: the others.
    const Case cases[] = {{600, 1, 31}, {601, 1, 61},  {604, 2, 60}, {606, 1, 91},
                          {606, 2, 71}, {607, 1, 101}, {609, 1, 41}, {609, 2, 25},
                          {610, 1, 61}, {619, 1, 20},  {669, 1, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spell << " part " << c.part);
        fighter->x = 480.0f;
        // The previous case stopped in the middle of its spell, so the fighter is returned to
        // standing before the next one starts.
        fighter->SetAction(0);
        EXPECT_EQ(EndTickOfPart(c.spell, c.part), c.endTick);
        fighter->objects->ReleaseAll();
        // Spell 619 opens the hit chain's window, which must not still be counting when the next
        // case runs 669, the chain's own finisher.
        fighter->hitChainTimer = 0;
    }
}

TEST_F(TavrenSpell, TheBackdropLingersOnlyAfterTheSpellsThatSaySo) {
    struct Case {
        std::int16_t spell;
        std::int16_t linger;
    };
    const Case cases[] = {{600, 30}, {601, 60}, {608, 60}, {610, 120}, {604, 2},
                          {606, 2},  {607, 2},  {609, 2},  {619, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        fighter->x = 480.0f;
        fighter->SetAction(0);
        fighter->StartSpellCardAction(c.spell, 0);
        int guard = 0;
        // The frame the spell ends: UpdateTimers has counted the frame's backdrop down once.
        while (fighter->action == c.spell && ++guard < 800) RunFrame();
        EXPECT_EQ(fighter->action, 0);
        // A linger of 30 therefore reads 29 here, and the short linger of 2 reads 1.
        EXPECT_EQ(fighter->spellBackgroundTimer, c.linger - 1);
        fighter->objects->ReleaseAll();
        fighter->hitChainTimer = 0;
    }
}

TEST_F(TavrenSpell, LeapsRestartExactlyTwiceBeforeTheHighLeap) {
    fighter->StartSpellCardAction(614, 0);
    int leaps = 0;
    int bodyHits = 0;
    std::set<std::uint32_t> seen;  // handles: a released effect's slot is used again
    for (int i = 0; i < 600 && fighter->action == 614; ++i) {
        RunFrame();
        // Tick 0 with frame timer 0 holds only on the frame that enters part 1, so each leap is
        // counted once, however long it lasts.
        if (fighter->action == 614 && fighter->part == 1 && fighter->partTicks == 0 &&
            fighter->frameTimer == 0)
            ++leaps;
        for (CharacterObject* o : Objects(*fighter, 825)) {
            if (seen.insert(o->handle).second) ++bodyHits;
        }
        // The check is repeated because RunFrame may just have ended the spell, and the counter
        // would then belong to the next action.
        if (fighter->action == 614) {
            EXPECT_LE(fighter->actionCounter(), 2);
        }
    }
    // The first leap plus two restarts, which agrees with the counter never passing 2.
    EXPECT_EQ(leaps, 3);
    EXPECT_EQ(bodyHits, 5);  // each leap, the crouch before the high leap and the high leap
    EXPECT_EQ(fighter->action, 0);
}

TEST_F(TavrenSpell, HitChainRingsSevenOrbsAndOpensANineHundredFrameWindow) {
    fighter->StartSpellCardAction(619, 0);
    while (fighter->action == 619 && Objects(*fighter, 869).empty()) RunFrame();
    const auto orbs = Objects(*fighter, 869);
    ASSERT_EQ(orbs.size(), 7u);
    // The loop above stops on the very frame the orbs appear, so the window is still at its full
    // length; the next frame takes the first tick off it.
    EXPECT_EQ(fighter->hitChainTimer, 900);
    EXPECT_EQ(fighter->hitChainCount, 0);
    // Orbs 1-3 start on the far half of the ring, behind the fighters.
    EXPECT_EQ(
        std::count_if(orbs.begin(), orbs.end(), [](CharacterObject* o) { return o->layer == -1; }),
        3);
    RunFrame();
    EXPECT_EQ(fighter->hitChainTimer, 899);
}

TEST_F(TavrenSpell, FinisherWaitsForANeutralActionThenSpinsTheOrbsAndFires) {
    fighter->StartSpellCardAction(619, 0);
    while (fighter->action == 619) RunFrame();
    ASSERT_EQ(Objects(*fighter, 869).size(), 7u);
    // The count is written directly in place of landing seven hits, one for each orb in the ring.
    fighter->hitChainCount = 7;
    fighter->SetAction(300);  // attacking: the chain waits
    // Only the action step runs here, so the check shows that the chain leaves an attack alone
    // even though its count is complete.
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 300);
    fighter->SetAction(0);
    // The count was left at 7 during the attack, so one frame in a neutral action is enough to
    // start the finisher.
    RunFrame();
    ASSERT_EQ(fighter->action, 669);
    while (fighter->frame < 2) RunFrame();
    EXPECT_EQ(fighter->hitChainTimer, 0);  // the finisher closes the window as it declares
    EXPECT_EQ(fighter->hitChainCount, 0);
    EXPECT_EQ(fighter->freezePending + fighter->freezeTimer, 70);
    int shots = 0, rings = 0, swirls = 0;
    std::set<CharacterObject*> before;
    bool ringGone = false;
    for (int i = 0; i < 400 && fighter->action == 669; ++i) {
        RunFrame();
        int ringOrbs = 0;
        std::set<CharacterObject*> now;
        for (CharacterObject* o : Objects(*fighter, 869)) {
            now.insert(o);
            if (o->part == 0) ++ringOrbs;
            if (before.count(o)) continue;
            // The ring's orbs and the finisher's projectiles share id 869 and differ only by part.
            // An object is counted by the part it has on the first frame it is seen, so a later
            // change of part does not count it again.
            shots += o->part == 3;
            rings += o->part == 4;
            swirls += o->part == 5;
        }
        before = now;
        if (fighter->part >= 2 && ringOrbs == 0) ringGone = true;
    }
    // Ticks 0-180 of part 1: seven shots every even tick, a ring every 8th, a swirl every
    // 10th.
    EXPECT_EQ(shots, 91 * 7);
    EXPECT_EQ(rings, 23);
    EXPECT_EQ(swirls, 19);
    EXPECT_TRUE(ringGone);
    EXPECT_EQ(fighter->action, 0);
}

TEST_F(TavrenSpell, ChainOrbsLightOneByOneAndVanishWhenTheWindowCloses) {
    fighter->StartSpellCardAction(619, 0);
    while (fighter->action == 619) RunFrame();
    auto lit = [&] {
        int n = 0;
        for (CharacterObject* o : Objects(*fighter, 869)) n += o->part == 1;
        return n;
    };
    EXPECT_EQ(lit(), 0);
    fighter->hitChainCount = 3;
    RunFrame();
    EXPECT_EQ(lit(), 3);
    RunFrame();
    EXPECT_EQ(lit(), 3);  // each orb lights once
    fighter->hitChainTimer = 1;
    // One frame brings the timer to 0, and the second gives the orbs a turn to see the closed
    // window, whichever of the two is updated first.
    RunFrame();
    RunFrame();
    int ring = 0;
    for (CharacterObject* o : Objects(*fighter, 869)) ring += o->part == 0;
    EXPECT_EQ(ring, 0);
}

TEST_F(TavrenSpell, SystemCardActionsRearmTheChainAndRunTavrensSteps) {
    fighter->hitChainLatch = 1;
    fighter->SetAction(150);
    fighter->SetAction(696);
    // The latch is checked before any frame runs, so it is entering the action that clears it, not
    // one of the action's later steps.
    EXPECT_EQ(fighter->hitChainLatch, 0);
    EXPECT_EQ(fighter->freezePending, 10);  // the framework's set-up ran as well
    float fastest = 0.0f;
    const float start = fighter->x;
    for (int i = 0; i < 100 && fighter->action == 696; ++i) {
        RunFrame();
        // The peak is kept because the speed may have dropped again by the time the action ends.
        fastest = std::max(fastest, fighter->vx);
    }
    EXPECT_FLOAT_EQ(fastest, 20.0f);
    EXPECT_EQ(fighter->action, 0);
    EXPECT_GT(fighter->x, start + 100.0f);
    for (std::int16_t id : {695, 697, 698}) {
        fighter->hitChainLatch = 1;
        fighter->SetAction(id);
        EXPECT_EQ(fighter->hitChainLatch, 0) << id;
    }
    fighter->SetAction(695);
    const int ran = RunUntilAction(0, 100);
    EXPECT_EQ(ran, 24);                           // eight frames of 3 ticks, then standing
    EXPECT_EQ(fighter->spellBackgroundTimer, 0);  // no backdrop
}

TEST_F(TavrenSpell, SpellsRunTheirTimelineWhenNoObjectCanBeMade) {
    // The fighter's own steps only: without a pool nothing else may run.
    auto framesToStand = [&](std::int16_t spell) {
        // Counts calls of UpdateAction until the spell is left, or gives -1 if 800 is not enough.
        fighter->StartSpellCardAction(spell, 0);
        for (int i = 1; i < 800; ++i) {
            fighter->UpdateAction();
            if (fighter->action != spell) return i;
        }
        return -1;
    };
    for (std::int16_t spell : {600, 601, 604, 606, 607, 609, 610, 619}) {
        SCOPED_TRACE(spell);
        const int normal = framesToStand(spell);
        fighter->objects->ReleaseAll();
        ICharacterObjectManager* pool = fighter->objects;
        fighter->objects = nullptr;
        const int without = framesToStand(spell);
        // The pool goes back before anything else uses it, since the next spell's normal run needs
        // it to spawn and to release objects.
        fighter->objects = pool;
        // Two runs that never ended would both give -1 and compare equal, so the normal run must
        // also be shown to finish.
        EXPECT_GT(normal, 0);
        EXPECT_EQ(without, normal);
        fighter->hitChainTimer = 0;
    }
}

}  // namespace tavren_spell_test_local
}  // namespace
