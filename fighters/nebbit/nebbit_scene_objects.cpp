// The objects of Nebbit's scenes: the shapes 898 of the circling descent 780 (one left where
// they appeared, two on the fighter) and the falling layer 995 of the backdrop drop 781 (a
// scrolling screen layer and the pieces falling over it), tinted by the scene's fade level
// and fading once the drop sets the fighter's fade-out flag.
#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_scene_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 898: 0 left behind, 1 a shrinking shape and 2 a growing one on the fighter.
constexpr std::int16_t kLeftBehind = 0;
constexpr std::int16_t kShrinking = 1;
constexpr std::int16_t kGrowing = 2;
constexpr std::int16_t kFadingFrame = 4;
// 995: 0 the scrolling layer, 1 and 2 the pieces.
constexpr std::int16_t kScrollingLayer = 0;
constexpr float kScrollStep = 15.0f;
constexpr float kPieceFall = 30.0f;
constexpr float kPiecesGoneBelow = 800.0f;

void EnterShape(Object& o) {
    GotoStartPart(o);
    if (o.part == kShrinking) SetScale(o, 2.0f);
}

// The red and green bytes fall by `step` while red is at least `step`.
void Redden(Object& o, std::uint32_t step) {
    const std::uint32_t red = (o.color >> 16) & 0xFFu;
    if (red < step) return;
    const std::uint32_t green = ((o.color >> 8) - step) & 0xFFu;
    o.color = (o.color & 0xFF0000FFu) | ((red - step) << 16) | (green << 8);
}

// True when the object ended.
bool RunShapePart(Object& o) {
    switch (o.part) {
        case kLeftBehind:
            if (o.frame != kFadingFrame) return false;
            o.scaleX *= 0.995f;
            o.scaleY *= 0.9995f;
            return Fade(o, 5, 6);
        case kShrinking:
            o.x = o.Owner().x;
            o.y = o.Owner().y + 100.0f;
            if (o.partTicks == 2) SetScale(o, 1.0f);
            if (o.partTicks > 30) {
                if (Fade(o, 5, 5)) return true;
                Redden(o, 15);
            }
            ScaleBy(o, 0.95f);
            return false;
        case kGrowing:
            o.x = o.Owner().x;
            o.y = o.Owner().y + 100.0f;
            if (o.partTicks > 10) {
                if (Fade(o, 5, 5)) return true;
                Redden(o, 5);
            }
            ScaleUp(o, 0.01f);
            return false;
        default:
            return false;
    }
}

void UpdateShape(Object& o) {
    if (EndedByClash(o) || RunShapePart(o)) return;
    StepOrDie(o);
}

void EnterLayer(Object& o) {
    o.screenSpace = true;
    if (o.Param(2) > 0.0f) GotoStartPart(o);
    if (o.part == 1) SetScale(o, 1.0f + DrawF(10) * 0.1f);
}

// Green and blue take the scene's fade level (red kept).
void TintByFadeLevel(Object& o) {
    const auto level = static_cast<std::uint32_t>(o.Owner().storyFadeLevel) & 0xFFu;
    o.color = (o.color & 0xFFFF0000u) | (level << 8) | level;
}

// Fades once the drop set the fighter's fade-out flag. The scrolling layer also fades once
// the fighter left the drop, which a scene may end without the flag (it would otherwise stay
// over the stage for the rest of the battle). True when it ended.
bool FadedOut(Object& o) {
    const bool fading = o.Owner().objectFadeOut() > 0 ||
                        (o.part == kScrollingLayer && o.Owner().action != kSceneDrop);
    return fading && Fade(o, 5, 5);
}

// True when the object ended.
bool RunLayerPart(Object& o) {
    if (o.part == kScrollingLayer) {
        o.values[0] -= kScrollStep;
        TintByFadeLevel(o);
        o.SetTextureOrigin(0.0f, o.values[0]);
        return FadedOut(o);
    }
    if (o.part > 2) return false;
    TintByFadeLevel(o);
    if (FadedOut(o)) return true;
    o.y += kPieceFall;
    if (o.y <= kPiecesGoneBelow) return false;
    Die(o);
    return true;
}

void UpdateLayer(Object& o) {
    if (RunLayerPart(o)) return;
    StepOrDie(o);
}

constexpr Object::Entry kNebbitSceneObjects[] = {
    {kObjectSceneShape, kObjectSceneShape, EnterShape, UpdateShape},
    {kObjectSceneLayer, kObjectSceneLayer, EnterLayer, UpdateLayer},
};

}  // namespace nebbit_scene_objects_local
using namespace nebbit_scene_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SceneObjects() {
    return kNebbitSceneObjects;
}

}  // namespace nebbit
