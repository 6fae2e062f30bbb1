// Zandow's spell cards: the declaration (the card spent once at its frame, the opponent's
// freeze, the backdrop on every frame), what each spell sends out, the grabs' damage and
// exchange, the storm's pace, the cards that start nothing, and the spell objects' edges.
#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

namespace {
namespace zandow_spells_test_local {

using namespace zandow;

constexpr int kCardButton = 5;

class ZandowSpells : public ZandowFixture {
  protected:
    // A hand of the spell's card and a skill card behind it.
    void Hold(std::uint16_t card) {
        fighter->hand.clear();
        fighter->hand.push_back({card, 1, {}});
        fighter->hand.push_back({100, 1, {}});
        fighter->handCount = 2;
    }
    std::size_t Count(std::int16_t id, std::int16_t part = -1) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += part < 0 || o->part == part;
        return n;
    }
};

// Every spell declares once at its own frame: the front card goes, the opponent is frozen
// 40 frames, and the backdrop (picture 4) is up on every frame of the spell.
TEST_F(ZandowSpells, EachSpellDeclaresOnceAtItsFrameAndKeepsItsBackdropUp) {
    struct Case {
        std::int16_t action;
        std::int16_t part, frame;  // where the declaration falls
    };
    const Case cases[] = {{600, 0, 2}, {601, 0, 2}, {602, 0, 2}, {603, 0, 2}, {604, 0, 2},
                          {605, 0, 2}, {606, 0, 7}, {607, 1, 0}, {611, 0, 5}};
    for (const Case& c : cases) {
        Reset();
        Hold(static_cast<std::uint16_t>(c.action - 400));
        fighter->StartSpellCardAction(c.action, 0);
        int spent = 0;
        for (int i = 0; i < 600 && fighter->action == c.action; ++i) {
            const std::size_t before = fighter->hand.size();
            RunFrame();
            if (fighter->action != c.action) break;
            EXPECT_EQ(fighter->spellBackgroundIndex, 4) << c.action;
            EXPECT_GT(fighter->spellBackgroundTimer, 0) << c.action << " frame " << i;
            if (fighter->hand.size() == before) continue;
            ++spent;
            EXPECT_EQ(fighter->part, c.part) << c.action;
            EXPECT_EQ(fighter->frame, c.frame) << c.action;
            EXPECT_EQ(fighter->freezePending + fighter->freezeTimer, 40) << c.action;
            EXPECT_EQ(fighter->hand.front().cardId, 100) << c.action;
        }
        EXPECT_EQ(spent, 1) << c.action;
    }
}

TEST_F(ZandowSpells, SpellCardsStartOnTheGroundWithTheStickLevelOnly) {
    struct Case {
        std::uint16_t card;
        bool air;
        int stickX;
        std::int16_t want;
    };
    const Case cases[] = {{200, false, 0, 600}, {207, false, 0, 607}, {211, false, 0, 611},
                          {205, false, 1, 0},   {208, false, 0, 0},   {212, false, 0, 0},
                          {200, true, 0, 9}};
    for (const Case& c : cases) {
        Reset();
        if (c.air) {
            fighter->y = 300.0f;
            fighter->SetAction(9);
        }
        Hold(c.card);
        fighter->stickX = c.stickX;
        fighter->heldCounts[kCardButton] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.card << " stick " << c.stickX;
    }
}

// What each spell sends out over its run.
TEST_F(ZandowSpells, SpellsSendTheirObjects) {
    struct Case {
        std::int16_t action;
        std::int16_t object;
        std::int16_t part;
        std::size_t count;
    };
    const Case cases[] = {
        {602, kObjectSnakeVolley, 0, 5}, {605, kObjectHoverOrb, 0, 6},
        {606, kObjectMeteor, 0, 1},      {607, kObjectReaper, 0, 1},
        {611, kObjectWhirlpool, 0, 1},   {611, kObjectWhirlpool, 4, 1},
    };
    for (const Case& c : cases) {
        Reset();
        Hold(static_cast<std::uint16_t>(c.action - 400));
        opponent->x = 1100.0f;  // out of reach: nothing bursts on contact
        fighter->StartSpellCardAction(c.action, 0);
        std::size_t most = 0;
        for (int i = 0; i < 300 && fighter->action == c.action; ++i) {
            RunFrame();
            most = std::max(most, Count(c.object, c.part));
        }
        EXPECT_EQ(most, c.count) << c.action << " object " << c.object;
    }
}

class ZandowGrabs : public ZandowSpells {
  protected:
    ZandowGrabs() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~ZandowGrabs() override { GetBattleGlobals().installed.contact = nullptr; }
    // Plays the grab `action` as if its strike connected on the first frame it could.
    void Grab(std::int16_t action, int frames) {
        Hold(static_cast<std::uint16_t>(action - 400));
        fighter->StartSpellCardAction(action, 0);
        for (int i = 0; i < frames && fighter->action == action; ++i) {
            if (fighter->part == 0 && fighter->frame >= 4) fighter->hitResult = 1;
            RunFrame();
        }
    }
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

// 601 halves the opponent's health at 1:14 (nothing at 2 or less) and launches it.
TEST_F(ZandowGrabs, HalvingGrabHalvesTheHealthAndLaunches) {
    struct Case {
        std::int16_t hp;
        std::int16_t want;
    };
    const Case cases[] = {{9000, 4500}, {2, 2}, {1, 1}};
    for (const Case& c : cases) {
        Reset();
        GetBattleGlobals().installed.contact = &resolver_;
        opponent->hp = c.hp;
        bool launched = false;
        Hold(201);
        fighter->StartSpellCardAction(601, 0);
        for (int i = 0; i < 200 && fighter->action == 601; ++i) {
            if (fighter->part == 0 && fighter->frame >= 4) fighter->hitResult = 1;
            RunFrame();
            if (opponent->action == 74) {
                launched = true;
                EXPECT_EQ(opponent->hp, c.want) << c.hp;
                EXPECT_EQ(opponent->limit, 100) << c.hp;
                EXPECT_FLOAT_EQ(opponent->knockbackX, 35.0f);
                break;
            }
        }
        EXPECT_TRUE(launched) << c.hp;
    }
}

// 604 exchanges the two health values exactly once its pairs are home, then throws.
TEST_F(ZandowGrabs, ExchangingGrabSwapsTheHealthExactly) {
    fighter->hp = 1000;
    opponent->hp = 9000;
    Hold(204);
    fighter->StartSpellCardAction(604, 0);
    bool exchanged = false;
    for (int i = 0; i < 600 && fighter->action == 604; ++i) {
        if (fighter->part == 0 && fighter->frame >= 4) fighter->hitResult = 1;
        RunFrame();
        if (!exchanged && fighter->actionCounter() == 2) {
            exchanged = true;
            EXPECT_EQ(fighter->hp, 9000);
            EXPECT_EQ(opponent->hp, 1000);
        }
    }
    EXPECT_TRUE(exchanged);
    EXPECT_EQ(opponent->action, 71);
}

// A guarded grab (hit result 2) does not hold: the strike plays out.
TEST_F(ZandowGrabs, GuardedGrabPlaysOutWithoutHolding) {
    Hold(201);
    fighter->StartSpellCardAction(601, 0);
    for (int i = 0; i < 200 && fighter->action == 601; ++i) {
        if (fighter->part == 0 && fighter->frame >= 4) fighter->hitResult = 2;
        RunFrame();
        EXPECT_NE(opponent->action, 102);
        EXPECT_TRUE(Objects(*fighter, kObjectGate).empty());
    }
    EXPECT_EQ(fighter->action, 0);
}

// 603's advance, once up to speed, runs from 3.0 to 4.0 and drops back to 3.0.
TEST_F(ZandowSpells, StormAdvanceKeepsItsPace) {
    Hold(203);
    opponent->x = 2000.0f;
    fighter->StartSpellCardAction(603, 0);
    float slowest = 100.0f, fastest = 0.0f;
    for (int i = 0; i < 400 && fighter->action == 603; ++i) {
        RunFrame();
        if (fighter->part != 1 || fighter->partTicks < 45) continue;  // up to speed
        slowest = std::min(slowest, fighter->vx);
        fastest = std::max(fastest, fighter->vx);
    }
    EXPECT_NEAR(slowest, 3.0f, 0.11f);
    EXPECT_LE(fastest, 4.0f + 1e-4f);
    EXPECT_GT(fastest, 3.85f);
}

class ZandowSpellObjects : public ZandowSpells {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, float p0, float p1, float part,
                          std::int8_t facing = 1) {
        const float params[] = {p0, p1, part};
        return fighter->CreateObject(id, x, y, facing, 1, params, 3);
    }
};

// The orbiting pair vanishes the moment the owner leaves 604, whatever its phase.
TEST_F(ZandowSpellObjects, PairVanishesWhenTheExchangeEnds) {
    for (const std::int16_t phase : {0, 1, 2, 3}) {
        Reset();
        fighter->SetAction(604);
        CharacterObject* pair = Make(kObjectPair, 480.0f, 100.0f, 90.0f, 0.0f, 0.0f);
        static_cast<ZandowObject*>(pair)->counters[0] = phase;
        pair->UpdateAction();
        EXPECT_EQ(pair->alive, 1) << phase;
        fighter->SetAction(0);
        pair->UpdateAction();
        EXPECT_EQ(pair->alive, 0) << phase;
    }
}

// The meteor falls at its creation speed and lands only where there is floor under it.
TEST_F(ZandowSpellObjects, MeteorLandsOnTheFloorAtItsFallSpeed) {
    CharacterObject* meteor = Make(kObjectMeteor, 600.0f, 1000.0f, 0.0f, -80.0f, 0.0f);
    meteor->UpdateAction();
    EXPECT_FLOAT_EQ(meteor->y, 920.0f);
    int frames = 1;
    while (meteor->alive && frames < 40) {
        meteor->UpdateAction();
        ++frames;
    }
    EXPECT_EQ(meteor->alive, 0);
    EXPECT_LE(frames, 14);
    EXPECT_EQ(Count(kObjectMeteor, 2), 1u);  // the landing flash
}

// The reaping strike walks on at frame 6 only while still inside the stage ahead.
TEST_F(ZandowSpellObjects, ReaperStopsWalkingAtTheStageEdge) {
    struct Case {
        float x;
        std::int8_t facing;
        bool walks;
    };
    const Case cases[] = {{600.0f, 1, true},
                          {1279.0f, 1, true},
                          {1280.0f, 1, false},
                          {600.0f, -1, true},
                          {0.0f, -1, false}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 2000.0f;
        CharacterObject* reaper = Make(kObjectReaper, c.x, 0.0f, 0.0f, 0.0f, 0.0f, c.facing);
        for (int i = 0; i < 30 && reaper->alive && Count(kObjectReaper, 0) == 1; ++i) {
            reaper->UpdateAction();
        }
        EXPECT_EQ(Count(kObjectReaper, 0) > 1, c.walks) << c.x << " facing " << int(c.facing);
    }
}

// A reaped soul heals 25, never a knocked-out owner nor above the maximum.
TEST_F(ZandowSpellObjects, ReapedSoulHealsALivingOwnerUpToItsMaximum) {
    const std::int16_t top = fighter->maxHp;
    for (const auto& [hp, want] :
         {std::pair<std::int16_t, std::int16_t>{1000, 1025}, {top, top}, {0, 0}}) {
        Reset();
        fighter->hp = hp;
        CharacterObject* soul =
            Make(kObjectReaper, fighter->x + 20.0f, fighter->y + 100.0f, 0.0f, 1.0f, 1.0f);
        soul->UpdateAction();
        EXPECT_EQ(soul->alive, 0) << hp;
        EXPECT_EQ(fighter->hp, want) << hp;
    }
}

// The whirlpool's impact keeps striking: every third contact frame clears its result.
TEST_F(ZandowSpellObjects, WhirlpoolImpactReArmsEveryThirdContactFrame) {
    CharacterObject* impact = Make(kObjectWhirlpool, 600.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    impact->hitResult = 1;
    impact->UpdateAction();
    impact->UpdateAction();
    EXPECT_EQ(impact->hitResult, 1);
    impact->UpdateAction();
    EXPECT_EQ(impact->hitResult, 0);
    for (int i = 0; i < 40; ++i) impact->UpdateAction();
    EXPECT_EQ(impact->hitsLeft, 0) << "harmless from part tick 30";
}

}  // namespace zandow_spells_test_local
}  // namespace
