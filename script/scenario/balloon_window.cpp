/*
 * Shows a page of text as a speech balloon over a fighter or at a fixed screen point. LoadImages
 * has to come first, because AddBalloon works out the middle's width from the cap widths it
 * stores. AddBalloon renders the text into a texture and chooses between pop-in and resize. Step
 * then runs the frame animation and after it the text fade, one frame per call, and Draw places
 * the pieces from those counters without advancing them. Each Balloon owns its text texture, while
 * the window owns the five frame pictures.
 */
#include "script/scenario/balloon_window.h"

#include <algorithm>

#include "battle/character/character.h"
#include "battle/manager/character_manager.h"
#include "effects/battle_camera.h"
#include "engine/render/texture_manager.h"

namespace {

constexpr char kBalloonFolder[] = "data/scenario/effect/";
constexpr int kMaxTextWidth = 1024;
constexpr int kMaxTextHeight = 128;
constexpr int kTextMargin = 4;
// The middle is this much wider than the text beyond the caps.
constexpr int kMiddleSlack = 64;
constexpr int kTextLeft = 32;
constexpr int kTextTop = 28;
constexpr int kScreenWidth = 640;
constexpr int kScreenMargin = 16;
constexpr int kTailMargin = 48;
constexpr int kTextAlphaStep = 30;
// Above this alpha another step of 30 would pass 254, so Step jumps to 255 and the byte cannot
// wrap.
constexpr int kLastTextAlphaStep = 224;
constexpr int kBalloonFighterSlots = 4;

// Loads one picture of the balloon, its full size set up from the top-left corner.
TextureHandle LoadPiece(const char* name, CSprite* sprite, std::uint32_t* width,
                        std::uint32_t* height) {
    TextureHandle texture = 0;
    int w = 0;
    int h = 0;
    const std::string path = std::string(kBalloonFolder) + name;
    GetTextureManager()->LoadTexture(&texture, path.c_str(), &w, &h);
    // A picture that failed to load counts as 0 by 0, so it takes no room in the layout.
    if (texture == 0) w = h = 0;
    if (sprite) sprite->SetupTopLeft(texture, 0, 0, w, h);
    if (width) *width = static_cast<std::uint32_t>(w);
    if (height) *height = static_cast<std::uint32_t>(h);
    return texture;
}

void Release(TextureHandle* texture) {
    if (*texture != 0) GetTextureManager()->ReleaseTexture(*texture);
    *texture = 0;
}

// Draws a piece whose left edge is `left` at scale 1, growing out of the anchor (x, bottom).
void DrawPiece(CSprite* sprite, float left, float x, float bottom, float height, float scale) {
    // The sprite's centre is put on the anchor, so each piece scales about the same point. With x
    // = 300 and left = 200 the centre is 100 pixels into the piece.
    sprite->centre_x = x - left;
    sprite->centre_y = height;
    sprite->scale_x = scale;
    sprite->scale_y = scale;
    sprite->Draw(x, bottom);
}

}  // namespace

Balloon::~Balloon() {
    if (texture != 0) GetTextureManager()->ReleaseTexture(texture);
}

BalloonWindow::~BalloonWindow() {
    Clear();
    for (TextureHandle* texture :
         {&windowLeft, &windowRight, &windowLoop, &windowCenter, &windowCenterB}) {
        Release(texture);
    }
}

void BalloonWindow::LoadImages() {
    windowLeft = LoadPiece("windowLeft.bmp", &leftCap, &leftCapWidth, nullptr);
    windowRight = LoadPiece("windowRight.bmp", &rightCap, &rightCapWidth, nullptr);
    // No sprite is set up here: DrawBalloon sets up the middle again at the balloon's current
    // width. Only the height is kept, and it serves as the height of the whole frame.
    windowLoop = LoadPiece("windowLoop.bmp", nullptr, nullptr, &middleHeight);
    windowCenter = LoadPiece("windowCenter.bmp", &tail, &tailWidth, nullptr);
    windowCenterB = LoadPiece("windowCenterB.bmp", &secondTail, nullptr, nullptr);
}

void BalloonWindow::AddBalloon(const std::string& text, CTextRenderer* renderer,
                               std::int32_t tailStyle, std::int32_t fighterSlot, float xOffset,
                               float yOffset) {
    bool replaced = false;
    std::int32_t previousSlot = 0;
    std::int32_t previousWidth = 0;
    if (!balloons.empty()) {
        replaced = true;
        // Read before clear(), which destroys the old balloon and releases its texture.
        previousSlot = balloons.back().fighterSlot;
        previousWidth = balloons.back().currentWidth;
        balloons.clear();
    }
    Balloon& balloon = balloons.emplace_back();
    int w = 0;
    int h = 0;
    GetTextureManager()->CreateTextTexture(&balloon.texture, text.c_str(), renderer, kMaxTextWidth,
                                           kMaxTextHeight, &w, &h);
    if (balloon.texture == 0) w = h = 0;
    balloon.sprite.SetupTopLeft(balloon.texture, 0, 0, w + kTextMargin, h + kTextMargin);
    balloon.sprite.SetColor(0);
    balloon.textWidth = static_cast<std::uint32_t>(w);
    balloon.textHeight = static_cast<std::uint32_t>(h);
    balloon.textAlpha = 0;
    balloon.tailStyle = tailStyle;
    balloon.fighterSlot = fighterSlot;
    balloon.xOffset = xOffset;
    balloon.yOffset = yOffset;
    // The frame ends up 64 pixels wider than the text: a text of 200 with caps of 40 each gives
    // 184, and 184 + 80 = 264. A short text can make this negative; DrawBalloon needs the negative
    // value to shift the text.
    balloon.targetWidth = w - static_cast<std::int32_t>(rightCapWidth) -
                          static_cast<std::int32_t>(leftCapWidth) + kMiddleSlack;
    // The same slot starts from the old width and skips the pop-in. In both cases the new text
    // starts transparent.
    if (replaced && previousSlot == fighterSlot) {
        balloon.popInDelay = 0;
        balloon.resizeFrames = kResizeFrames;
        balloon.currentWidth = previousWidth;
    } else {
        balloon.popInDelay = kPopInFrames;
        balloon.resizeFrames = 0;
        balloon.currentWidth = balloon.targetWidth;
    }
}

void BalloonWindow::Step() {
    for (Balloon& balloon : balloons) {
        // The phases follow one another: pop-in, then resize, then the text fade. The fade takes
        // nine steps, 30 to 240 and then 255.
        if (balloon.popInDelay > 0) {
            --balloon.popInDelay;
        } else if (balloon.resizeFrames > 0) {
            --balloon.resizeFrames;
        } else {
            balloon.textAlpha = balloon.textAlpha > kLastTextAlphaStep
                                    ? 255
                                    : static_cast<std::uint8_t>(balloon.textAlpha + kTextAlphaStep);
            balloon.sprite.SetColor(static_cast<std::uint32_t>(balloon.textAlpha) << 24 |
                                    0xFFFFFFu);
        }
        // The drawn middle never gets narrower than 0, though targetWidth itself stays negative
        // for a short text.
        const std::int32_t target = std::max(0, balloon.targetWidth);
        if (balloon.resizeFrames > 0) {
            // Dividing what is left by the frames left gives an even motion. From 100 to 200 the
            // counter is already 5 here, so the width goes 120, 140, 160, 180, 200.
            balloon.currentWidth -= (balloon.currentWidth - target) / balloon.resizeFrames;
        } else {
            balloon.currentWidth = target;
        }
    }
}

void BalloonWindow::Draw() {
    for (Balloon& balloon : balloons) DrawBalloon(balloon);
}

void BalloonWindow::DrawBalloon(Balloon& balloon) {
    const float height = static_cast<float>(middleHeight);
    const float total = static_cast<float>(leftCapWidth + rightCapWidth) +
                        static_cast<float>(std::max(0, balloon.currentWidth));
    const Character* fighter = nullptr;
    if (balloon.fighterSlot >= 0 && balloon.fighterSlot < kBalloonFighterSlots) {
        if (CCharacterManager* characters = GetCharacterManager()) {
            fighter = characters->GetCharacter(balloon.fighterSlot);
        }
    }
    float left = 0.0f;
    float anchorX = 0.0f;
    float bottom = 0.0f;
    float textTop = 0.0f;
    if (fighter) {
        const BattleCamera& camera = GetBattleCamera();
        anchorX = (fighter->x + balloon.xOffset + camera.viewX) * camera.zoom;
        const float rightmost = static_cast<float>(kScreenWidth - kScreenMargin) - total;
        // Above a total of 608 both margins cannot be kept, so the frame is centred. This also
        // keeps the clamp below valid, as its lower bound must not exceed its upper one.
        if (rightmost < static_cast<float>(kScreenMargin)) {
            left = (static_cast<float>(kScreenWidth) - total) / 2.0f;
        } else {
            left = std::clamp(anchorX - total / 2.0f, static_cast<float>(kScreenMargin), rightmost);
        }
        // Done after `left` is computed, so the body is centred on the unclamped anchor and only
        // the tail and the scaling point are held back from the edges.
        anchorX = std::clamp(
            anchorX, static_cast<float>(kTailMargin),
            static_cast<float>(kScreenWidth - kTailMargin) - static_cast<float>(tailWidth));
        // The fighter's y grows upwards and the screen's downwards, hence the minus sign.
        bottom = camera.zoom * (balloon.yOffset - fighter->y + camera.viewY);
        textTop = bottom - height;
    } else {
        // A screen point, and the fallback for a fighter slot that holds no fighter.
        left = balloon.xOffset;
        anchorX = balloon.xOffset + total / 2.0f;
        bottom = balloon.yOffset + height / 2.0f;
        textTop = balloon.yOffset;
    }
    // Steps since the pop-in began: 0 before the first Step, 3 after three, which gives a scale of
    // 0.3. A resized balloon has no delay and is at full scale at once.
    const int popped = kPopInFrames - balloon.popInDelay;
    float scale = 1.0f;
    if (popped <= 0) {
        scale = 0.0f;
    } else if (popped < kPopInFrames) {
        scale = static_cast<float>(popped) / static_cast<float>(kPopInFrames);
    }

    DrawPiece(&leftCap, left, anchorX, bottom, height, scale);
    const float afterLeftCap = left + static_cast<float>(leftCapWidth);
    float textX = left + static_cast<float>(kTextLeft);
    if (balloon.targetWidth > 0) {
        middle.SetupTopLeft(windowLoop, 0, 0, balloon.currentWidth, static_cast<int>(middleHeight));
        DrawPiece(&middle, afterLeftCap, anchorX, bottom, height, scale);
        DrawPiece(&rightCap, afterLeftCap + static_cast<float>(balloon.currentWidth), anchorX,
                  bottom, height, scale);
    } else {
        // Without a middle the right cap joins the left one directly. Half the missing width moves
        // the text right: a targetWidth of -6 adds 3 to textX.
        DrawPiece(&rightCap, afterLeftCap, anchorX, bottom, height, scale);
        textX -= static_cast<float>(balloon.targetWidth / 2);
    }
    // The tail's left edge, not its middle, lies on the anchor.
    if (balloon.tailStyle == 1) DrawPiece(&tail, anchorX, anchorX, bottom, height, scale);
    if (balloon.tailStyle == 2) DrawPiece(&secondTail, anchorX, anchorX, bottom, height, scale);
    balloon.sprite.Draw(textX, textTop + static_cast<float>(kTextTop));
}
