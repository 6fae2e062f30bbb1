/*
 * Paints placeholder pictures from formulas, one or more frames per table row, and appends them to
 * the output as BMP files. Build checks a row, expands the frame number in its path and lets Draw
 * pick the painter for the shape word. Painters that fill rectangles and circles write over what
 * lies beneath, so their order matters; SoftDisc, Beam, Glow and Rays go through Blend, which
 * first compares alpha. Only the panel and object painters read the frame number, so the other
 * shapes look the same in each frame.
 */
#include "tools/databuild/stage_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "tools/databuild/picture_canvas.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxFrames = 64;
constexpr int kMaxSide = 2048;

struct Colour {
    int red, green, blue;
};

// Packs alpha into the top byte, where Blend reads it back. Brightness scales the colour alone and
// may exceed 1: a channel of 200 at 1.5 gives 300, clamped to 255.
uint32_t Argb(const Colour& c, double alpha, double brightness = 1.0) {
    const auto channel = [brightness](int value) {
        return static_cast<uint32_t>(std::clamp(static_cast<int>(value * brightness), 0, 255));
    };
    const auto a = static_cast<uint32_t>(std::clamp(static_cast<int>(alpha * 255.0), 0, 255));
    return a << 24 | channel(c.red) << 16 | channel(c.green) << 8 | channel(c.blue);
}

// An S-curve that is flat at both ends, so fades start and stop without a visible edge; 0.25 gives
// 0.156 and 0.5 stays 0.5.
double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Keeps the stronger alpha where soft shapes overlap.
void Blend(PictureCanvas& canvas, int x, int y, const Colour& colour, double alpha) {
    // The bounds test lets callers draw shapes that hang over the canvas edge; the parts outside
    // are dropped.
    if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height() || alpha <= 0.0) return;
    const double old = static_cast<double>(canvas.At(x, y) >> 24) / 255.0;
    // The new colour replaces the old one rather than mixing with it, so overlapping puffs never
    // build up beyond the strength of the strongest.
    if (alpha > old) canvas.Put(x, y, Argb(colour, alpha));
}

void SoftDisc(PictureCanvas& canvas, double cx, double cy, double radius, const Colour& colour,
              double strength) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            const double r = std::hypot(x - cx, y - cy) / radius;
            // The inner half of the radius has full strength and the outer half fades to nothing:
            // r = 0.75 gives Smooth(0.5), half the strength.
            if (r < 1.0) Blend(canvas, x, y, colour, strength * Smooth((1.0 - r) * 2.0));
        }
    }
}

void Line(PictureCanvas& canvas, double x0, double y0, double x1, double y1, int thickness,
          uint32_t argb) {
    // At least one step, so a line of no length does not divide by zero, and steps no longer than
    // a pixel, so the squares leave no gaps.
    const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        canvas.FillRect(static_cast<int>(x0 + (x1 - x0) * t) - thickness / 2,
                        static_cast<int>(y0 + (y1 - y0) * t) - thickness / 2, thickness, thickness,
                        argb);
    }
}

void Panel(PictureCanvas& canvas, const Colour& colour, int frame, int frames) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.FillRect(0, 0, w, h, Argb(colour, 1.0, 0.18));
    canvas.FillRect(6, 6, w - 12, h - 12, Argb(colour, 1.0, 0.08));
    // The bar's row moves by an equal share per frame and stops one share before the bottom, so
    // the loop can restart at row 0. With h = 240 and 8 frames it goes 0, 30 and so on to 210.
    const int bar = h * frame / frames;
    for (int y = 6; y < h - 6; ++y) {
        const double d = std::abs(y - bar) / 24.0;
        if (d < 1.0) canvas.FillRect(6, y, w - 12, 1, Argb(colour, 1.0, 1.0 - d));
    }
    // Drawn last, or the bar would cover the number as it passes.
    canvas.DrawNumber(frame, w / 2, h - 30, 3, Argb(colour, 1.0, 0.6));
}

void Gate(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    const uint32_t fill = Argb(colour, 1.0);
    const uint32_t dark = Argb(colour, 1.0, 0.45);
    // The minimum of 4 keeps the strut between the beams, half a post wide, at 2 pixels or more on
    // narrow pictures.
    const int post = std::max(w / 10, 4);
    canvas.FillRect(w / 5 - post / 2, h / 8, post, h - h / 8, fill);
    canvas.FillRect(w * 4 / 5 - post / 2, h / 8, post, h - h / 8, fill);
    canvas.FillRect(0, 0, w, h / 12, dark);
    // This beam ends at about 0.155 of the height, below the post tops at 0.125, so no gap shows
    // between them.
    canvas.FillRect(w / 16, h / 12, w - w / 8, h / 14, fill);
    canvas.FillRect(w / 10, h / 4, w - w / 5, h / 16, fill);
    canvas.FillRect(w / 2 - post / 4, h / 12, post / 2, h / 4 - h / 12, dark);
}

void Disc(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width();
    // The width alone sets the centre and the radii, so the picture is expected to be square.
    const int c = w / 2;
    const uint32_t fill = Argb(colour, 1.0);
    canvas.FillRing(c, c, c - 1, c - 12, fill);
    canvas.FillRing(c, c, c / 2, c / 2 - 6, fill);
    // Spokes run from the inner ring to the inside of the rim: at a width of 256, from radius 64
    // to 116. They repeat every 45 degrees, so by themselves they would hide a turn of that size.
    for (int spoke = 0; spoke < 8; ++spoke) {
        const double angle = spoke * kPi / 4.0;
        Line(canvas, c + std::cos(angle) * c / 2, c + std::sin(angle) * c / 2,
             c + std::cos(angle) * (c - 12), c + std::sin(angle) * (c - 12), 4, fill);
    }
    // One mark unlike the others shows which way it turns.
    canvas.FillCircle(c + c * 3 / 4, c, c / 10, Argb({255, 255, 255}, 1.0));
}

void Beam(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y) {
        // A bell curve around the middle row. The top row is 2.5 units away, where the alpha falls
        // below 1/255 and rounds down to clear, so the beam has no hard edge.
        const double across = (y - h / 2.0) / (h / 5.0);
        for (int x = 0; x < w; ++x) {
            const double along = 1.0 - static_cast<double>(x) / w;
            Blend(canvas, x, y, colour, along * std::exp(-across * across));
        }
    }
}

void Glow(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the light
            // symmetrical. Each axis is divided by its own half size, so an oblong picture gets an
            // ellipse.
            const double r =
                std::hypot((x + 0.5 - w / 2.0) / (w / 2.0), (y + 0.5 - h / 2.0) / (h / 2.0));
            if (r < 1.0) Blend(canvas, x, y, colour, (1.0 - r) * (1.0 - r));
        }
    }
}

void Band(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    // The remainders of 3 and 4 vary offset, height and size out of step with each other, so the
    // row of puffs does not look regular.
    for (int i = 0; i < 14; ++i) {
        const double x = w * i / 14.0 + (i % 3) * 17.0;
        const double y = h * 0.55 + (i % 4) * h * 0.1;
        const double radius = h * (0.25 + 0.05 * (i % 3));
        // Drawn again a width to each side so the band repeats without a seam.
        for (const double shift : {-static_cast<double>(w), 0.0, static_cast<double>(w)}) {
            // With w = 640 and h = 200 the last puff lies at x = 611 with radius 60 and spills
            // over the right edge; its copy at -29 paints that spill on the left.
            SoftDisc(canvas, x + shift, y, radius, colour, 0.75);
        }
    }
}

void Cloud(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    // Centre x as a share of the width, then centre y and radius as shares of the height, so puffs
    // stay round whatever the proportions.
    const double puffs[][3] = {{0.2, 0.65, 0.30},
                               {0.4, 0.45, 0.42},
                               {0.6, 0.5, 0.38},
                               {0.8, 0.65, 0.28},
                               {0.5, 0.7, 0.30}};
    for (const auto& puff : puffs) {
        SoftDisc(canvas, w * puff[0], h * puff[1], h * puff[2] * 1.2, colour, 0.9);
    }
}

// The platform's top at `top`, reaching down to the bottom edge, posts above it.
void Ledge(PictureCanvas& canvas, const Colour& colour, int top) {
    const int w = canvas.Width(), h = canvas.Height();
    canvas.FillRect(0, top, w, h - top, Argb(colour, 1.0));
    canvas.FillRect(0, top, w, 4, Argb(colour, 1.0, 1.5));
    // With the 28 rows that Draw leaves, the stripes start 10 and 22 rows below the top.
    for (int y = top + 10; y < h; y += 12) canvas.FillRect(0, y, w, 3, Argb(colour, 1.0, 0.75));
    for (int x = 20; x < w; x += 100) {
        // Posts, caps and rail reach up to 44 rows above the platform, so the picture needs that
        // much room over it.
        canvas.FillRect(x, top - 40, 8, 40, Argb(colour, 1.0, 0.6));
        canvas.FillRect(x - 6, top - 44, 20, 6, Argb(colour, 1.0, 0.6));
    }
    canvas.FillRect(0, top - 34, w, 4, Argb(colour, 1.0, 0.6));
}

void Ground(PictureCanvas& canvas, const Colour& colour, int top) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int x = -60; x < w + 60; x += 150) {
        // The division cuts toward zero, so x = -60 and x = 90 both give radius 90, then 240 gives
        // 115 and 390 gives 140 before the cycle starts again.
        canvas.FillCircle(x, top + 20, 90 + (x / 150 % 3) * 25, Argb(colour, 1.0, 0.7));
    }
    // Must follow the hills, as it covers their lower parts and leaves just the domes above the
    // ground line.
    canvas.FillRect(0, top, w, h - top, Argb(colour, 1.0));
    for (int y = top + 8; y < h; y += 16) canvas.FillRect(0, y, w, 6, Argb(colour, 1.0, 0.85));
}

void Rays(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    const double centres[] = {0.92, 0.7, 0.45, 0.2};
    for (int i = 0; i < 4; ++i) {
        const double centre = w * centres[i];
        // From right to left the rays weaken: 0.8, 0.65, 0.5, 0.35. Where two meet, Blend keeps
        // the stronger, so they do not add up.
        const double strength = 0.8 - 0.15 * i;
        for (int y = 0; y < h; ++y) {
            // Zero at the top edge and full at half height, so the rays have no cut ends.
            const double fade = std::sin(kPi * y / h);
            for (int x = 0; x < w; ++x) {
                const double across = (x - centre) / (w * 0.06);
                Blend(canvas, x, y, colour, strength * fade * std::exp(-across * across));
            }
        }
    }
}

void Haze(PictureCanvas& canvas, const Colour& colour) {
    const int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y) {
        canvas.FillRect(0, y, w, 1, Argb(colour, Smooth(static_cast<double>(y) / h)));
    }
}

void Object(PictureCanvas& canvas, const Colour& colour, int frame, int frames) {
    // As in Disc, the width serves for both directions, so a square picture is expected.
    const int w = canvas.Width();
    const double c = w / 2.0;
    canvas.FillRing(w / 2, w / 2, w / 2 - 2, w / 2 - 8, Argb(colour, 1.0, 0.6));
    // Dividing by the frame count leaves the last frame one step short of a full turn, so frame 0
    // follows it smoothly.
    const double angle = 2.0 * kPi * frame / frames;
    SoftDisc(canvas, c + std::cos(angle) * (c - 5), c + std::sin(angle) * (c - 5), w / 6.0,
             {255, 255, 255}, 1.0);
    SoftDisc(canvas, c, c, w / 5.0, colour, 0.8);
}

bool Draw(PictureCanvas& canvas, const std::string& shape, const Colour& colour, int frame,
          int frames) {
    if (shape == "panel") {
        Panel(canvas, colour, frame, frames);
    } else if (shape == "gate") {
        Gate(canvas, colour);
    } else if (shape == "disc") {
        Disc(canvas, colour);
    } else if (shape == "beam") {
        Beam(canvas, colour);
    } else if (shape == "glow") {
        Glow(canvas, colour);
    } else if (shape == "band") {
        Band(canvas, colour);
    } else if (shape == "cloud") {
        Cloud(canvas, colour);
    } else if (shape == "ledge") {
        Ledge(canvas, colour, canvas.Height() - 28);
    } else if (shape == "ground") {
        Ground(canvas, colour, canvas.Height() - 69);
    } else if (shape == "rays") {
        Rays(canvas, colour);
    } else if (shape == "haze") {
        Haze(canvas, colour);
    } else if (shape == "object") {
        Object(canvas, colour, frame, frames);
    } else {
        // The canvas is still untouched here, and Build turns the result into the complaint.
        return false;
    }
    return true;
}

// The path of one frame: "%0Nd" in the path becomes the frame number, N digits wide.
bool FramePath(const std::string& path, int frame, std::string* out) {
    const size_t at = path.find('%');
    if (at == std::string::npos) {
        *out = path;
        return true;
    }
    // Accepts one digit from 1 to 9 as the width and refuses a second percent sign anywhere after
    // the first.
    if (at + 3 >= path.size() || path[at + 1] != '0' || path[at + 2] < '1' || path[at + 2] > '9' ||
        path[at + 3] != 'd' || path.find('%', at + 1) != std::string::npos) {
        return false;
    }
    char number[16];
    // The width goes in as an argument, so the path itself never serves as a format string. It is
    // a minimum: width 2 turns 7 into "07", and width 1 still writes 12 in full.
    std::snprintf(number, sizeof(number), "%0*d", path[at + 2] - '0', frame);
    *out = path.substr(0, at) + number + path.substr(at + 4);
    return true;
}

}  // namespace

bool StagePictures::Build(const SourceTable& table, std::vector<BuiltFile>* out,
                          std::string* error) const {
    for (const SourceTable::Row& row : table.Rows()) {
        SourceRow cells(table, row);
        std::string path, shape;
        int frames = 0, width = 0, height = 0;
        Colour colour{};
        cells.Expect(8).Text("the path", &path).Int("the frames", 1, kMaxFrames, &frames);
        cells.Int("the width", 1, kMaxSide, &width).Int("the height", 1, kMaxSide, &height);
        cells.Text("the shape", &shape);
        cells.Int("red", 0, 255, &colour.red).Int("green", 0, 255, &colour.green);
        cells.Int("blue", 0, 255, &colour.blue);
        std::string first;
        // After an earlier failure the left side skips the test, so FramePath does not run on a
        // path that was not read.
        cells.Check(!cells.Ok() || FramePath(path, 0, &first),
                    "a frame number in a path is written %02d or %03d, once");
        // The expanded path equals the original just when it has no placeholder, and then all
        // frames would share one name.
        cells.Check(!cells.Ok() || frames == 1 || first != path,
                    "a set of frames needs a frame number in its path");
        cells.Check(!cells.Ok() || path.rfind("data/background/", 0) == 0,
                    "stage pictures live under data/background/");
        for (int frame = 0; frame < frames && cells.Ok(); ++frame) {
            // A new canvas per frame, since Blend would otherwise hold on to the stronger alpha of
            // the frame before.
            PictureCanvas canvas(width, height);
            // An unknown shape fails on frame 0, which ends the loop before this row adds a file.
            cells.Check(Draw(canvas, shape, colour, frame, frames),
                        "unknown shape \"" + shape + "\"");
            std::string name;
            FramePath(path, frame, &name);
            if (cells.Ok()) out->push_back({name, canvas.ToBmp(!canvas.IsOpaque())});
        }
        // On failure the files of earlier rows stay in the output list.
        if (!cells.Done(error)) return false;
    }
    return true;
}
