// A screen picture of a fighter module (1250, 1251): it fades in by `params`[0] a frame,
// holds for `params`[1] frames (0: for ever) and fades out by `params`[2] a frame. A fourth
// parameter, when given and not 0, names the part (the picture) it shows.
#include "battle/character/clamp_wide.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kFadingIn = 0;
constexpr std::int16_t kHolding = 1;
constexpr std::int16_t kFadingOut = 2;

}  // namespace

namespace common_objects {

void EnterScreenPicture(CharacterObjectExBase& object) {
    // Param reads 0 for a parameter the creator did not give.
    if (object.Param(3) != 0.0f) {
        object.GotoPart(ClampWide<std::int16_t>(TruncWide(object.Param(3))));
    }
    object.screenSpace = true;
    object.freezeExempt = 1;
    SetAlpha(object, 0);
}

void UpdateScreenPicture(CharacterObjectExBase& object) {
    std::int16_t& phase = object.counters[0];
    if (phase == kFadingIn) {
        const std::int32_t step = TruncWide(object.params[0]);
        if (Alpha(object) > 255 - step) {
            SetAlpha(object, 255);
            phase = kHolding;
        } else {
            SetAlpha(object, Alpha(object) + step);
        }
    }
    if (phase == kHolding && object.params[1] != 0.0f) {
        object.params[1] -= 1.0f;
        if (object.params[1] <= 0.0f) phase = kFadingOut;
    }
    if (phase == kFadingOut) FadeOut(object, TruncWide(object.params[2]));
}

}  // namespace common_objects
