#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An ARGB picture that the data-set builder draws placeholder art on: filled shapes and
// numbers in a blocky built-in digit font, so every picture is plain and legible.
class PictureCanvas {
  public:
    PictureCanvas(int width, int height, uint32_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }

    // Every shape is clipped to the picture.
    void Put(int x, int y, uint32_t argb) { Plot(x, y, argb); }
    void FillRect(int x, int y, int width, int height, uint32_t argb);
    void FillCircle(int centre_x, int centre_y, int radius, uint32_t argb);
    // A ring between the two radii.
    void FillRing(int centre_x, int centre_y, int outer, int inner, uint32_t argb);
    void FillDiamond(int centre_x, int centre_y, int radius, uint32_t argb);
    // The decimal digits of value centred on the point, each cell scale pixels square,
    // with a one-cell dark outline so the number reads on any colour.
    void DrawNumber(int value, int centre_x, int centre_y, int scale, uint32_t argb);

    // The width by height part whose top-left corner is (x, y); outside pixels are clear.
    PictureCanvas Crop(int x, int y, int width, int height) const;
    // Whether every pixel has alpha 0, or every pixel alpha 255.
    bool IsClear() const;
    bool IsOpaque() const;

    // A BMP the game loads: 32 bits with the alpha channel, or 24 bits (opaque).
    std::vector<uint8_t> ToBmp(bool keep_alpha) const;

  private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void Plot(int x, int y, uint32_t argb);
    void DrawDigits(const std::string& digits, int left, int top, int scale, uint32_t argb);

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

// A saturated colour of the hue wheel, 0 to 359 degrees, fully opaque.
uint32_t HueColour(int degrees);

// The colour with each channel scaled by percent (clamped to 255), opaque.
uint32_t Shade(uint32_t rgb, int percent);

// Six hex digits RRGGBB; false for anything else.
bool ParseRgb(const std::string& text, uint32_t* rgb);
