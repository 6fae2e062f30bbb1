// Drawing a scenario: pictures, portraits (speakers on top), image effects, the balloon,
// the text window and the result screen, in that order.
#include "engine/render/renderer.h"
#include "script/scenario/scenario_data.h"

namespace {

constexpr std::uint32_t kAlphaBlend = 1;
constexpr float kTextLeftShift = 8.0f;
constexpr float kTextTopInWindow = 2.0f;

}  // namespace

void CScenarioData::Draw() {
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kAlphaBlend);
    DrawFades(&backgrounds, 0.0f, 0.0f);
    DrawFades(&cgs, 0.0f, 0.0f);
    // The map is walked twice, first for the silent characters and then for the speaking ones;
    // within each walk the order of the names decides who covers whom.
    for (const bool speakers : {false, true}) {
        for (auto& [name, character] : characters) {
            if (character.visible && character.portrait != 0 &&
                (character.speaking != 0) == speakers) {
                character.Draw();
            }
        }
    }
    effects.DrawAll();
    // Set again so that the balloon and the window do not depend on the mode the effects left
    // behind.
    renderer->SetBlendMode(kAlphaBlend);
    balloonWindow.Draw();
    if (windowOpening != 0) {
        const float opening = static_cast<float>(windowOpening);
        if (windowColour != 0) {
            // The box grows downward from windowY by two pixels per unit of opening: 20 gives 40
            // pixels, the full 40 gives 80.
            renderer->DrawRect(windowX, windowY, windowX + static_cast<float>(windowWidth),
                               windowY + 2.0f * opening, windowColour, true);
            if (windowShown) {
                for (FadeSprite& line : textLines) {
                    line.sprite.scale_x = 1.0f;
                    // The lines are squashed along with the box, to half height at an opening of
                    // 20.
                    line.sprite.scale_y = opening / static_cast<float>(kWindowOpening);
                    line.sprite.Draw(windowX - kTextLeftShift, windowY + kTextTopInWindow);
                }
            }
        } else if (windowShown) {
            for (FadeSprite& line : textLines) {
                // Both scales are written because the branch above may have left scale_y below 1.
                line.sprite.scale_x = line.sprite.scale_y = 1.0f;
                line.sprite.Draw(windowX - kTextLeftShift, windowY);
            }
        }
    }
    resultScreen.Draw();
}
