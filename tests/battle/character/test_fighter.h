#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "battle/character/character_ex.h"
#include "battle/pattern/character_sequence.h"

// A pattern built in memory: one one-frame part per action, with the frame flags and the
// level a test gives.
class TestPattern {
  public:
    struct Action {
        std::int32_t id;
        std::uint32_t frameFlags = 0;
        std::uint16_t level = 0;
    };

    TestPattern(std::initializer_list<Action> actions) {
        for (const Action& action : actions) Add(action);
    }
    // Every action the common steps set, with the flags of a plain body.
    static TestPattern Standard();

    void Add(const Action& action) {
        CharacterSequence& part = store.emplace_back();
        part.level = action.level;
        CharacterFrameData& frame = part.frames.emplace_back();
        frame.duration = 1;
        frame.frameFlags = action.frameFlags;
        map[action.id] = &part;
    }
    // The flags of an action's frame.
    void SetFlags(std::int32_t id, std::uint32_t flags) {
        map.at(id)->frames.front().frameFlags = flags;
    }

    CharacterSequenceStore store;
    CharacterSequenceMap map;
};

// A fighter module with no moves of its own: it records what the framework asks of it and
// lets a test script its CPU and story programs.
class TestFighter : public CharacterEx {
  public:
    TestFighter(const PlayerSettings& settings, TestPattern* pattern) : CharacterEx(settings) {
        if (pattern) sequenceMap = &pattern->map;
    }

    void UpdateAction() override {}
    void EnterAction() override { entered.push_back(action); }
    void HandleInput() override { ++inputsHandled; }
    void UpdateAI() override {
        ++aiRuns;
        if (ai) ai(*this);
    }
    void UpdateStoryAI() override { ++storyAiRuns; }
    bool OnCharacterEvent(std::uint32_t) override { return false; }
    void ResetForRound() override {
        shadowOffset = -6.0f;
        CharacterEx::ResetForRound();
    }

    std::vector<std::int16_t> entered;
    int inputsHandled = 0;
    int aiRuns = 0;
    int storyAiRuns = 0;
    std::function<void(TestFighter&)> ai;
};

inline TestPattern TestPattern::Standard() {
    constexpr std::uint32_t kGuard = 0x10;  // can guard
    constexpr std::uint32_t kAir = 0x4;     // airborne
    return TestPattern{{0, kGuard}, {1, kGuard}, {2, kGuard}, {3, kGuard},   {4, kGuard},
                       {5, kGuard}, {6, kAir},   {7, kAir},   {8, kAir},     {9, kAir},
                       {10, 0, 1},  {50, 0x1},   {60, kAir},  {150, kGuard}, {160, kGuard},
                       {180, kAir}, {181, kAir}, {197, 0},    {300, 0, 1},   {700, 0}};
}
