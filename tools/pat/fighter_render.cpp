/*
 * Draws each frame of one fighter action, with its boxes outlined, into a PNG file of its own.
 * RenderFighterSequence settles the output names and the folder first, then hands frame after
 * frame to RenderFrame, which measures what it will draw, makes a Canvas of that size and paints
 * the picture before the boxes. Coordinates are relative to the frame's anchor, and Canvas alone
 * shifts them to pixel positions. A frame that cannot be written ends the run, while an unreadable
 * picture only turns the final exit code into 1.
 */
#include "tools/pat/fighter_render.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "devtools/io/path_argument.h"
#include "engine/image/image_data.h"
#include "engine/image/png_writer.h"
#include "engine/io/diagnostics_name.h"
#include "engine/sprite/icolor.h"
#include "tools/pat/frame_files.h"
#include "tools/pat/picture_cache.h"

namespace {

// Opaque colours as 0xAARRGGBB: green for hurt boxes, red for attack boxes, blue for the push box.
constexpr std::uint32_t kHurtColour = 0xFF00FF00;
constexpr std::uint32_t kAttackColour = 0xFFFF0000;
constexpr std::uint32_t kPushColour = 0xFF0000FF;
// Empty pixels on each side, so that outlines on the outer bounds stay clear of the image edge.
constexpr int kMargin = 2;
// Limits the memory for a frame whose boxes lie far apart, and keeps the sides within int for
// Canvas.
constexpr std::int64_t kMaxCanvasSide = 4096;

// Both ends are inclusive: a rectangle with left equal to right is one pixel wide. The 64-bit
// sides keep the distance between far-apart edges from overflowing.
struct Rect {
    std::int64_t left, top, right, bottom;

    void Include(const Rect& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Puts the edges in order, since a box may be given with left beyond right or top beyond bottom:
// left 10, right 3 becomes 3 to 10. Include and the canvas size depend on that order.
Rect RectOf(const FrameBox& box) {
    return {
        std::min<std::int64_t>(box.left, box.right), std::min<std::int64_t>(box.top, box.bottom),
        std::max<std::int64_t>(box.left, box.right), std::max<std::int64_t>(box.top, box.bottom)};
}

// Pixels with the anchor at (originX, originY).
class Canvas {
  public:
    // Both sizes must be positive. Pixels start as 0, fully transparent, and stay so where nothing
    // is drawn.
    Canvas(int width, int height, std::int64_t originX, std::int64_t originY)
        : width_(width),
          height_(height),
          originX_(originX),
          originY_(originY),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    // Replaces the pixel without blending. Points off the canvas are dropped silently, so bounds
    // measured too small would show as missing lines, not as an error.
    void Put(std::int64_t x, std::int64_t y, std::uint32_t colour) {
        x += originX_;
        y += originY_;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = colour;
    }

    // Takes one step per pixel along the longer axis and includes both ends. From (0, 0) to (4, 2)
    // there are 4 steps, and y runs 0, 0, 1, 1, 2.
    void Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              std::uint32_t colour) {
        const std::int64_t steps = std::max(std::llabs(x1 - x0), std::llabs(y1 - y0));
        for (std::int64_t i = 0; i <= steps; ++i) {
            // A line whose ends coincide has zero steps; it draws its one point without dividing
            // by zero.
            const std::int64_t x = steps == 0 ? x0 : x0 + (x1 - x0) * i / steps;
            const std::int64_t y = steps == 0 ? y0 : y0 + (y1 - y0) * i / steps;
            Put(x, y, colour);
        }
    }

    void Outline(const Rect& r, std::uint32_t colour) {
        Line(r.left, r.top, r.right, r.top, colour);
        Line(r.right, r.top, r.right, r.bottom, colour);
        Line(r.right, r.bottom, r.left, r.bottom, colour);
        Line(r.left, r.bottom, r.left, r.top, colour);
    }

    // The oriented rectangle with corner (x, y) and the two edges.
    void Shape(std::int64_t x, std::int64_t y, const FrameBoxShape& e, std::uint32_t colour) {
        // a and b are the ends of the two edges, and c, the corner opposite (x, y), adds both.
        // From (0, 0) with edges (10, 0) and (0, 5), c is (10, 5).
        const std::int64_t ax = x + e.firstX, ay = y + e.firstY;
        const std::int64_t bx = x + e.secondX, by = y + e.secondY;
        const std::int64_t cx = ax + e.secondX, cy = ay + e.secondY;
        Line(x, y, ax, ay, colour);
        Line(ax, ay, cx, cy, colour);
        Line(cx, cy, bx, by, colour);
        Line(bx, by, x, y, colour);
    }

    bool Write(const std::string& path, std::string* error) const {
        return WritePng(path, pixels_.data(), width_, height_, width_, error);
    }

  private:
    int width_, height_;
    std::int64_t originX_, originY_;
    std::vector<std::uint32_t> pixels_;
};

// Works in two passes over the same parts, measuring and then drawing. Anything added to the
// drawing must be added to the bounds too, or Put will cut it off. A null picture leaves its area
// transparent, and the boxes are still drawn.
bool RenderFrame(const CharacterFrameData& frame, const Picture* picture, const std::string& path) {
    // Mode 0 draws each picture pixel as a 2 by 2 block.
    const int scale = frame.renderMode == 0 ? 2 : 1;
    // A negative size counts as zero, which means no picture area.
    const std::int64_t pictureWidth = std::max<std::int64_t>(frame.rectWidth, 0) * scale;
    const std::int64_t pictureHeight = std::max<std::int64_t>(frame.rectHeight, 0) * scale;
    Rect bounds{0, 0, 0, 0};  // the anchor is always on the canvas
    if (pictureWidth > 0 && pictureHeight > 0) {
        // The far edges are inclusive, hence the 1 taken off: a rectWidth of 20 at scale 2 is 40
        // pixels, and with offsetX 16 it covers -16 to 23.
        bounds.Include({-frame.offsetX, -frame.offsetY, pictureWidth - 1 - frame.offsetX,
                        pictureHeight - 1 - frame.offsetY});
    }
    if (frame.pushBox) bounds.Include(RectOf(*frame.pushBox));
    for (const FrameBox& box : frame.hurtBoxes) bounds.Include(RectOf(box));
    for (std::size_t i = 0; i < frame.attackBoxes.size(); ++i) {
        bounds.Include(RectOf(frame.attackBoxes[i]));
        // The list of shapes may be shorter than the list of boxes, and an entry in it may be
        // empty, so both are tested before use.
        if (i < frame.attackBoxShapes.size() && frame.attackBoxShapes[i]) {
            const FrameBoxShape& e = *frame.attackBoxShapes[i];
            const FrameBox& b = frame.attackBoxes[i];
            // Adding the negative parts of both edges gives the lowest corner, adding the positive
            // parts the highest. With left 5, firstX 10 and secondX -4 the corners lie at 5, 15, 1
            // and 11, and the bounds run from 1 to 15.
            bounds.Include(RectOf({b.left + std::min(0, e.firstX) + std::min(0, e.secondX),
                                   b.top + std::min(0, e.firstY) + std::min(0, e.secondY),
                                   b.left + std::max(0, e.firstX) + std::max(0, e.secondX),
                                   b.top + std::max(0, e.firstY) + std::max(0, e.secondY)}));
        }
    }
    // Inclusive bounds need the 1 added: -16 to 23 is 40 pixels, 44 with the margins.
    const std::int64_t width = bounds.right - bounds.left + 1 + 2 * kMargin;
    const std::int64_t height = bounds.bottom - bounds.top + 1 + 2 * kMargin;
    // The limits are tested first, so the narrowing casts here and for the Canvas below only see
    // values that fit.
    if (width > kMaxCanvasSide || height > kMaxCanvasSide ||
        !IsSaneImageSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) {
        std::fprintf(stderr, "velmora-pat: %s: frame of %lld by %lld pixels cannot be written\n",
                     OneLine(path).c_str(), static_cast<long long>(width),
                     static_cast<long long>(height));
        return false;
    }
    // This origin puts the leftmost bound at column kMargin: with bounds.left -16 it is 18, and
    // -16 + 18 is 2.
    Canvas canvas(static_cast<int>(width), static_cast<int>(height), kMargin - bounds.left,
                  kMargin - bounds.top);
    for (std::int64_t y = 0; y < pictureHeight && picture; ++y) {
        for (std::int64_t x = 0; x < pictureWidth; ++x) {
            // Dividing by the scale repeats source pixels: at scale 2, columns 0 and 1 both read
            // the first one.
            std::uint32_t c = picture->At(frame.rectX + static_cast<int>(x / scale),
                                          frame.rectY + static_cast<int>(y / scale));
            if (frame.renderMode == 2 && frame.blend) c = MultiplyArgb(c, frame.blend->color);
            canvas.Put(x - frame.offsetX, y - frame.offsetY, c);
        }
    }
    // Outlines come after the picture so that it does not cover them; attack boxes come last and
    // win where outlines cross.
    if (frame.pushBox) canvas.Outline(RectOf(*frame.pushBox), kPushColour);
    for (const FrameBox& box : frame.hurtBoxes) canvas.Outline(RectOf(box), kHurtColour);
    for (std::size_t i = 0; i < frame.attackBoxes.size(); ++i) {
        const FrameBox& box = frame.attackBoxes[i];
        canvas.Outline(RectOf(box), kAttackColour);
        if (i < frame.attackBoxShapes.size() && frame.attackBoxShapes[i]) {
            canvas.Shape(box.left, box.top, *frame.attackBoxShapes[i], kAttackColour);
        }
    }
    std::string error;
    if (!canvas.Write(path, &error)) {
        std::fprintf(stderr, "velmora-pat: %s\n", OneLine(error).c_str());
        return false;
    }
    return true;
}

}  // namespace

int RenderFighterSequence(const CharacterSequenceMap& map, const CharacterTextureList& textures,
                          const std::vector<std::string>& texturePaths, std::int32_t id,
                          const std::string& outputDirectory) {
    auto found = map.find(id);
    if (found == map.end()) return 1;
    const std::vector<const CharacterSequence*> parts = RingParts(found->second);
    // The pictures are registered as inputs before the frame names are claimed, so that a PNG name
    // reaching one of them can be refused. The claim covers the whole action and comes before the
    // folder is made and the first frame is written.
    ProtectInputFiles("the picture", texturePaths);
    if (int refused = ClaimFramePngs(outputDirectory, id, parts)) return refused;
    if (!MakeOutputFolder(outputDirectory)) return 1;
    PictureCache pictures(textures, texturePaths);
    for (std::size_t partIndex = 0; partIndex < parts.size(); ++partIndex) {
        const CharacterSequence* part = parts[partIndex];
        for (std::size_t f = 0; f < part->frames.size(); ++f) {
            const CharacterFrameData& frame = part->frames[f];
            const Picture* picture = pictures.Find(frame.textureIndex);
            const std::string path =
                outputDirectory + "/" + FramePngName(id, static_cast<int>(partIndex), f);
            // The first failure stops the run; PNG files written before it stay in the folder.
            if (!RenderFrame(frame, picture, path)) return 1;
        }
    }
    return pictures.AnyUnreadable() ? 1 : 0;
}
