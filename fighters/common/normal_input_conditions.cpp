/*
 * Small predicates over a fighter's action, stick, spirit and contact, built on one another: most
 * start from Free, and the shot ones from Shot, which adds the spirit test. None changes the
 * fighter.
 */
#include "fighters/common/normal_input_conditions.h"

#include "battle/fighter_kit/action_steps.h"

namespace normal_input {

using fighter_kit::Back;
using fighter_kit::Down;
using fighter_kit::Forward;
using fighter_kit::Up;

bool Free(const CharacterEx& t) {
    return t.CanCancel();
}
bool NeutralY(const CharacterEx& t) {
    return t.stickY == 0;
}
bool DashForward(const CharacterEx& t) {
    constexpr std::int16_t kForwardDash = 200;
    return t.action == kForwardDash && NeutralY(t) && Forward(t);
}
bool DownForward(const CharacterEx& t) {
    return Free(t) && Down(t) && Forward(t);
}
// The horizontal stick is not looked at, so this also holds whenever DownForward does; rows tried
// in order need DownForward first.
bool DownOnly(const CharacterEx& t) {
    return Free(t) && Down(t);
}
bool NeutralForward(const CharacterEx& t) {
    return Free(t) && NeutralY(t) && Forward(t);
}
bool BackNotUp(const CharacterEx& t) {
    return Free(t) && t.stickY >= 0 && Back(t);
}
bool UpStill(const CharacterEx& t) {
    return Free(t) && Up(t) && t.stickX == 0;
}
bool Shot(const CharacterEx& t) {
    return t.spirit >= kShotSpirit && Free(t);
}
bool ShotDown(const CharacterEx& t) {
    return Shot(t) && Down(t);
}
bool ShotForward(const CharacterEx& t) {
    return Shot(t) && NeutralY(t) && Forward(t);
}
// Positive stickY is down, so level and up both pass here, while ShotForward accepts level only.
bool ShotForwardNotDown(const CharacterEx& t) {
    return Shot(t) && t.stickY <= 0 && Forward(t);
}
bool ShotLiveDown(const CharacterEx& t) {
    return Shot(t) && t.stickY > 0;
}
bool Chained(const CharacterEx& t, std::int16_t from) {
    return t.action == from && t.hitResult != 0 && t.hitResult != 3;
}

}  // namespace normal_input
