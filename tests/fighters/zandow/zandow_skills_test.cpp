// Zandow's skills: the motions and skill cards that start each variant, what each skill
// fires at levels 0 and 4 (and the level steps between) for its spirit, and the timings and
// branches the levels and held buttons choose.
#include <map>

#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

namespace {
namespace zandow_skills_test_local {

using namespace zandow;

constexpr int kNone = -1;
constexpr std::int16_t kFall = 9;

// The effective level of each card that a case sets (card id to level).
using Levels = std::map<int, std::uint8_t>;

class ZandowSkills : public ZandowFixture {
  protected:
    void SetLevels(const Levels& levels) {
        // The frame's status step recomputes the effective levels from these.
        for (auto& level : fighter->skillLevels) level = 0;
        for (const auto& [card, level] : levels) {
            fighter->skillLevels[static_cast<std::size_t>(card - 100)] = level;
        }
        fighter->RefreshEffectiveSkillLevels();
    }
    struct Played {
        std::map<std::pair<std::int16_t, std::int16_t>, int> made;  // (id, part) -> count
        std::vector<TracedObject> objects;
        std::int32_t spiritSpent = 0;
        int frames = 0;
    };
    int Made(const Played& p, std::int16_t id, std::int16_t part = -1) const {
        int n = 0;
        for (const auto& [key, count] : p.made) {
            if (key.first == id && (part < 0 || key.second == part)) n += count;
        }
        return n;
    }
    // Plays `action` with the levels and `held` (kNone: nothing) held until it ends.
    Played Play(std::int16_t action, const Levels& levels, int held = kNone, bool air = false) {
        Reset();
        SetLevels(levels);
        if (air) fighter->y = 600.0f;
        fighter->SetAction(action);
        const std::int32_t spirit = fighter->spirit;
        std::int32_t lowest = spirit;
        StartTrace();
        Played played;
        for (; played.frames < 400 && fighter->action == action; ++played.frames) {
            for (int& count : fighter->heldCounts) count = 0;
            if (held != kNone) fighter->heldCounts[held] = 3;
            RunFrame();
            lowest = std::min<std::int32_t>(lowest, fighter->spirit);
        }
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (!object.byAction) continue;
                ++played.made[{object.action, object.part}];
                played.objects.push_back(object);
            }
        }
        // Spent once; the spirit may have begun to come back before the action ended.
        played.spiritSpent = spirit - lowest;
        return played;
    }
};

TEST_F(ZandowSkills, MotionsChooseTheVariantByTheCardsLearned) {
    struct Case {
        const char* name;
        std::uint32_t command;
        bool air;
        Levels levels;
        int want;
    };
    const Case cases[] = {
        {"236B", 0x2, false, {}, 500},
        {"236C", 0x4, false, {}, 501},
        {"236B, card 104", 0x2, false, {{104, 1}}, 505},
        {"236C, cards 104 and 108", 0x4, false, {{104, 1}, {108, 1}}, 511},
        {"623B", 0x200, false, {}, 520},
        {"623C, card 105", 0x400, false, {{105, 2}}, 526},
        {"623B, card 109", 0x200, false, {{109, 1}}, 530},
        {"214B", 0x20, false, {}, 560},
        {"214C, card 107", 0x40, false, {{107, 1}}, 566},
        {"214B, card 111", 0x20, false, {{111, 4}}, 570},
        {"2N2B", 0x20000000, false, {}, 540},
        {"2N2C, card 106", 0x40000000, false, {{106, 1}}, 546},
        {"2N2B, card 110", 0x20000000, false, {{110, 1}}, 550},
        {"air 236B without card 104", 0x2, true, {}, kFall},
        {"air 236B, card 104", 0x2, true, {{104, 1}}, 507},
        {"air 236C, card 104", 0x4, true, {{104, 1}}, 508},
        {"air 2N2B", 0x20000000, true, {}, 542},
        {"air 2N2C", 0x40000000, true, {}, 543},
        {"air 2N2B, card 106", 0x20000000, true, {{106, 1}}, kFall},
        {"air 623B", 0x200, true, {}, kFall},
        {"421 starts nothing", 0x2000, false, {}, 0},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevels(c.levels);
        if (c.air) {
            fighter->y = 300.0f;
            fighter->SetAction(kFall);
        }
        fighter->commandFlags = c.command;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want == kNone ? 0 : c.want) << c.name;
    }
}

// The system-card timer skips cards and special moves but not the normals; the time stop
// skips everything; a skill after contact chains only while its slot is unused.
TEST_F(ZandowSkills, TimersAndTheChainRuleGateTheSkills) {
    struct Case {
        const char* name;
        std::int16_t lockTimer;
        std::int16_t timeStop;
        std::int16_t from;  // the action the fighter is in (after contact)
        std::uint8_t slotUsed;
        int want;
    };
    const Case cases[] = {
        {"free", 0, 0, 0, 0, 500},
        {"system-card timer: the normal C", 30, 0, 0, 0, 410},
        {"time stop", 0, 30, 0, 0, 0},
        {"chain from another skill", 0, 0, 520, 0, 500},
        {"no chain once the slot was used", 0, 0, 520, 1, 520},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.from != 0) {
            fighter->SetAction(c.from);
            fighter->SetFrame(11);  // into the recovery's window
            fighter->hitResult = 1;
        }
        fighter->skillSlotFlags[0] = c.slotUsed;
        fighter->lockTimer = c.lockTimer;
        fighter->timeStopTimer = c.timeStop;
        fighter->commandFlags = 0x2;
        fighter->heldCounts[kZandowButtonC] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want == kNone ? 0 : c.want) << c.name;
    }
}

TEST_F(ZandowSkills, SkillCardsStartTheirVariantsBFormAndOnlyTwoWorkInTheAir) {
    struct Case {
        std::uint16_t card;
        bool air;
        std::int16_t want;
    };
    const Case cases[] = {
        {100, false, 500}, {101, false, 520}, {102, false, 540},  {103, false, 560},
        {104, false, 505}, {105, false, 525}, {106, false, 545},  {107, false, 565},
        {108, false, 510}, {109, false, 530}, {110, false, 550},  {111, false, 570},
        {102, true, 542},  {104, true, 507},  {100, true, kFall}, {111, true, kFall},
        {112, false, 0},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.air) {
            fighter->y = 300.0f;
            fighter->SetAction(kFall);
        }
        fighter->hand.clear();
        fighter->hand.push_back({c.card, 1, {}});
        fighter->handCount = 1;
        fighter->heldCounts[5] = 2;
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want) << c.card << (c.air ? " air" : "");
    }
}

// Each skill at levels 0 and 4 (and the steps between that change it): the objects its
// action makes and its 200 spirit.
TEST_F(ZandowSkills, EachSkillFiresItsObjectsForTwoHundredSpirit) {
    struct Case {
        const char* name;
        std::int16_t action;
        Levels levels;
        int held;
        std::int16_t object;
        std::int16_t part;  // -1: any
        int count;
    };
    const int kB = kZandowButtonB;
    const Case cases[] = {
        {"500 wave", 500, {}, kNone, kObjectWave, 0, 1},
        {"501 wave", 501, {}, kNone, kObjectWave, 0, 1},
        {"505 level 0 strike", 505, {}, kNone, kObjectStrike, -1, 1},
        {"505 level 0 ring", 505, {}, kNone, kObjectDebris, 2, 6},
        {"505 level 4 strikes", 505, {{104, 4}}, kNone, kObjectStrike, -1, 2},
        {"506 level 4 second strike", 506, {{104, 4}}, kNone, kObjectStrike, 5, 1},
        {"510 level 0 edge wave", 510, {}, kNone, kObjectEdgeWave, 0, 1},
        {"510 level 4 strong edge wave", 510, {{108, 4}}, kNone, kObjectEdgeWave, 2, 1},
        {"520 level 0 shells", 520, {}, kNone, kObjectShell, 3, 5},
        {"520 level 2 shells", 520, {{101, 2}}, kNone, kObjectShell, 3, 6},
        {"521 level 4 shells", 521, {{101, 4}}, kNone, kObjectShell, 3, 8},
        {"545 zone pair", 545, {}, kNone, kObjectZone, -1, 2},
        {"545 held zone pair", 545, {}, kB, kObjectZone, -1, 2},
        {"560 level 0 fan", 560, {}, kNone, kObjectFanShot, 0, 3},
        {"560 level 4 fan", 560, {{103, 4}}, kNone, kObjectFanShot, 0, 4},
        {"560 held level 0", 560, {}, kB, kObjectFanShot, 0, 5},
        {"560 held level 4", 560, {{103, 4}}, kB, kObjectFanShot, 0, 7},
        {"565 mine", 565, {}, kNone, kObjectMine, 0, 1},
        {"565 held mines", 565, {}, kB, kObjectMine, 0, 2},
        {"570 drain", 570, {}, kNone, kObjectDrain, 0, 1},
        {"571 drain", 571, {{111, 4}}, kNone, kObjectDrain, 5, 1},
        {"570 flash", 570, {}, kNone, kObjectShot, 4, 3},
        {"570 ring", 570, {}, kNone, kObjectDebris, 2, 6},
    };
    for (const Case& c : cases) {
        const Played played = Play(c.action, c.levels, c.held);
        EXPECT_EQ(Made(played, c.object, c.part), c.count) << c.name;
        EXPECT_EQ(played.spiritSpent, 200) << c.name;
        EXPECT_NE(fighter->action, c.action) << c.name << " played out";
    }
}

// Each skill fires at its own frame (P:F of the fighter when the first object comes).
TEST_F(ZandowSkills, SkillsFireAtTheirFrames) {
    struct Case {
        std::int16_t action;
        int held;
        std::int16_t object;
        std::int16_t part, frame;
    };
    const int kB = kZandowButtonB;
    const Case cases[] = {
        {500, kNone, kObjectWave, 0, 9},     {501, kNone, kObjectWave, 0, 10},
        {505, kNone, kObjectStrike, 0, 7},   {506, kNone, kObjectStrike, 0, 10},
        {510, kNone, kObjectEdgeWave, 0, 9}, {520, kNone, kObjectShell, 0, 10},
        {545, kNone, kObjectZone, 0, 10},    {545, kB, kObjectZone, 1, 4},
        {560, kNone, kObjectFanShot, 0, 5},  {560, kB, kObjectFanShot, 1, 2},
        {565, kNone, kObjectMine, 0, 4},     {570, kNone, kObjectDrain, 0, 7},
        {571, kNone, kObjectDrain, 0, 11},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) {
            for (int& count : fighter->heldCounts) count = 0;
            if (c.held != kNone) fighter->heldCounts[c.held] = 3;
            RunFrame();
        }
        bool found = false;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (found || object.action != c.object || !object.byAction) continue;
                found = true;
                EXPECT_EQ(frame.part, c.part) << c.action;
                EXPECT_EQ(frame.frame, c.frame) << c.action;
            }
        }
        EXPECT_TRUE(found) << c.action;
    }
}

// The zone's size: 1.2 (1.5 from level 3), held 2.0 (2.25 from level 3); 546 lays it under
// the opponent unless held.
TEST_F(ZandowSkills, ZoneSizeAndPlaceFollowLevelAndHold) {
    struct Case {
        std::int16_t action;
        std::uint8_t level;
        bool held;
        float size;
        bool underOpponent;
    };
    const Case cases[] = {{545, 0, false, 1.2f, false}, {545, 3, false, 1.5f, false},
                          {545, 0, true, 2.0f, false},  {545, 4, true, 2.25f, false},
                          {546, 0, false, 1.2f, true},  {546, 0, true, 2.0f, false}};
    for (const Case& c : cases) {
        const int button = c.action == 546 ? kZandowButtonC : kZandowButtonB;
        const Played played = Play(c.action, {{106, c.level}}, c.held ? button : kNone);
        ASSERT_FALSE(played.objects.empty()) << c.action;
        const TracedObject& zone = played.objects.front();
        EXPECT_FLOAT_EQ(zone.params[0], c.size) << c.action << " level " << int(c.level);
        const float want = c.underOpponent ? opponent->x : 480.0f + 200.0f;
        EXPECT_NEAR(zone.x, want, 1.0f) << c.action;
    }
}

TEST_F(ZandowSkills, SpinAtTheTopLevelTakesTheStrongerPart) {
    for (const auto& [level, part] : {std::pair<std::uint8_t, int>{0, 1}, {3, 1}, {4, 3}}) {
        Reset();
        SetLevels({{105, level}});
        fighter->SetAction(525);
        bool seen = false;
        for (int i = 0; i < 100 && fighter->action == 525; ++i) {
            RunFrame();
            seen = seen || fighter->part == part;
            if (fighter->part == 1) {
                EXPECT_NE(part, 3) << "level 4 spun the plain part";
            }
        }
        EXPECT_TRUE(seen) << int(level);
    }
}

// The swap waits 40 ticks, 25 from level 1, 10 at level 4 (541: before it, so it comes as
// the wait ends); it exchanges places, but not with an opponent in a spell card.
TEST_F(ZandowSkills, SwapWaitsByLevelAndSparesASpellCaster) {
    for (const auto& [level, wait] : {std::pair<std::uint8_t, int>{0, 40}, {1, 25}, {4, 10}}) {
        Reset();
        SetLevels({{102, level}});
        fighter->SetAction(541);
        int waited = 0;
        for (int i = 0; i < 200 && fighter->x < 700.0f; ++i) {
            RunFrame();
            if (fighter->part == 1) ++waited;
        }
        EXPECT_NEAR(waited, wait, 1) << int(level);
        EXPECT_NEAR(fighter->x, 800.0f, 1.0f) << int(level);
        EXPECT_NEAR(opponent->x, 480.0f, 1.0f) << int(level);
        EXPECT_EQ(fighter->facing, -1) << int(level);
        EXPECT_EQ(fighter->actionCounters[4], 1) << int(level);
    }
    Reset();
    fighter->SetAction(540);
    opponent->action = 600;  // a spell card of the opponent
    const std::int32_t spirit = fighter->spirit;
    for (int i = 0; i < 200 && fighter->actionCounters[4] == 0; ++i) {
        opponent->action = 600;
        fighter->UpdateAction();
    }
    EXPECT_EQ(fighter->actionCounters[4], 1);
    EXPECT_EQ(spirit - fighter->spirit, 200);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_FLOAT_EQ(opponent->x, 800.0f);
}

// The pull grows to 4 + 1.5 x level and always pushes the opponent toward the fighter; C
// held from tick 4 of the pull goes to the finisher of the level.
TEST_F(ZandowSkills, PullDrawsTheOpponentInAndCHeldPicksTheFinisher) {
    for (const std::uint8_t level : {0, 4}) {
        Reset();
        SetLevels({{110, level}});
        fighter->SetAction(550);
        float most = 0.0f;
        // The action alone: the frame's counters clear the push once the fighters moved.
        for (int i = 0; i < 100 && fighter->action == 550 && fighter->part <= 1; ++i) {
            fighter->heldCounts[kZandowButtonB] = 3;
            fighter->UpdateAction();
            most = std::max(most, std::abs(fighter->pushVelocity));
        }
        EXPECT_FLOAT_EQ(most, 4.0f + 1.5f * level);
    }
    // The opponent (to the right) faces left: the push is not negated and, along its
    // facing, moves it left toward the fighter; facing right it is negated.
    for (const std::int8_t facing : {-1, 1}) {
        Reset();
        opponent->facing = facing;
        fighter->SetAction(550);
        for (int i = 0; i < 20; ++i) {
            fighter->heldCounts[kZandowButtonB] = 3;
            opponent->facing = facing;
            fighter->UpdateAction();
        }
        EXPECT_LT(fighter->pushVelocity * facing, 0.0f) << int(facing);
    }
    for (const auto& [level, part] : {std::pair<std::uint8_t, int>{0, 3}, {2, 4}, {3, 5}}) {
        Reset();
        SetLevels({{110, level}});
        fighter->SetAction(551);
        bool seen = false;
        for (int i = 0; i < 80 && fighter->action == 551; ++i) {
            fighter->heldCounts[kZandowButtonC] = 3;
            RunFrame();
            seen = seen || fighter->part == part;
        }
        EXPECT_TRUE(seen) << int(level);
    }
}

// At full speed A turns the roll into the first follow-up (530) or the second (531); B
// does so only from level 2.
TEST_F(ZandowSkills, RollFollowUpsByButtonAndLevel) {
    struct Case {
        std::int16_t action;
        int button;
        std::uint8_t level;
        int part;  // the follow-up part reached, or kNone
    };
    const Case cases[] = {{530, kZandowButtonA, 0, 5},
                          {531, kZandowButtonA, 0, 7},
                          {530, kZandowButtonB, 1, kNone},
                          {530, kZandowButtonB, 2, 7},
                          {531, kZandowButtonC, 2, 5}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 2000.0f;  // nothing to hit
        SetLevels({{109, c.level}});
        fighter->SetAction(c.action);
        bool followUp5 = false, followUp7 = false;
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) {
            for (int& count : fighter->heldCounts) count = 0;
            if (fighter->part == 1) fighter->heldCounts[c.button] = 3;
            fighter->UpdateAction();
            followUp5 = followUp5 || fighter->part == 5 || fighter->part == 6;
            followUp7 = followUp7 || fighter->part == 7 || fighter->part == 8;
        }
        EXPECT_EQ(followUp5, c.part == 5) << c.action << " button " << c.button;
        EXPECT_EQ(followUp7, c.part == 7) << c.action << " button " << c.button;
    }
}

// The air forms 562 and 567, which no input starts, still play when set: they spend their
// spirit, make their shards 808 or spikes 824 and come down; 599's set-up counts as contact.
TEST_F(ZandowSkills, AirFormsPlayWhenSetAndComeDown) {
    struct Case {
        std::int16_t action;
        std::int16_t object;
        int atLeast;
    };
    const Case cases[] = {{562, kObjectAirShard, 3}, {567, kObjectAirSpike, 2}};
    for (const Case& c : cases) {
        const Played played = Play(c.action, {}, kZandowButtonC, true);
        EXPECT_GE(Made(played, c.object), c.atLeast) << c.action;
        EXPECT_EQ(played.spiritSpent, 200) << c.action;
        EXPECT_TRUE(fighter->action == 0 || fighter->action == kFall) << c.action;
        // Their shards and spikes do not stay behind.
        for (int i = 0; i < 100 && !Objects(*fighter, c.object).empty(); ++i) RunFrame();
        EXPECT_TRUE(Objects(*fighter, c.object).empty()) << c.action;
    }
    Reset();
    fighter->actionCounters[4] = 3;
    fighter->SetAction(599);
    EXPECT_EQ(fighter->hitResult, 1);
    EXPECT_EQ(fighter->actionCounters[4], 0);
}

class ZandowSkillObjects : public ZandowSkills {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, float p0, float p1, float part) {
        const float params[] = {p0, p1, part};
        return fighter->CreateObject(id, x, y, 1, 1, params, 3);
    }
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* object : Objects(*fighter, id)) n += object->part == part;
        return n;
    }
};

// A wave made off the floor erupts on its first tick: one pillar below level 3, two at 3,
// four at 4.
TEST_F(ZandowSkillObjects, WaveOffTheFloorEruptsByLevel) {
    struct Case {
        std::uint8_t level;
        std::int16_t part;
        std::size_t pillars;
    };
    const Case cases[] = {{0, 1, 1}, {2, 1, 1}, {3, 4, 2}, {4, 4, 4}};
    for (const Case& c : cases) {
        Reset();
        SetLevels({{100, c.level}});
        CharacterObject* wave = Make(kObjectWave, 600.0f, 150.0f, 0.0f, 10.0f, 0.0f);
        wave->UpdateAction();
        EXPECT_EQ(wave->alive, 0) << int(c.level);
        EXPECT_EQ(Count(kObjectWave, c.part), c.pillars) << int(c.level);
    }
}

// A soul heals its owner by 15 when it reaches it, never above the maximum and never a
// knocked-out owner.
TEST_F(ZandowSkillObjects, SoulHealsOnlyALivingOwnerUpToItsMaximum) {
    struct Case {
        std::int16_t hp;
        std::int16_t want;
    };
    const std::int16_t top = fighter->maxHp;
    const Case cases[] = {{1000, 1015}, {static_cast<std::int16_t>(top - 5), top}, {0, 0}};
    for (const Case& c : cases) {
        Reset();
        fighter->hp = c.hp;
        // Beside the owner's chest: it arrives on its first tick.
        CharacterObject* soul =
            Make(kObjectDrain, fighter->x + 20.0f, fighter->y + 100.0f, 0.0f, 1.0f, 1.0f);
        soul->UpdateAction();
        EXPECT_EQ(soul->alive, 0) << c.hp;
        EXPECT_EQ(fighter->hp, c.want) << c.hp;
    }
}

// The zone lingers for 180 + 30 x level ticks, and starting the zone skill again ends it.
TEST_F(ZandowSkillObjects, ZoneEndsWithItsTimeOrWhenTheSkillStartsAgain) {
    for (const bool restart : {false, true}) {
        Reset();
        CharacterObject* zone = Make(kObjectZone, 600.0f, 0.0f, 1.2f, 0.0f, 2.0f);
        if (restart) fighter->SetAction(545);
        int frames = 0;
        while (zone->alive && frames < 400) {
            zone->UpdateAction();
            ++frames;
        }
        if (restart) {
            EXPECT_LT(frames, 60);
        } else {
            EXPECT_GT(frames, 180);
            EXPECT_LT(frames, 260);
        }
    }
}

// A falling shell bursts into eight sparks and an afterglow once it reaches the floor.
TEST_F(ZandowSkillObjects, ShellBurstsOnTheFloor) {
    CharacterObject* shell = Make(kObjectShell, 600.0f, 20.0f, -90.0f, 5.0f, 0.0f);
    for (int i = 0; i < 60 && shell->alive; ++i) shell->UpdateAction();
    EXPECT_EQ(shell->alive, 0);
    EXPECT_EQ(Count(kObjectShell, 2), 8u);
    EXPECT_EQ(Objects(*fighter, kObjectAfterglow).size(), 1u);
}

// The follow-up window turns a hovering mine into a striking one (part 3 from level 2).
TEST_F(ZandowSkillObjects, WindowArmsAHoveringMine) {
    for (const auto& [level, part] : {std::pair<std::uint8_t, std::int16_t>{0, 2}, {2, 3}}) {
        Reset();
        SetLevels({{107, level}});
        CharacterObject* mine = Make(kObjectMine, 600.0f, 200.0f, 0.0f, 7.0f, 0.0f);
        fighter->followUpWindow = 2;
        mine->UpdateAction();
        EXPECT_EQ(mine->alive, 0);
        ASSERT_EQ(Count(kObjectMine, part), 1u) << int(level);
        EXPECT_EQ(Objects(*fighter, kObjectMine).front()->hitsLeft, 1);
    }
}

// The draws the programs negate or subtract from keep their signed ranges (on the unsigned
// word they wrapped to about four billion): the shells of 520 leave upward at -99..-80, the
// roll's debris at -134..-45 and, braking, -69..-10, the release flashes of 570 tilt by
// -40..39 (the flash behind them lies flat at (0, 88)).
TEST_F(ZandowSkills, NegatedDrawsKeepTheirSignedRanges) {
    struct Case {
        const char* name;
        std::int16_t action;
        std::int16_t object;
        std::int8_t layer;
        std::size_t param;
        float lowest;
        float highest;
    };
    const Case cases[] = {
        {"520 shell heading", 520, kObjectShell, 1, 0, -99.0f, -80.0f},
        {"530 debris heading", 530, kObjectRollDebris, 1, 0, -134.0f, -10.0f},
        {"570 flash tilt y", 570, kObjectShot, 1, 0, -40.0f, 39.0f},
        {"570 flash tilt x", 570, kObjectShot, 1, 1, -40.0f, 39.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played played = Play(c.action, {});
        int checked = 0;
        for (const TracedObject& object : played.objects) {
            if (object.action != c.object || object.layer != c.layer) continue;
            ++checked;
            EXPECT_GE(object.params[c.param], c.lowest);
            EXPECT_LE(object.params[c.param], c.highest);
        }
        EXPECT_GT(checked, 1);
    }
}

// The same for what the objects draw: the flash 817 tilts by -15..14, the blade 822 turns by
// -9..10 a tick and the landing meteor 856 sprays eight sparks at -169..-10.
TEST_F(ZandowSkillObjects, NegatedDrawsKeepTheirSignedRanges) {
    for (int i = 0; i < 20; ++i) {
        const CharacterObject* flash = Make(kObjectDebris, 600.0f, 150.0f, 1.0f, 10.0f, 0.0f);
        EXPECT_GE(flash->rotationX, -15.0f);
        EXPECT_LE(flash->rotationX, 14.0f);
        const auto* blade = static_cast<const CharacterObjectExBase*>(
            Make(kObjectBlade, 600.0f, 150.0f, 0.0f, 250.0f, 0.0f));
        EXPECT_GE(blade->values[0], -9.0f);
        EXPECT_LE(blade->values[0], 10.0f);
    }
    CharacterObject* meteor = Make(kObjectMeteor, 600.0f, 400.0f, 0.0f, -80.0f, 0.0f);
    for (int i = 0; i < 60 && meteor->alive; ++i) meteor->UpdateAction();
    ASSERT_EQ(meteor->alive, 0) << "landed";
    int sprayed = 0;
    for (const CharacterObject* spark : Objects(*fighter, kObjectMeteor)) {
        if (spark->part != 1 || spark->params[0] >= 0.0f) continue;
        ++sprayed;
        EXPECT_GE(spark->params[0], -169.0f);
        EXPECT_LE(spark->params[0], -10.0f);
    }
    EXPECT_EQ(sprayed, 8);
}

}  // namespace zandow_skills_test_local
}  // namespace
