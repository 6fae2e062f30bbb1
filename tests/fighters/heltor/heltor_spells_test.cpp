// Heltor's spell cards: the declaration of each (the card spent once, the opponent frozen 40
// frames, the forecast, the backdrop on every frame), the spawns and holds the programs time,
// the air spell's landing and the system cards' guard dash.
#include <set>

#include "battle/floor_table.h"
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace heltor_spells_test_local {

using namespace heltor;

class HeltorSpells : public SpellCardBench<HeltorFixture> {
  protected:
    void Clear() {
        fighter->objects->ReleaseAll();
        opponent->objects->ReleaseAll();
        fighter->SetAction(0);
        opponent->SetAction(0);
        fighter->x = 480.0f;
        fighter->y = 0.0f;
        opponent->x = 800.0f;
        opponent->y = 0.0f;
        fighter->freezePending = fighter->freezeTimer = 0;
        fighter->spellBackgroundTimer = 0;
        opponent->freezePending = opponent->freezeTimer = 0;
    }
};

TEST_F(HeltorSpells, EveryDeclarationSpendsTheCardOnceFreezesAndShowsTheBackdrop) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        bool backdrop;      // up on every frame of the spell
        bool forecast;      // the declaration steps the weather forecast
        std::int16_t ends;  // the action the spell leaves into
    };
    const Case cases[] = {
        {600, 200, true, true, 0},  {601, 201, true, true, 0}, {602, 202, true, true, 0},
        {603, 203, true, true, 0},  {604, 204, true, true, 0}, {605, 205, true, true, 0},
        {606, 206, true, true, 0},  {607, 207, true, true, 0}, {608, 208, true, true, 0},
        {610, 210, true, true, 0},  {611, 211, true, true, 0}, {612, 212, false, false, 0},
        {613, 213, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Clear();
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1);
        EXPECT_EQ(fighter->usedCards.size(), 1u);
        EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
        EXPECT_EQ(run.freezeAtDeclare, 40);
        EXPECT_EQ(run.declareSounds, 1);
        EXPECT_EQ(run.framesWithBackdrop, c.backdrop ? run.frames - 1 : 0);
        EXPECT_EQ(run.forecastSteps, c.forecast ? 1 : 0);
        EXPECT_EQ(run.endAction, c.ends);
    }
}

TEST_F(HeltorSpells, TheAirSpellHangsThenLandsStanding) {
    fighter->y = 300.0f;
    fighter->SetAction(kFall);
    const SpellCardRun run = PlaySpell(kSpellAirStarOrbs, 201);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(run.framesWithBackdrop, run.frames - 1);
    EXPECT_EQ(run.endAction, 0);
    EXPECT_FLOAT_EQ(fighter->y, FloorHeightAt(fighter->x));
    EXPECT_EQ(Objects(*fighter, kObjectChargingOrb).size() > 0, true);
}

// The frames (from the start) on which a spell created objects of one id, and how many.
class HeltorSpellSpawns : public HeltorSpells {
  protected:
    std::vector<std::pair<std::int32_t, int>> Spawns(std::int16_t spell, std::uint16_t card,
                                                     std::int16_t id) {
        HoldCard(card);
        fighter->StartSpellCardAction(spell, 0);
        std::vector<std::pair<std::int32_t, int>> spawns;
        std::set<CharacterObject*> known;
        for (int frame = 1; frame < 900 && fighter->action == spell; ++frame) {
            const std::int16_t part = fighter->part;
            RunFrame();
            int fresh = 0;
            std::set<CharacterObject*> now;
            for (CharacterObject* o : Objects(*fighter, id)) {
                now.insert(o);
                if (!known.count(o) && o->part == partOf) ++fresh;
            }
            known = now;
            if (fresh > 0) spawns.push_back({part, fresh});
        }
        return spawns;
    }
    std::int16_t partOf = 0;
};

TEST_F(HeltorSpellSpawns, SpellsLayTheirObjectsInTheirCounts) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t object;
        std::int16_t objectPart;  // the part the spell creates them in
        int total;
    };
    const Case cases[] = {
        {600, 200, kObjectStarShot, 0, 26},       // 13 mirrored pairs
        {601, 201, kObjectChargingOrb, 0, 5},     // one orb per star point
        {602, 202, kObjectStarPoint, 0, 5},       // the ring of points
        {602, 202, kObjectStarPoint, 4, 5},       // the bursts on the star's points
        {603, 203, kObjectThrownBomb, 0, 4},      // four bombs
        {604, 204, kObjectPillarRows, 2, 2},      // an emitter to each side
        {610, 210, kObjectRainbowEmitter, 0, 9},  // five rows and four columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spell << " object " << c.object);
        Clear();
        partOf = c.objectPart;
        int total = 0;
        for (const auto& [part, count] : Spawns(c.spell, c.card, c.object)) total += count;
        EXPECT_EQ(total, c.total);
    }
}

TEST_F(HeltorSpells, TheGridLaysItsRowsAndColumnsFromTheEdgeBehind) {
    fighter->facing = -1;
    fighter->x = 700.0f;
    std::multiset<int> rows, columns;
    HoldCard(210);
    fighter->StartSpellCardAction(kSpellGrid, 0);
    std::set<CharacterObject*> known;
    for (int i = 0; i < 400 && fighter->action == kSpellGrid; ++i) {
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectRainbowEmitter)) {
            if (o->part != 0 || known.count(o)) continue;
            known.insert(o);
            // Where it was laid: it has flown one frame since.
            if (o->Param(0) == 0.0f) rows.insert(static_cast<int>(o->y));
            if (o->Param(0) == 90.0f) columns.insert(static_cast<int>(o->x));
        }
    }
    EXPECT_EQ(rows, (std::multiset<int>{800, 625, 450, 275, 100}));
    EXPECT_EQ(columns, (std::multiset<int>{1120, 800, 480, 160}));
}

TEST_F(HeltorSpells, TheCrashDropsOntoTheOpponentFromTheTopOfTheStage) {
    HoldCard(205);
    fighter->StartSpellCardAction(kSpellCrash, 0);
    bool dropped = false;
    for (int i = 0; i < 400 && fighter->action == kSpellCrash; ++i) {
        const std::int16_t part = fighter->part;
        RunFrame();
        if (part == 1 && fighter->part == 2 && !dropped) {
            dropped = true;
            EXPECT_FLOAT_EQ(fighter->x, opponent->x - 20.0f * fighter->facing);
            // Placed at 1000 falling at 65, and moved once in the same frame.
            EXPECT_FLOAT_EQ(fighter->y, 1000.0f - 65.0f);
            EXPECT_FLOAT_EQ(fighter->vy, -65.0f);
        }
        if (part == 2 && fighter->part == 3) {
            EXPECT_EQ(Objects(*fighter, kObjectShockwave).size() >= 2, true);
        }
    }
    EXPECT_TRUE(dropped);
    EXPECT_EQ(fighter->action, 0);
}

TEST_F(HeltorSpells, TheGuardDashBrakesAfterFrameFiveAndNeverBacksUp) {
    fighter->SetAction(kSystemCardGuardDash);
    float fastest = 0.0f;
    for (int i = 0; i < 100 && fighter->action == kSystemCardGuardDash; ++i) {
        RunFrame();
        fastest = std::max(fastest, fighter->vx);
        EXPECT_GE(fighter->vx, 0.0f);
    }
    EXPECT_FLOAT_EQ(fastest, 15.0f);
    EXPECT_EQ(fighter->action, 0);
}

}  // namespace heltor_spells_test_local
}  // namespace
