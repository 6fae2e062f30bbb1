/*
 * Turns two layouts of gears from a single frame counter. Load fetches the sprites and derives the
 * tooth counts that Step needs for its ratios. Step works out each rotation afresh from the master
 * angle, not from the previous rotation, so rounding errors do not pile up. Draw only places the
 * layouts and leaves the angles alone. The frame counter survives Clear and Load, so a reload
 * carries on from the same angle.
 */
#include "frontend/menus/menu_gears.h"

#include <initializer_list>

#include "engine/core/cos_table.h"
#include "engine/layout/design_sprite.h"
#include "engine/render/renderer.h"

namespace {

constexpr int32_t kUpperFirst = 100;
constexpr int32_t kUpperCount = 21;
constexpr int32_t kLowerFirst = 200;
constexpr int32_t kLowerCount = 18;
static_assert(kUpperCount + kLowerCount == MenuGears::kGearCount);
constexpr int32_t kCrankIds[2] = {300, 301};
constexpr float kCrankRadius = 43.0f;
constexpr float kSlideDistance = 128.0f;

// Tooth counts are 12 x 2^k, so every ratio below is a power of two no smaller than 1/64
// (1/256 with the quarter-speed axles). After 360 x 256 degrees every gear has made a
// whole number of turns: the frame count wraps there.
constexpr uint32_t kWrapFrames = 360u * 256u * 5u / 2u;  // 92160 degrees at 0.4 a frame

// One row of the drive table: the gears it turns, and their rotation
// sign x scale x M x (teeth of the numerator gears) / (teeth of the denominator gears).
struct Drive {
    std::initializer_list<int32_t> gears;
    float factor;
    std::initializer_list<int32_t> numerator;
    std::initializer_list<int32_t> denominator;
};

// The rows read tooth counts and never another row's rotation, so their order does not matter. If
// gear 120 has 48 teeth and 119 has 24, the row for 119 and 105 gives -1 x M x 48 / 24: both turn
// at twice the master speed, backwards.
const Drive kDrives[] = {
    {{116, 120, 202, 205, 208, 209, 210, 213}, 1.0f, {}, {}},
    {{101, 206}, 0.25f, {}, {}},
    {{104}, 0.5f, {}, {}},
    {{119, 105}, -1.0f, {120}, {119}},
    {{102}, 1.0f, {120, 105}, {119, 102}},
    {{103, 100}, -1.0f, {120, 105}, {119, 103}},
    {{107}, 1.0f, {120}, {107}},
    {{108}, -1.0f, {120}, {108}},
    {{109}, 1.0f, {120}, {109}},
    {{110}, -1.0f, {120}, {110}},
    {{118, 111}, 1.0f, {120}, {118}},
    {{114}, -1.0f, {111, 120}, {114, 118}},
    {{106, 113}, 1.0f, {111, 120}, {118, 106}},
    {{117, 115}, -1.0f, {111, 120}, {117, 118}},
    {{112}, 1.0f, {111, 115, 120}, {112, 117, 118}},
    {{200}, -0.25f, {206}, {200}},
    {{201}, 0.25f, {206}, {201}},
    {{203}, -1.0f, {205}, {203}},
    {{204}, 1.0f, {205}, {204}},
    {{207}, -1.0f, {202}, {207}},
    {{211}, 1.0f, {209}, {211}},
    {{212}, 1.0f, {209}, {212}},
    {{214}, -1.0f, {209}, {214}},
    {{215}, -1.0f, {209}, {215}},
    {{216}, 1.0f, {210}, {216}},
    {{217}, -1.0f, {210}, {217}},
};

// Index 20 is gear 120, index 21 is gear 200 and index 38 is gear 217.
int32_t GearId(int index) {
    return index < kUpperCount ? kUpperFirst + index : kLowerFirst + (index - kUpperCount);
}

void ShowAll(CDesignBase& layout) {
    for (size_t i = 0; i < layout.GetObjectCount(); ++i) layout.GetObjectAt(i)->visible = 1;
}

}  // namespace

// The count does not grow steadily with the width: 120 pixels give 48 teeth but 160 give 24. The
// tests must therefore stay in falling order. The bounds are strict, so 300 still gives 24.
float MenuGears::TeethForWidth(int width) {
    if (width > 300) return 48.0f;
    if (width > 150) return 24.0f;
    if (width > 100) return 48.0f;
    if (width > 70) return 12.0f;
    if (width > 50) return 24.0f;
    return 12.0f;
}

// Squaring makes the slide slow near opaque: alpha 128 gives (127 / 255) squared, about 0.25.
float MenuGears::SlideOut(uint8_t alpha) {
    if (alpha == 255) return 0.0f;
    if (alpha == 0) return 1.0f;
    return Square(static_cast<float>(255 - alpha) / 255.0f);
}

void MenuGears::Load(const char* upperPath, const char* lowerPath) {
    Clear();
    upper_.Load(upperPath);
    lower_.Load(lowerPath);
    ShowAll(upper_);
    ShowAll(lower_);
    for (int i = 0; i < kGearCount; ++i) {
        Gear& gear = gears_[i];
        gear.id = GearId(i);
        CDesignBase& layout = i < kUpperCount ? upper_ : lower_;
        // The id is already stored here, so Find still returns a gear that has no sprite, with 0
        // teeth.
        if (!layout.GetObject(&gear.sprite, gear.id)) continue;
        const int width = static_cast<int>(gear.sprite->sprite.width);
        // Position and pivot move together from the corner to the middle, so the picture stays in
        // place but turns about its centre. A width of 64 moves the position by 32 and sets the
        // pivot to 31.5. The height is not read: pictures are taken to be square.
        const float half = static_cast<float>(width / 2);
        gear.sprite->position_x += half;
        gear.sprite->position_y += half;
        gear.sprite->sprite.centre_x = half - 0.5f;
        gear.sprite->sprite.centre_y = half - 0.5f;
        gear.teeth = TeethForWidth(width);
    }
    for (int i = 0; i < 2; ++i) lower_.GetObject(&cranks_[i], kCrankIds[i]);
}

void MenuGears::Clear() {
    upper_.Clear();
    lower_.Clear();
    // The sprite pointers came from the layouts just cleared, so they must go with them.
    gears_ = {};
    cranks_[0] = cranks_[1] = nullptr;
}

float MenuGears::GetMasterAngle() const {
    return static_cast<float>(frames_) * kDegreesPerFrame;
}

const MenuGears::Gear* MenuGears::Find(int32_t id) const {
    for (const Gear& gear : gears_) {
        if (gear.id == id) return &gear;
    }
    return nullptr;
}

float MenuGears::GetTeeth(int32_t id) const {
    const Gear* gear = Find(id);
    return gear ? gear->teeth : 0.0f;
}

float MenuGears::GetRotation(int32_t id) const {
    const Gear* gear = Find(id);
    return gear && gear->sprite ? gear->sprite->sprite.rotation : 0.0f;
}

void MenuGears::Step() {
    // The wrap comes after 230400 frames, or 256 master turns, which is exactly one turn at the
    // slowest ratio of 1/256. The jump back to 0 is therefore not visible.
    frames_ = (frames_ + 1) % kWrapFrames;
    const float m = GetMasterAngle();
    for (const Drive& drive : kDrives) {
        // A gear whose partner is missing keeps still rather than dividing by zero.
        float rotation = drive.factor * m;
        for (int32_t id : drive.numerator) rotation *= GetTeeth(id);
        for (int32_t id : drive.denominator) {
            const float teeth = GetTeeth(id);
            rotation = teeth > 0.0f ? rotation / teeth : 0.0f;
        }
        for (int32_t id : drive.gears) {
            const Gear* gear = Find(id);
            if (gear && gear->sprite) gear->sprite->sprite.rotation = rotation;
        }
    }
    for (CDesignSprite* crank : cranks_) {
        if (!crank) continue;
        // The crank circles a point 43 pixels below its layout position without turning itself.
        // Offsets run from (0, 0) at 0 degrees through (43, 43) at 90 to (0, 86) at 180.
        crank->offset_x = kCrankRadius * CosDeg(m - 90.0f);
        crank->offset_y = kCrankRadius * SinDeg(m - 90.0f) + kCrankRadius;
    }
}

void MenuGears::Draw(uint8_t alpha) {
    const float k = SlideOut(alpha);
    CRenderer* renderer = GetRenderer();
    // The filter stays set on the renderer, so it goes back to point sampling after the gears,
    // whatever it was before.
    renderer->SetFilter(platform::filter::kLinear);
    upper_.DrawAt(0.0f, -kSlideDistance * k);
    lower_.DrawAt(0.0f, kSlideDistance * k);
    renderer->SetFilter(platform::filter::kPoint);
}
