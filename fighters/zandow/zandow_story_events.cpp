// Zandow's answers to the scenario's numbered events: entrances, drops and weather; the
// camera, placement and carrier events are the shared ones. Each answer is false when the
// event is done and true while the script should wait on it; a kind known to neither is the
// framework's (done), so a script never waits forever on it.
#include <algorithm>
#include <iterator>
#include <optional>

#include "battle/character/common_script_events.h"
#include "battle/character/script_event_services.h"
#include "fighters/zandow/zandow_story.h"

namespace {

using namespace zandow;

constexpr std::int32_t kWeatherClear = 12;
constexpr std::int32_t kAuraFrames = 180;

void ShowClearWeather() {
    if (IScriptEventServices* services = GetScriptEventServices()) {
        services->ShowWeather(kWeatherClear);
    }
}

void Place(Zandow& t, float x, float y) {
    t.x = x;
    t.y = y;
}

bool WaitForStoryStand(Zandow& t) {
    return t.action != kStoryStand;
}

// Jumps in from the left edge and drops to the floor.
bool JumpInFromLeft(Zandow& t) {
    Place(t, 100.0f, 2.0f);
    t.facing = 1;
    t.vx = 6.0f;
    t.vy = 15.0f;
    t.gravity = 0.5f;
    t.SetAction(kStoryDrop);
    return false;
}

bool EnterFromLeft(Zandow& t) {
    Place(t, 70.0f, 240.0f);
    t.SetAction(kStoryEnterLeft);
    return false;
}

bool EnterFromRight(Zandow& t) {
    Place(t, 1218.0f, 240.0f);
    t.SetAction(kStoryEnterRight);
    return false;
}

bool ClearSkyWithAura(Zandow& t) {
    ShowClearWeather();
    t.driftEmission = 1;
    t.driftEmitTimer = 0;
    t.driftEmitDuration = kAuraFrames;
    return false;
}

bool ClearSky(Zandow&) {
    ShowClearWeather();
    return false;
}

// Falls in 250 ahead of the opponent, facing it.
bool DropBeforeOpponent(Zandow& t) {
    t.y = 960.0f;
    if (t.target) {
        t.x = t.target->x + 250.0f * static_cast<float>(t.target->facing);
        t.facing = static_cast<std::int8_t>(-t.target->facing);
    }
    t.SetAction(kStoryDrop);
    return false;
}

bool JumpToPlace(Zandow& t) {
    t.SetAction(kStoryJumpToPlace);
    return false;
}

bool JumpInToPlace(Zandow& t) {
    t.facing = 1;
    Place(t, 100.0f, 0.0f);
    t.vx = 13.0f;
    t.vy = 15.0f;
    t.gravity = 0.5f;
    t.SetAction(kStoryJumpToPlace);
    return false;
}

struct EventAnswer {
    std::uint32_t kind;
    bool (*answer)(Zandow&);
};

constexpr EventAnswer kEvents[] = {
    {9, JumpInFromLeft},      {50, EnterFromLeft},     {101, EnterFromRight},
    {102, WaitForStoryStand}, {103, ClearSkyWithAura}, {105, DropBeforeOpponent},
    {106, WaitForStoryStand}, {110, JumpToPlace},      {111, WaitForStoryStand},
    {113, ClearSky},          {120, JumpInToPlace},    {121, WaitForStoryStand},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Zandow::OnCharacterEvent(std::uint32_t kind) {
    const auto found = std::find_if(std::begin(kEvents), std::end(kEvents),
                                    [kind](const EventAnswer& e) { return e.kind == kind; });
    if (found != std::end(kEvents)) return found->answer(*this);
    if (const std::optional<bool> busy = AnswerCommonScriptEvent(*this, kind, kCommonEvents)) {
        return *busy;
    }
    return CharacterEx::OnCharacterEvent(kind);
}
