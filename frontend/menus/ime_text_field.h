#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture_handle.h"
#include "engine/sprite/tile.h"

class CTextRenderer;

// The one-line text field of a menu for what the player types through the text entry
// (CImeInput): the line, the input method's composition over it at the caret with a mark
// per byte, and a blinking caret. The renderer's font is fixed-pitch, so every byte of a
// Shift-JIS string is one half-width cell: both strings are drawn cell by cell.
class ImeTextField {
  public:
    static constexpr int kTextureWidth = 512;
    static constexpr int kTextureHeight = 32;
    // The caret shows for the first half of every period of polls.
    static constexpr int kBlinkPeriod = 60;

    ImeTextField() = default;
    ~ImeTextField();
    ImeTextField(const ImeTextField&) = delete;
    ImeTextField& operator=(const ImeTextField&) = delete;

    // The renderer (not owned) draws both strings; the text entry accepts at most
    // lengthLimit bytes (at most 1023).
    void Init(CTextRenderer* renderer, int lengthLimit);
    // Once per frame while in use: -1 when the text entry is off (never switched on, or Esc
    // switched it off), 1 once Enter committed the line (the entry is then switched off;
    // the caller reads the line from CImeInput::GetText), otherwise 0.
    int8_t Poll();
    // The line with its top-left corner at (x, y); nothing while the text entry is off.
    void Draw(float x, float y);
    void Release();

    TextureHandle committedTexture = 0;
    TextureHandle compositionTexture = 0;
    CTextRenderer* textRenderer = nullptr;
    CTile committedTile;
    CTile compositionTile;
    int cellHeight = 0;  // a cell is cellHeight / 2 wide
    int cellOriginX = 0;
    int cellOriginY = 0;
    int blinkCounter = 0;
    int lengthLimit = 0;

  private:
    void RenderInto(TextureHandle* texture, CTile* tile, const std::string& text);
    void DrawMark(uint8_t attribute, int left, int top);
    void DrawCell(CTile& tile, TextureHandle texture, float x, float y, int cell);

    // What the last poll saw, so that one frame draws one consistent picture.
    int caret_ = 0;
    int lineLength_ = 0;
    std::string composition_;
    std::vector<uint8_t> attributes_;
};
