// One fighter's per-frame steps (input from a replayed word, counters, timers with spirit,
// movement), and motion-command recognition over a full input history.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "battle/character/character_ex.h"
#include "engine/input/input_manager_ex.h"

namespace {

// A fighter module with no moves: only the framework's steps run.
class BenchFighter : public CharacterEx {
  public:
    explicit BenchFighter(const PlayerSettings& settings) : CharacterEx(settings) {}
    void UpdateAction() override {}
    void EnterAction() override {}
    void HandleInput() override {}
    void UpdateAI() override {}
    void UpdateStoryAI() override {}
    bool OnCharacterEvent(std::uint32_t) override { return false; }
};

// A quarter circle with a press, then a dash, over and over: words of the external feed.
constexpr std::array<InputWord, 12> kWords = {
    kInputDown,
    kInputDown | kInputRight,
    kInputRight | 0x20,
    0,
    kInputRight,
    0,
    kInputRight,
    0,
    kInputLeft | kInputDown,
    kInputLeft,
    0x10 | 0x20,
    0,
};

// The stand sequence every fighter plays.
struct StandPattern {
    StandPattern() {
        CharacterSequence& part = store.emplace_back();
        CharacterFrameData& frame = part.frames.emplace_back();
        frame.duration = 1;
        frame.frameFlags = 0x10;
        map[0] = &part;
    }
    CharacterSequenceStore store;
    CharacterSequenceMap map;
};

}  // namespace

static void BM_FighterFrameSteps(benchmark::State& state) {
    StandPattern pattern;
    CInputManagerEx manager;
    manager.SetExternalFeed(true);
    InputBinding binding{&manager, 0};
    PlayerSettings one;
    one.binding = &binding;
    PlayerSettings two;
    two.side = 1;
    BenchFighter fighter(one);
    BenchFighter opponent(two);
    fighter.sequenceMap = &pattern.map;
    opponent.sequenceMap = &pattern.map;
    fighter.ResetForRound();
    opponent.ResetForRound();
    fighter.SetOpponent(&opponent);
    opponent.SetOpponent(&fighter);
    fighter.spiritMax = 600;  // orb recovery runs too
    std::size_t frame = 0;
    for (auto _ : state) {
        manager.SetExternalWord(kWords[frame++ % kWords.size()]);
        fighter.ReadBattleInput();
        fighter.ApplyVelocity();
        fighter.UpdateCounters();
        fighter.UpdateTimers();
        if (fighter.spiritMax >= 1000) fighter.spiritMax = 600;
        benchmark::DoNotOptimize(fighter.commandFlags);
    }
}
BENCHMARK(BM_FighterFrameSteps);

static void BM_RecognizeCommandsFullHistory(benchmark::State& state) {
    InputHistory history;
    const std::int32_t none[kButtonCount] = {};
    for (int i = 0; i < kInputHistoryLength; ++i) {
        const InputWord word = kWords[static_cast<std::size_t>(i) % kWords.size()];
        std::int32_t held[kButtonCount] = {};
        if (word & 0x10) held[0] = 1;
        if (word & 0x20) held[1] = 1;
        const std::int32_t stickX = word & kInputLeft ? -1 : (word & kInputRight ? 1 : 0);
        const std::int32_t stickY = word & kInputDown ? 1 : 0;
        history.push_back(MakeHistoryEntry(stickX, stickY, (word & 0x30) ? held : none));
    }
    MovementFlags movement = 0;
    CommandFlags commands = 0;
    for (auto _ : state) {
        RecognizeCommands(history, 1, &movement, &commands);
        benchmark::DoNotOptimize(movement);
        benchmark::DoNotOptimize(commands);
    }
}
BENCHMARK(BM_RecognizeCommandsFullHistory);
