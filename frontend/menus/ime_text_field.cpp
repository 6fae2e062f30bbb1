/*
 * Shows a line being typed through the shared IME input: the committed text, the composition laid
 * over it at the caret, the conversion marks and a blinking caret. Init takes the cell metrics
 * from the text style, Poll follows the edit and renders both strings into textures, and Draw
 * places them byte by byte in cells half as wide as they are high. Draw relies on the caret,
 * length and attributes stored by the last Poll, so Poll comes first.
 */
#include "frontend/menus/ime_text_field.h"

#include <algorithm>

#include "engine/input/ime_input.h"
#include "engine/input/ime_line.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/text/text_renderer.h"

namespace {

constexpr uint32_t kInputMark = 0xFFFFFFFF;
constexpr uint32_t kTargetConvertedMark = 0xFF6060D0;
constexpr uint32_t kConvertedMark = 0xFF808080;
constexpr uint32_t kTargetNotConvertedMark = 0xFF6060F0;
constexpr uint32_t kCaretColor = 0xFFFFFFFF;

}  // namespace

ImeTextField::~ImeTextField() = default;

void ImeTextField::Init(CTextRenderer* renderer, int limit) {
    textRenderer = renderer;
    lengthLimit = limit;
    // The input gets a limit clamped to the line's capacity, while lengthLimit keeps the value
    // asked for.
    GetImeInput().SetMaxLength(std::clamp(limit, 0, ImeLine::kCapacity));
    if (renderer) {
        const TextStyle& style = renderer->GetStyle();
        cellHeight = style.height;
        cellOriginX = style.edge + style.start_x;
        cellOriginY = style.edge + style.start_y;
    }
    blinkCounter = 0;
}

// Returns -1 while the input is disabled, 1 when the line is committed, and 0 while editing goes
// on. A commit frees the textures and disables the input, so Draw then shows nothing.
int8_t ImeTextField::Poll() {
    CImeInput& ime = GetImeInput();
    if (!ime.IsEnabled()) return -1;
    ++blinkCounter;
    if (ime.TakeCommitted()) {
        Release();
        blinkCounter = 0;
        composition_.clear();
        attributes_.clear();
        ime.SetEnabled(false);
        return 1;
    }
    const std::string line = ime.GetText();
    lineLength_ = static_cast<int>(line.size());
    caret_ = ime.GetCursor();
    RenderInto(&committedTexture, &committedTile, line);
    if (std::optional<std::string> composition = ime.GetComposition()) {
        composition_ = *composition;
        attributes_ = ime.GetCompositionAttributes();
        RenderInto(&compositionTexture, &compositionTile, composition_);
    }
    return 0;
}

void ImeTextField::RenderInto(TextureHandle* texture, CTile* tile, const std::string& text) {
    // This runs on each poll while editing, so the earlier texture is released first. Without a
    // renderer the handle stays 0 and DrawCell skips it.
    if (*texture) GetTextureManager()->ReleaseTexture(*texture);
    *texture = 0;
    if (!textRenderer) return;
    GetTextureManager()->CreateTextTexture(texture, text.c_str(), textRenderer, kTextureWidth,
                                           kTextureHeight, nullptr, nullptr);
    tile->SetupTopLeft(*texture, cellOriginX, cellOriginY, cellHeight / 2, cellHeight);
}

void ImeTextField::Release() {
    if (committedTexture) GetTextureManager()->ReleaseTexture(committedTexture);
    if (compositionTexture) GetTextureManager()->ReleaseTexture(compositionTexture);
    committedTexture = 0;
    compositionTexture = 0;
    committedTile.texture = 0;
    compositionTile.texture = 0;
}

// Unconverted text gets a line one pixel high below the cell; converted text gets the whole cell
// filled.
void ImeTextField::DrawMark(uint8_t attribute, int left, int top) {
    const float cell = static_cast<float>(cellHeight / 2);
    const float x = static_cast<float>(left);
    const float y = static_cast<float>(top);
    const float h = static_cast<float>(cellHeight);
    CRenderer* renderer = GetRenderer();
    switch (attribute) {
        case CImeInput::kAttributeInput:
            renderer->DrawRect(x, y + h, x + cell, y + h + 1.0f, kInputMark, true);
            break;
        case CImeInput::kAttributeTargetConverted:
            renderer->DrawRect(x, y, x + cell, y + h + 1.0f, kTargetConvertedMark, true);
            break;
        case CImeInput::kAttributeConverted:
            renderer->DrawRect(x, y, x + cell, y + h + 1.0f, kConvertedMark, true);
            break;
        case CImeInput::kAttributeTargetNotConverted:
            renderer->DrawRect(x, y + h, x + cell, y + h + 1.0f, kTargetNotConvertedMark, true);
            break;
        default:
            break;
    }
}

void ImeTextField::DrawCell(CTile& tile, TextureHandle texture, float x, float y, int cell) {
    // Bytes past the texture's width were never rendered: nothing to show for them.
    const int width = cellHeight / 2;
    if (!texture || width <= 0 || cellOriginX + (cell + 1) * width > kTextureWidth) return;
    tile.DrawCell(x, y, cell, 0);
}

void ImeTextField::Draw(float x, float y) {
    if (!GetImeInput().IsEnabled()) return;
    const int c = caret_;
    const int k = static_cast<int>(composition_.size());
    // With the caret at 2, a composition of 3 bytes and a line of 4, n is max(5, 4) = 5: cells 2
    // to 4 show the composition, and the line's own bytes 2 and 3 are covered, not shifted.
    const int n = std::max(c + k, lineLength_);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int width = cellHeight / 2;
    for (int i = 0; i < n; ++i) {
        const int xi = left + i * width;
        if (i >= c && i < c + k) {
            const size_t byte = static_cast<size_t>(i - c);
            // The mark is drawn before the glyph so that a filled cell does not hide it. A byte
            // without an attribute passes 0xFF, which keeps the index in range.
            DrawMark(byte < attributes_.size() ? attributes_[byte] : 0xFF, xi, top);
            DrawCell(compositionTile, compositionTexture, static_cast<float>(xi), y, i - c);
        } else {
            DrawCell(committedTile, committedTexture, static_cast<float>(xi), y, i);
        }
    }
    // The caret shows during the first half of each blink period and is drawn last, over the text,
    // at the left edge of its cell.
    if (blinkCounter % kBlinkPeriod < kBlinkPeriod / 2) {
        const float caretX = static_cast<float>(left + c * width);
        GetRenderer()->DrawRect(caretX, static_cast<float>(top), caretX + 1.0f,
                                static_cast<float>(top + cellHeight + 1), kCaretColor, true);
    }
}
