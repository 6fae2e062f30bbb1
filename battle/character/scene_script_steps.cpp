/*
 * Places, launches or decorates a fighter for a scenario event and answers whether the event is
 * still busy. Every step but the wait finishes in one call and returns false.
 */
#include "battle/character/scene_script_steps.h"

#include "battle/character/character_ex.h"
#include "battle/character/script_event_services.h"

namespace {

constexpr std::int16_t kStoryStand = 700;
constexpr std::int16_t kDropIn = 795;
constexpr float kDropHeight = 960.0f;
constexpr float kDropAhead = 250.0f;
constexpr std::int32_t kAuraFrames = 180;

}  // namespace

bool JumpIntoScene(CharacterEx& f, const SceneJump& jump) {
    f.x = jump.x;
    f.y = jump.y;
    f.facing = 1;
    f.vx = jump.vx;
    f.vy = jump.vy;
    f.gravity = jump.gravity;
    // Set last, so the action's set-up already sees the new position and launch; EnterScene works
    // the other way round.
    f.SetAction(jump.action);
    return false;
}

bool EnterScene(CharacterEx& f, const SceneEntrance& entrance) {
    // Comes first so that the placement and launch below overwrite whatever the set-up wrote.
    f.SetAction(entrance.action);
    f.x = entrance.x;
    f.y = entrance.y;
    f.StopMotion();
    f.vx = entrance.vx;
    f.vy = entrance.vy;
    f.gravity = entrance.gravity;
    return false;
}

bool DropBeforeOpponent(CharacterEx& f) {
    f.y = kDropHeight;
    // An opponent at x 400 facing right puts the fighter at 650 facing left. Without a target only
    // the height changes, and x and the facing stay.
    if (f.target) {
        f.x = f.target->x + kDropAhead * static_cast<float>(f.target->facing);
        f.facing = static_cast<std::int8_t>(-f.target->facing);
    }
    f.SetAction(kDropIn);
    return false;
}

bool WaitForStoryStand(const CharacterEx& f) {
    return f.action != kStoryStand;
}

bool ShowSceneWeather(CharacterEx& f, std::int32_t weather, bool aura) {
    // Without services the banner is skipped, but the aura below still starts.
    if (IScriptEventServices* services = GetScriptEventServices()) services->ShowWeather(weather);
    if (aura) {
        f.driftEmission = 1;
        f.driftEmitTimer = 0;
        f.driftEmitDuration = kAuraFrames;
    }
    return false;
}
