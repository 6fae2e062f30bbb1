/*
 * Draws the same bust four times, each with another expression, and queues each as a BMP with
 * alpha. Every face starts on a fresh canvas, gets the shared head and shoulders and then its own
 * eyes and mouth. Shapes overwrite what lies below them, so the bust has to come first.
 */
#include "tools/databuild/scenario_portraits.h"

#include "tools/databuild/canvas_shapes.h"
#include "tools/databuild/picture_canvas.h"

namespace {

constexpr int kBustWidth = 240, kBustHeight = 360;
constexpr uint32_t kPortraitSkin = 0xFFE8C8A8u;
constexpr uint32_t kPortraitEyes = 0xFF202030u;
constexpr uint32_t kPortraitMouth = 0xFF803030u;

enum class PortraitFace { kNormal, kSmile, kAngry, kDown };

// Pairs a face with its file name. A new face needs an entry here and a case in
// DrawPortraitExpression.
constexpr struct {
    PortraitFace face;
    const char* name;
} kPortraitFaces[] = {{PortraitFace::kNormal, "normal"},
                      {PortraitFace::kSmile, "smile"},
                      {PortraitFace::kAngry, "angry"},
                      {PortraitFace::kDown, "down"}};

// The head and shoulders every face shares.
void DrawPortraitBust(PictureCanvas* canvas, uint32_t hair, uint32_t coat) {
    // The coat runs from y 236 for 124 rows, down to the bottom edge at 360, so the bust has no
    // gap below it.
    FillGradient(canvas, 30, 236, 180, 124, coat, Shade(coat, 47));
    canvas->FillRect(60, 236, 120, 20, Shade(coat, 123));
    canvas->FillRect(100, 190, 40, 50, kPortraitSkin);
    canvas->FillCircle(120, 118, 76, Opaque(hair));
    // The face disc is smaller and 22 pixels lower than the hair disc, which leaves hair showing
    // above and beside it. The rectangle after it lays a fringe over the forehead, so this order
    // matters.
    canvas->FillCircle(120, 140, 62, kPortraitSkin);
    canvas->FillRect(66, 86, 108, 30, Opaque(hair));
}

// The features mirror each other about x 120, the centre of the head in DrawPortraitBust, and must
// move with it.
void DrawPortraitExpression(PictureCanvas* canvas, PortraitFace face) {
    switch (face) {
        case PortraitFace::kNormal:
            canvas->FillCircle(96, 140, 7, kPortraitEyes);
            canvas->FillCircle(144, 140, 7, kPortraitEyes);
            canvas->FillRect(104, 176, 32, 4, kPortraitMouth);
            break;
        case PortraitFace::kSmile:
            canvas->FillRect(88, 138, 18, 4, kPortraitEyes);
            canvas->FillRect(134, 138, 18, 4, kPortraitEyes);
            canvas->FillRect(100, 174, 40, 4, kPortraitMouth);
            // These two blocks start four pixels above the mouth bar at its ends, which turns the
            // corners up.
            canvas->FillRect(96, 170, 6, 5, kPortraitMouth);
            canvas->FillRect(138, 170, 6, 5, kPortraitMouth);
            break;
        case PortraitFace::kAngry:
            canvas->FillRect(82, 124, 26, 5, 0xFF301810u);
            canvas->FillRect(132, 124, 26, 5, 0xFF301810u);
            canvas->FillCircle(96, 142, 6, kPortraitEyes);
            canvas->FillCircle(144, 142, 6, kPortraitEyes);
            canvas->FillRect(106, 178, 28, 7, 0xFF602020u);
            break;
        case PortraitFace::kDown:
            canvas->FillRect(86, 144, 20, 3, kPortraitEyes);
            canvas->FillRect(134, 144, 20, 3, kPortraitEyes);
            canvas->FillRect(110, 184, 20, 3, kPortraitMouth);
            canvas->FillRect(60, 100, 120, 6, 0x60101030u);  // a shadow over the brow
            break;
    }
}

}  // namespace

void AddScenarioPortraits(const std::string& folder, uint32_t hair, uint32_t coat,
                          std::vector<BuiltFile>* out) {
    for (const auto& [face, name] : kPortraitFaces) {
        PictureCanvas canvas(kBustWidth, kBustHeight);
        DrawPortraitBust(&canvas, hair, coat);
        DrawPortraitExpression(&canvas, face);
        // Keeping the alpha leaves the area around the bust transparent.
        out->push_back(
            {"data/character/" + folder + "/stand/" + name + ".bmp", canvas.ToBmp(true)});
    }
}
