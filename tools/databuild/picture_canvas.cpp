/*
 * Draws flat shapes and digits into a row-major buffer of ARGB pixels and encodes it as a BMP.
 * Drawing overwrites a pixel, alpha included, and does not blend, so the order of the calls
 * decides what shows. Rectangles, rings and crops clip their loop bounds first, while the diamond
 * tests each pixel through Plot; digits are made of small rectangles. The free functions at the
 * end make and read the colours.
 */
#include "tools/databuild/picture_canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>

#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"

namespace {

constexpr int kDigitWidth = 3;
constexpr int kDigitHeight = 5;

// Rows of each digit, three bits a row, the highest bit on the left.
constexpr std::array<std::array<uint8_t, kDigitHeight>, 10> kDigits = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 3, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 2, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};

}  // namespace

// The cast comes before the multiplication, so the pixel count is worked out in size_t, not int.
PictureCanvas::PictureCanvas(int width, int height, uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void PictureCanvas::Plot(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = argb;
}

// Clipping both ends leaves an empty loop for a rectangle that is wholly outside or has no size.
// With x -5 and width 8, columns 0 to 2 are filled.
void PictureCanvas::FillRect(int x, int y, int width, int height, uint32_t argb) {
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column) {
            pixels_[Index(column, row)] = argb;
        }
    }
}

// Compares squared distances, both radii included: with outer 30 and inner 20, the offset (20, 0)
// is drawn (400) and (19, 0) is not (361).
void PictureCanvas::FillRing(int centre_x, int centre_y, int outer, int inner, uint32_t argb) {
    // Only the offsets that land on the picture are tried.
    const int top = std::max(-outer, -centre_y);
    const int bottom = std::min(outer, height_ - 1 - centre_y);
    const int left = std::max(-outer, -centre_x);
    const int right = std::min(outer, width_ - 1 - centre_x);
    for (int dy = top; dy <= bottom; ++dy) {
        // Relies on the clipping above, which keeps centre_y + dy between 0 and height_ - 1; the
        // row pointer has no check of its own.
        uint32_t* row = &pixels_[static_cast<size_t>(centre_y + dy) * width_];
        for (int dx = left; dx <= right; ++dx) {
            const int distance = dx * dx + dy * dy;
            if (distance <= outer * outer && distance >= inner * inner) row[centre_x + dx] = argb;
        }
    }
}

void PictureCanvas::FillCircle(int centre_x, int centre_y, int radius, uint32_t argb) {
    // With an inner radius of 0 even the centre passes the test, which makes the ring a full disc.
    FillRing(centre_x, centre_y, radius, 0, argb);
}

void PictureCanvas::FillDiamond(int centre_x, int centre_y, int radius, uint32_t argb) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Keeps the offsets whose horizontal and vertical steps add up to radius at most, so a
            // radius of 30 spans 61 pixels from tip to tip.
            if (std::abs(dx) + std::abs(dy) <= radius) Plot(centre_x + dx, centre_y + dy, argb);
        }
    }
}

// digits may hold only '0' to '9', since each character indexes the font directly. Digits are four
// font cells apart, three for the glyph and one for the gap: at scale 3 the second starts 12
// pixels after the first.
void PictureCanvas::DrawDigits(const std::string& digits, int left, int top, int scale,
                               uint32_t argb) {
    for (size_t i = 0; i < digits.size(); ++i) {
        const auto& rows = kDigits[static_cast<size_t>(digits[i] - '0')];
        const int cell_left = left + static_cast<int>(i) * (kDigitWidth + 1) * scale;
        for (int row = 0; row < kDigitHeight; ++row) {
            for (int column = 0; column < kDigitWidth; ++column) {
                // Column 0 tests the highest of the three bits: a row value of 6, binary 110,
                // fills the left and middle cells.
                if ((rows[row] >> (kDigitWidth - 1 - column)) & 1) {
                    FillRect(cell_left + column * scale, top + row * scale, scale, scale, argb);
                }
            }
        }
    }
}

// The sign is dropped. The width leaves out the gap after the last digit: "42" at scale 3 is (2 *
// 4 - 1) * 3 = 21 pixels wide and starts 10 left of the centre.
void PictureCanvas::DrawNumber(int value, int centre_x, int centre_y, int scale, uint32_t argb) {
    const std::string digits = std::to_string(std::abs(value));
    const int width = (static_cast<int>(digits.size()) * (kDigitWidth + 1) - 1) * scale;
    const int left = centre_x - width / 2;
    const int top = centre_y - kDigitHeight * scale / 2;
    constexpr uint32_t kOutline = 0xFF101010;
    // The outline is eight dark copies shifted by half the scale, rounded towards zero: one pixel
    // at scale 3.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                DrawDigits(digits, left + dx * scale / 2, top + dy * scale / 2, scale, kOutline);
            }
        }
    }
    // Comes last, or the dark copies would cover the number.
    DrawDigits(digits, left, top, scale, argb);
}

PictureCanvas PictureCanvas::Crop(int x, int y, int width, int height) const {
    PictureCanvas part(width, height);
    // The columns of the part that lie inside this picture, copied a row at a time.
    const int first = std::max(0, -x);
    // Cropping 10 columns from x -3 of a wide picture gives first 3 and end 10, so columns 0 to 2
    // of the part stay clear.
    const int end = std::min(width, width_ - x);
    // first < end is tested here because a part wholly to the left or right would give the copy a
    // negative length.
    for (int row = std::max(0, -y); first < end && row < std::min(height, height_ - y); ++row) {
        const auto from = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x + first, y + row));
        std::copy(from, from + (end - first),
                  part.pixels_.begin() + static_cast<std::ptrdiff_t>(part.Index(first, row)));
    }
    return part;
}

// The top byte is the alpha. A picture with partly transparent pixels is neither clear nor opaque.
bool PictureCanvas::IsClear() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return p >> 24 == 0; });
}

bool PictureCanvas::IsOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return p >> 24 == 0xFF; });
}

std::vector<uint8_t> PictureCanvas::ToBmp(bool keep_alpha) const {
    ImageData image;
    // The buffer below has four bytes a pixel at either depth; depth only tells the encoder what
    // to write.
    image.depth = keep_alpha ? 32 : 24;
    image.width = static_cast<uint32_t>(width_);
    image.height = static_cast<uint32_t>(height_);
    image.stride = image.width;
    // The image holds each pixel as little-endian A8R8G8B8 bytes.
    if constexpr (std::endian::native == std::endian::little) {
        // On a little-endian machine the pixels already lie in memory in the image's byte order
        // and are copied whole.
        const auto* bytes = reinterpret_cast<const uint8_t*>(pixels_.data());
        image.pixels.assign(bytes, bytes + pixels_.size() * 4);
    } else {
        image.pixels.resize(pixels_.size() * 4);
        for (size_t i = 0; i < pixels_.size(); ++i) {
            for (int b = 0; b < 4; ++b) {
                // Lowest byte first: 0xFF102030 becomes 30 20 10 FF.
                image.pixels[i * 4 + b] = static_cast<uint8_t>(pixels_[i] >> (8 * b));
            }
        }
    }
    return EncodeBmpImage(image, nullptr);
}

// In each sixth of the wheel one channel is full, one is zero and the third rises or falls. The
// double remainder brings negative angles into range: -30 becomes 330.
uint32_t HueColour(int degrees) {
    const int hue = ((degrees % 360) + 360) % 360;
    const int sector = hue / 60;
    // For hue 90, rise is 30 * 255 / 60 = 127 and fall 128, which gives 0xFF80FF00 in sector 1.
    const int rise = (hue % 60) * 255 / 60;
    const int fall = 255 - rise;
    int red = 0, green = 0, blue = 0;
    switch (sector) {
        case 0:
            red = 255, green = rise;
            break;
        case 1:
            red = fall, green = 255;
            break;
        case 2:
            green = 255, blue = rise;
            break;
        case 3:
            green = fall, blue = 255;
            break;
        case 4:
            red = rise, blue = 255;
            break;
        default:
            red = 255, blue = fall;
            break;
    }
    return 0xFF000000u | static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
           static_cast<uint32_t>(blue);
}

// Ignores the alpha of rgb. A channel of 200 becomes 246 at 123 percent and stops at 255 at 150.
// Only the upper end is clamped, so percent must not be negative.
uint32_t Shade(uint32_t rgb, int percent) {
    uint32_t out = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const int channel = static_cast<int>((rgb >> shift) & 0xFF) * percent / 100;
        out |= static_cast<uint32_t>(channel > 255 ? 255 : channel) << shift;
    }
    return out;
}

bool ParseRgb(const std::string& text, uint32_t* rgb) {
    if (text.size() != 6) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    // Parsing has to reach the end of the text: "12G456" stops at the G and is refused, with *rgb
    // left as it was.
    if (*end != '\0') return false;
    *rgb = static_cast<uint32_t>(value);
    return true;
}
