#pragma once

#include <cstdint>
#include <string>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

// A talking character of a scenario: a portrait hung from its bottom centre, mirrored on
// the right, that slides out along a cosine when hidden and stands back, dimmed, while
// another character speaks.
class ScenarioCharacter {
  public:
    static constexpr int kSlideFrames = 30;
    static constexpr int kSlideDistance = 400;
    static constexpr int kSilentOffset = 20;

    ScenarioCharacter() = default;
    ~ScenarioCharacter();
    ScenarioCharacter(const ScenarioCharacter&) = delete;
    ScenarioCharacter& operator=(const ScenarioCharacter&) = delete;

    // Replaces the portrait by "data/character/<folder>/stand/<face>.bmp" and shows it; an
    // empty face only hides the portrait (the picture stays for when it slides back).
    void SetFace(const std::string& face);
    // Back to fully out, neither shown nor speaking, no event pending.
    void Reset();
    void Update();
    void Draw();

    TextureHandle portrait = 0;
    CSprite sprite;
    std::string folderName;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t slideDistance = kSlideDistance;
    std::int32_t highlightOffset = 0;
    std::int32_t slideCounter = kSlideFrames;
    std::int32_t actionEvent = 0;
    // Frames the pending event has been handed to the fighter.
    std::int32_t actionFrames = 0;
    std::int8_t fighterSlot = 0;
    std::int8_t facing = 1;
    std::uint8_t shown = 0;
    std::uint8_t speaking = 0;
    std::uint8_t actionPending = 0;
    std::uint8_t visible = 0;
};
