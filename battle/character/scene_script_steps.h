#pragma once

#include <cstdint>

class CharacterEx;

// Steps of the scenario events that the fighter modules' own event tables share; each module
// lists which kind starts which. Each returns the event's answer (true: busy, ask again).

// Placed at (x, y) facing right, launched at (vx, vy) under `gravity`, into `action`.
struct SceneJump {
    float x, y;
    float vx, vy;
    float gravity;
    std::int16_t action;
};
bool JumpIntoScene(CharacterEx& fighter, const SceneJump& jump);

// Into `action` (its set-up runs first), then placed at (x, y), stopped and launched at
// (vx, vy) under `gravity`; the facing is kept.
struct SceneEntrance {
    std::int16_t action;
    float x, y;
    float vx, vy;
    float gravity;
};
bool EnterScene(CharacterEx& fighter, const SceneEntrance& entrance);

// 960 up and 250 ahead of the opponent along its facing, facing it, dropping in through 795.
bool DropBeforeOpponent(CharacterEx& fighter);

// Busy until the fighter stands in the story stand 700.
bool WaitForStoryStand(const CharacterEx& fighter);

// The weather banner `weather` (when the scenario's services are there); with `aura`, the
// fighter's drift particles for 180 frames as well.
bool ShowSceneWeather(CharacterEx& fighter, std::int32_t weather, bool aura);
