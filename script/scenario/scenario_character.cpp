/*
 * Moves and draws a scenario portrait from a few flags. Others set `shown` and `speaking`; Update
 * turns them into two counters, one step per call, and Draw derives position and colour from
 * these. folderName has to be set before SetFace, which builds the picture's path from it.
 */
#include "script/scenario/scenario_character.h"

#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/render/texture_manager.h"

namespace {

constexpr std::uint32_t kSpeakingColour = 0xFFFFFFFFu;
constexpr std::uint32_t kSilentColour = 0x80FFFFFFu;
// The slide counter in degrees: 30 frames make the quarter turn of the cosine.
constexpr int kSlideDegreesPerFrame = 3;
constexpr int kHighlightStep = 2;

}  // namespace

ScenarioCharacter::~ScenarioCharacter() {
    if (portrait != 0) GetTextureManager()->ReleaseTexture(portrait);
}

void ScenarioCharacter::SetFace(const std::string& face) {
    if (face.empty()) {
        shown = 0;
        return;
    }
    CTextureManager* textures = GetTextureManager();
    if (portrait != 0) textures->ReleaseTexture(portrait);
    // Cleared so that a failed load does not leave the released handle behind.
    portrait = 0;
    const std::string path = "data/character/" + folderName + "/stand/" + face + ".bmp";
    int width = 0;
    int height = 0;
    textures->LoadTexture(&portrait, path.c_str(), &width, &height);
    if (portrait == 0) width = height = 0;
    sprite.Setup(portrait, 0, 0, width, height, width / 2, height);
    sprite.scale_x = facing;
    sprite.scale_y = 1.0f;
    shown = 1;
}

void ScenarioCharacter::Reset() {
    slideCounter = kSlideFrames;
    slideDistance = kSlideDistance;
    highlightOffset = 0;
    visible = shown = speaking = actionPending = 0;
    actionFrames = 0;
}

void ScenarioCharacter::Update() {
    if (shown) {
        slideCounter = std::max(slideCounter - 1, 0);
        visible = 1;
    } else {
        slideCounter = std::min(slideCounter + 1, kSlideFrames);
        // Hidden only at the end of the slide, so the portrait is still drawn on its way out.
        if (slideCounter == kSlideFrames) visible = 0;
    }
    if (speaking) {
        highlightOffset = std::max(highlightOffset - kHighlightStep, 0);
    } else {
        highlightOffset = std::min(highlightOffset + kHighlightStep, kSilentOffset);
    }
}

void ScenarioCharacter::Draw() {
    if (!visible) return;
    sprite.SetColor(speaking ? kSpeakingColour : kSilentColour);
    const float c = CosDegInt(kSlideDegreesPerFrame * slideCounter);
    // At counter 0 the cosine is 1 and the portrait stands at x. At 20 it is cos 60 = 0.5, a shift
    // of 200 from the distance of 400. `facing` sends it out to the left for 1 and to the right
    // for -1.
    const float drawX = static_cast<float>(x) - ((1.0f - c) * static_cast<float>(slideDistance) +
                                                 static_cast<float>(highlightOffset)) *
                                                    static_cast<float>(facing);
    const float drawY = static_cast<float>(y) + static_cast<float>(highlightOffset);
    sprite.Draw(drawX, drawY);
}
