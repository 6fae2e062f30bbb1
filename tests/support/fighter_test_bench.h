#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/fighter_frame.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/collision/push_separation.h"
#include "battle/contact/collision_pass.h"
#include "battle/contact/contact_resolver.h"
#include "battle/manager/character_factory.h"
#include "battle/object/character_object.h"
#include "battle/player_settings.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"
#include "engine/input/input_manager_ex.h"
#include "support/action_run.h"
#include "support/built_common_pattern.h"
#include "support/fake_front_end.h"
#include "support/silent_contact_events.h"
#include "support/traced_frame.h"

// One row of a module's input table as a test case: in action `from` at frame `frame` (in
// the air when `air`), with the stick (x along the facing, y -1 up), the opponent
// `distance` ahead, the current attack's hit result `contact`, `spirit` (-1: full) and
// `button` just pressed, the input step starts `want` (-1: nothing, the action stays).
struct NormalInputCase {
    const char* name;
    int button;
    std::int16_t from;
    std::int16_t frame;
    bool air;
    int stickX;
    int stickY;
    float distance;
    std::int8_t contact;
    std::int16_t spirit;
    int want;
};

// The same case for tables of one button, which the check is given.
struct ButtonInputCase {
    const char* name;
    std::int16_t from;  // the action the fighter is in (its frame index `frame`)
    std::int16_t frame;
    bool air;
    int stickX;           // along the facing (+1 forward)
    int stickY;           // -1 up
    float distance;       // to the opponent in x
    std::int8_t contact;  // the hit result of the current attack
    int want;             // the action started, or -1 for none
};

// A scenario event that places the fighter (facing right and stopped before it): it answers
// done and leaves the action, part, place, facing, velocities and gravity named.
struct SceneEventCase {
    std::uint32_t kind;
    std::int16_t action;
    std::int16_t part;
    float x, y;
    std::int8_t facing;
    float vx, vy, gravity;
};

// A scenario event that waits: with the fighter in `action` at `part`, it answers `busy`.
struct WaitEventCase {
    std::uint32_t kind;
    std::int16_t action;
    std::int16_t part;
    bool busy;
};

// Two fighters of a module on the built data set (the archives beside the tests), run frame
// by frame in the character manager's own order (UpdateFighters, UpdateFighterCounters): the
// fighter at x 480 facing right, the opponent at 800 facing left, both standing. A test may
// seed the shared generator, script either side's input words by frame, and trace what the
// fighters do frame by frame.
template <typename Fighter>
class FighterTestBench : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltCommonPattern()); }
    static void TearDownTestSuite() { UnloadBuiltCommonPattern(); }

    // `create`, when given, makes the fighters (a bench over a base class of the modules'
    // fighters); else the bench constructs `Fighter` itself.
    FighterTestBench(std::uint32_t characterId, const char* folder,
                     CharacterFactory create = nullptr)
        : characterId_(characterId), create_(create) {
        frontEnd.folders[characterId] = folder;
        for (CInputManagerEx& input : inputs_) input.SetExternalFeed(true);
        for (int side = 0; side < 2; ++side) bindings_[side].manager = &inputs_[side];
        Reset();
    }

    // Two fresh fighters in their starting places (table-driven tests start each case here).
    void Reset() {
        fighter = Make(0);
        opponent = Make(1);
        fighter->SetOpponent(opponent.get());
        opponent->SetOpponent(fighter.get());
        for (Fighter* f : {fighter.get(), opponent.get()}) {
            f->x = f == fighter.get() ? 480.0f : 800.0f;
            f->facing = static_cast<std::int8_t>(f == fighter.get() ? 1 : -1);
            f->SetAction(0);
            f->weather = kNoWeather;
        }
        GetBattleGlobals().walls.Reset();
        for (auto& script : scripts_) script.clear();
        for (auto& trace : traces_) trace.clear();
        frameNumber_ = 0;
    }

    std::unique_ptr<Fighter> Make(std::uint8_t side) {
        PlayerSettings settings;
        settings.character = characterId_;
        settings.side = side;
        std::unique_ptr<Fighter> made;
        if constexpr (std::is_constructible_v<Fighter, const PlayerSettings&>) {
            if (!create_) made = std::make_unique<Fighter>(settings);
        }
        if (!made) made.reset(static_cast<Fighter*>(create_(settings)));
        made->LoadResources();
        made->ResetForRound();
        return made;
    }

    // The shared generator from `seed` (the runs of a test then repeat exactly).
    void Seed(std::uint32_t seed) { SeedRandom(seed); }

    // From frame `from` of the bench (0 is the next frame run after Reset) side `side` reads
    // `word` through its input device, as a human player's fighter does, until a later word.
    void Script(int side, int from, InputWord word) {
        Fighter* f = side == 0 ? fighter.get() : opponent.get();
        f->binding = &bindings_[side];
        scripts_[side][from] = word;
    }

    // Keeps a TracedFrame of both fighters for every frame run from now on.
    void StartTrace() { tracing_ = true; }
    const std::vector<TracedFrame>& Trace(int side) const { return traces_[side]; }

    // One fight frame of both fighters, as the character manager runs it.
    void RunFrame() {
        Character* both[] = {fighter.get(), opponent.get()};
        ReadScriptedInput();
        if (tracing_) StartTraceFrame();
        UpdateFighters(both, [this] {
            if (tracing_) CollectCreated(true);
            // The status step clears the armour timer first, so this holds for the frame.
            if (opponentGuardsNothing) opponent->armourTimer = 2;
            AfterActions();
        });
        UpdateFighterCounters(both);
        ++GetBattleGlobals().BattleFrameCounter;
        if (tracing_) EndTraceFrame();
        ++frameNumber_;
    }
    // One frame, then the battle's collision pass between the two fighters (its events go
    // nowhere).
    void RunFrameAndCollide() {
        RunFrame();
        CollisionLists lists;
        HitRegion region;
        SilentContactEvents events;
        ContactResolver resolver(region, lists, events);
        RunCollisionPass(*fighter, *opponent, lists, region, resolver);
    }
    // One frame as the fight runs it: the frame and the collision pass, then the push boxes
    // keep the fighters apart (one pinned at a wall it holds stays there).
    void RunFightFrame() {
        RunFrameAndCollide();
        HitRegion region;
        SeparatePushBoxes(*fighter, *opponent, GetBattleGlobals().walls, region);
    }
    // Called in every frame after both fighters' actions ran, before their control steps.
    virtual void AfterActions() {}
    // While set, the opponent guards nothing (its hits land whatever it holds).
    bool opponentGuardsNothing = false;

    // Runs one such case on a fresh pair of fighters.
    void CheckNormalInput(const NormalInputCase& c) {
        Reset();
        opponent->x = fighter->x + c.distance;
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(c.from);
        if (c.frame > 0) fighter->SetFrame(c.frame);
        fighter->hitResult = c.contact;
        if (c.spirit >= 0) fighter->spirit = c.spirit;
        fighter->stickX = c.stickX;
        fighter->stickY = c.stickY;
        fighter->heldCounts[c.button] = 2;
        fighter->HandleInput();
        const int want = c.want < 0 ? c.from : c.want;
        EXPECT_EQ(fighter->action, want) << c.name;
    }
    void CheckButtonInput(const ButtonInputCase& c, int button) {
        CheckNormalInput({c.name, button, c.from, c.frame, c.air, c.stickX, c.stickY, c.distance,
                          c.contact, -1, c.want});
    }
    void CheckSceneEvent(const SceneEventCase& c) {
        fighter->facing = 1;
        fighter->StopMotion();
        EXPECT_FALSE(fighter->OnScriptEvent(c.kind)) << c.kind;
        EXPECT_EQ(fighter->action, c.action) << c.kind;
        EXPECT_EQ(fighter->part, c.part) << c.kind;
        EXPECT_FLOAT_EQ(fighter->x, c.x) << c.kind;
        EXPECT_FLOAT_EQ(fighter->y, c.y) << c.kind;
        EXPECT_EQ(fighter->facing, c.facing) << c.kind;
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.kind;
        EXPECT_FLOAT_EQ(fighter->vy, c.vy) << c.kind;
        EXPECT_FLOAT_EQ(fighter->gravity, c.gravity) << c.kind;
    }
    void CheckWaitEvent(const WaitEventCase& c) {
        fighter->SetActionAtPart(c.action, c.part);
        EXPECT_EQ(fighter->OnScriptEvent(c.kind), c.busy)
            << c.kind << " in " << c.action << "/" << c.part;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) RunFrame();
    }
    // The fighter as a story opponent holding pattern cards (front card first) at a CPU
    // difficulty; StoryFrame runs its story program and then one fight frame.
    void MakeStory(std::initializer_list<std::uint16_t> patterns, std::uint32_t difficulty) {
        frontEnd.difficulty = difficulty;
        fighter->controllerKind = kControllerStory;
        fighter->hand.clear();
        for (std::uint16_t pattern : patterns) fighter->hand.push_back({pattern, 1, {}});
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
    }
    void StoryFrame() {
        fighter->ReadBattleInput();
        RunFrame();
    }
    // Story frames until the fighter's action is `id` (at most `limit`), or -1.
    int StoryUntilAction(std::int16_t id, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            StoryFrame();
            if (fighter->action == id) return frame;
        }
        return -1;
    }
    // Frames of the action alone (no AI), until it leaves `id` or `limit` passes; the count.
    int RunWhileAction(std::int16_t id, int limit) {
        int frame = 0;
        while (frame < limit && fighter->action == id) {
            RunFrame();
            ++frame;
        }
        return frame;
    }
    // Frames until `done` holds (at most `limit`); the frames run, or -1.
    template <typename Done>
    int RunUntil(Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (done()) return frame;
        }
        return -1;
    }
    // Frames until the fighter's action is `id` (at most `limit`), or -1.
    int RunUntilAction(std::int16_t id, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (fighter->action == id) return frame;
        }
        return -1;
    }

    // The fighter holds skill card index `index` (card 100 + index) at `level`; 0: the card
    // is not held. The effective level follows at once, as the frame's status step sets it.
    void SetLevel(int index, int level) {
        const auto i = static_cast<std::size_t>(index);
        fighter->skillLevels[i] = static_cast<std::uint8_t>(level == 0 ? kSkillNotHeld : level);
        fighter->effectiveSkillLevels[i] = static_cast<std::uint8_t>(level);
    }

    // Plays `action` from where the fighter stands, the opponent far away, until the fighter
    // leaves it (or `settings.limit` frames pass), tracing both fighters from its start.
    ActionRun RunAction(std::int16_t action, const ActionRunSettings& settings = {}) {
        opponent->x = 1200.0f;
        if (settings.air) fighter->y = 300.0f;
        fighter->SetAction(action);
        ActionRun run;
        run.parts.push_back(fighter->part);
        StartTrace();
        while (fighter->action == action && run.frames < settings.limit) {
            if (settings.button >= 0) {
                fighter->heldCounts[settings.button] = settings.held ? run.frames + 1 : 0;
            }
            const std::int32_t spirit = fighter->spirit;
            const std::int32_t gauge = fighter->cardGauge;
            RunFrame();
            ++run.frames;
            run.spent += std::max(0, spirit - fighter->spirit);
            run.gauge += std::max(0, fighter->cardGauge - gauge);
            const TracedFrame& frame = Trace(0).back();
            for (const TracedObject& o : frame.created) {
                if (o.byAction)
                    run.made.push_back({o, run.frames, frame.part, frame.frame, frame.x});
            }
            if (fighter->action == action && fighter->part != run.parts.back()) {
                run.parts.push_back(fighter->part);
            }
        }
        run.ending = fighter->action;
        return run;
    }

    // The live objects of a fighter with one action id.
    static std::vector<CharacterObject*> Objects(Fighter& owner, std::int16_t id) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* object : owner.objects->GetObjectList()) {
            if (object->action == id && object->alive) found.push_back(object);
        }
        return found;
    }
    // Whether `object` is still a live object of action `id`. Once an object has ended the pool
    // may give its slot to another kind of object, so a test holding a pointer across frames
    // reads the object's fields only while this holds.
    static bool StillLive(Fighter& owner, const CharacterObject* object, std::int16_t id) {
        const std::vector<CharacterObject*> live = Objects(owner, id);
        return std::find(live.begin(), live.end(), object) != live.end();
    }
    // The same for an object of the fighter's own.
    bool StillLive(const CharacterObject* object, std::int16_t id) const {
        return StillLive(*fighter, object, id);
    }
    // An object of the fighter's own made directly (layer 1), for tests of one object's program.
    CharacterObject* MakeObject(std::int16_t id, float x, float y, std::vector<float> params,
                                std::int8_t facing = 1) {
        return fighter->CreateObject(id, x, y, facing, 1, params.data(),
                                     static_cast<std::int32_t>(params.size()));
    }
    // One tick of the fighter's objects alone (no fighter frame, no collisions).
    void TickObjects() { fighter->objects->UpdateAll(); }
    // How many live objects `id` of the fighter's own are in part `part`.
    std::size_t LiveInPart(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->part == part;
        return n;
    }

    ScopedBattleGlobals battle;  // constructed first, restored last
    FakeFrontEnd frontEnd;
    std::unique_ptr<Fighter> fighter;
    std::unique_ptr<Fighter> opponent;

  private:
    void ReadScriptedInput() {
        Fighter* both[] = {fighter.get(), opponent.get()};
        for (int side = 0; side < 2; ++side) {
            const auto& script = scripts_[side];
            if (script.empty()) continue;
            auto next = script.upper_bound(frameNumber_);
            const InputWord word = next == script.begin() ? 0 : std::prev(next)->second;
            inputs_[side].SetExternalWord(word);
            both[side]->ReadBattleInput();
        }
    }
    void StartTraceFrame() {
        Fighter* both[] = {fighter.get(), opponent.get()};
        for (int side = 0; side < 2; ++side) {
            seen_[side].clear();
            for (const CharacterObject* object : both[side]->objects->GetObjectList()) {
                seen_[side].push_back(object->handle);
            }
            created_[side].clear();
        }
    }
    // The live objects of each fighter not seen before, as they are now. Objects are told
    // apart by handle: the pool gives a slot freed in the frame, address and all, to the next
    // object made, but each object its own handle.
    void CollectCreated(bool byAction) {
        Fighter* both[] = {fighter.get(), opponent.get()};
        for (int side = 0; side < 2; ++side) {
            auto& seen = seen_[side];
            for (CharacterObject* object : both[side]->objects->GetObjectList()) {
                if (!object->alive ||
                    std::find(seen.begin(), seen.end(), object->handle) != seen.end()) {
                    continue;
                }
                seen.push_back(object->handle);
                created_[side].push_back({object->action, object->part, object->x, object->y,
                                          object->facing, object->layer, object->params, byAction});
            }
        }
    }
    void EndTraceFrame() {
        CollectCreated(false);
        Fighter* both[] = {fighter.get(), opponent.get()};
        for (int side = 0; side < 2; ++side) {
            const Fighter& f = *both[side];
            traces_[side].push_back({f.action, f.part, f.frame, f.x, f.y, created_[side]});
        }
    }

    std::uint32_t characterId_;
    CharacterFactory create_ = nullptr;
    CInputManagerEx inputs_[2];
    InputBinding bindings_[2];
    std::map<int, InputWord> scripts_[2];
    bool tracing_ = false;
    std::vector<TracedFrame> traces_[2];
    std::vector<std::uint32_t> seen_[2];  // handles of the objects traced or there before
    std::vector<TracedObject> created_[2];
    int frameNumber_ = 0;
};
