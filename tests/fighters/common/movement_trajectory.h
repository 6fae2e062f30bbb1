#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/character/character_ex.h"
#include "support/fighter_test_bench.h"

// A fighter's movement rows as frames: each case starts one movement action on the fighter
// facing right (standing, or `height` up in the air), with the stick held (x along the
// facing, y -1 up), and gives the fighter's action, part, place and velocity at the end of
// the frames that matter. Frame 0 is the frame the action starts in (its set-up, then the
// frame's move); each later frame runs in the character manager's own order. x is counted
// from where the fighter started. A flight starts at `flightAngle`, as the flight's start
// sets it; the opponent stands far ahead, or behind with `opponentBehind`, so that the
// facing turns have something to turn to.
struct TrajectoryPoint {
    int frame;
    std::int16_t action;
    std::int16_t part;
    float x, y, vx, vy;
    std::int8_t facing = 0;  // 0: not checked
};
struct TrajectoryCase {
    const char* name;
    std::int16_t action;
    float height;
    int stickX;
    int stickY;
    std::vector<TrajectoryPoint> points;
    float flightAngle = 0.0f;
    bool opponentBehind = false;
};

// One fighter on the bench, as the runner drives it.
class TrajectoryRig {
  public:
    virtual ~TrajectoryRig() = default;
    // The fighter started in the case's action at `x`, its frame 0 run. Called once, on a rig
    // made for the case.
    virtual void Start(const TrajectoryCase& c, float x) = 0;
    virtual void RunFrame() = 0;
    virtual CharacterEx& Fighter() = 0;
};

struct TrajectoryParam {
    std::string fighter;
    std::function<std::unique_ptr<TrajectoryRig>()> makeRig;
    TrajectoryCase c;
};

template <typename F>
class BenchTrajectoryRig : public TrajectoryRig, public FighterTestBench<F> {
  public:
    BenchTrajectoryRig(std::uint32_t characterId, const char* folder)
        : FighterTestBench<F>(characterId, folder) {}
    void TestBody() override {}
    // The bench's constructor has just made a fresh pair: loading two more would double
    // what a case costs (most of it reading the patterns).
    void Start(const TrajectoryCase& c, float x) override {
        F& f = *this->fighter;
        this->opponent->x = c.opponentBehind ? kOpponentBehindX : kOpponentX;
        f.x = x;
        f.y = c.height;
        f.flightAngle() = c.flightAngle;
        f.stickX = c.stickX;
        f.stickY = c.stickY;
        // As the control step starts it: the set-up, then the frame's move.
        f.SetAction(c.action);
        f.ApplyVelocity();
    }
    void RunFrame() override { FighterTestBench<F>::RunFrame(); }
    CharacterEx& Fighter() override { return *this->fighter; }

  private:
    static constexpr float kOpponentX = 1220.0f;
    static constexpr float kOpponentBehindX = 60.0f;
};

// Every fighter's cases by its folder, as TrajectoryParams registered them (gtest builds the
// parameters before any test runs), so that a check can hold them against the module.
std::map<std::string, std::vector<TrajectoryCase>>& RegisteredTrajectoryTables();

// The cases of one fighter as parameters of the runner (MovementTrajectoryTest).
template <typename F>
std::vector<TrajectoryParam> TrajectoryParams(const char* folder,
                                              const std::vector<TrajectoryCase>& cases) {
    std::vector<TrajectoryCase>& registered = RegisteredTrajectoryTables()[folder];
    registered.insert(registered.end(), cases.begin(), cases.end());
    std::vector<TrajectoryParam> params;
    for (const TrajectoryCase& c : cases) {
        params.push_back(
            {folder,
             [folder] { return std::make_unique<BenchTrajectoryRig<F>>(F::kCharacterId, folder); },
             c});
    }
    return params;
}

class MovementTrajectoryTest : public ::testing::TestWithParam<TrajectoryParam> {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// A test name from the case's action and name.
std::string TrajectoryCaseName(const ::testing::TestParamInfo<TrajectoryParam>& info);

// gtest prints a case by its fighter and name.
inline void PrintTo(const TrajectoryParam& param, std::ostream* out) {
    *out << param.fighter << " " << param.c.name;
}
