#pragma once

#include <cstdint>
#include <memory>

#include "engine/sprite/icolor.h"
#include "engine/sprite/number_value.h"
#include "engine/sprite/tile.h"

// A number drawn digit by digit from a sheet of cells: 0-9 the digits, 10 plus, 11 minus,
// 12 the decimal point, counted row by row. The draw position is the number's right edge.
class CNumber : public IColor {
  public:
    static constexpr int kPlusCell = 10;
    static constexpr int kMinusCell = 11;
    static constexpr int kPointCell = 12;

    void SetColor(uint32_t color) override { sheet.SetColor(color); }
    void SetColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) override {
        sheet.SetColors(c0, c1, c2, c3);
    }
    void MultiplyColor(uint32_t color) override { sheet.MultiplyColor(color); }

    // The first digit cell spans (left, top) to (right, bottom) of the texture.
    void Setup(TextureHandle texture, int left, int top, int right, int bottom, int cells_per_row,
               float spacing, int digit_count, int decimals, bool show_plus);
    // Draws the source's value with the number's own digit count, decimals and sign flag.
    void Draw(float x, float y);
    // digit_count below 1 draws as many digits as the value needs; otherwise exactly that
    // many, zero-padded, dropping higher digits.
    void DrawInt(int32_t value, float x, float y, int digit_count, bool show_plus);
    void DrawFloat(float value, float x, float y, int digit_count, int decimals, bool show_plus);

    float digit_width = 0.0f;
    float spacing = 0.0f;
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    int32_t cells_per_row = 1;
    int32_t digit_count = 0;
    int32_t decimals = 0;
    bool show_plus = false;
    std::unique_ptr<INumberValue> value_source;
    CTile sheet;

  private:
    float Step() const { return (digit_width + spacing) * scale_x; }
    void DrawCell(float x, float y, int cell);
    // Draws the digits of the magnitude leftward from x and returns the next free place.
    float DrawDigits(uint64_t magnitude, float x, float y, int digit_count);
};
