// Nebbit's scene actions: the circling descent 780 around stage x 800 (dark until the scene
// lights it, then its shapes 898 appear; it lands once the scene lets it) and the backdrop
// drop 781 (pieces 995 fall while the scene's fade level rises, then the background drops
// back into place).
#include <algorithm>

#include "battle/character/character_ex.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_scene_actions_local {

using namespace nebbit;
using common_action::kStoryStand;

constexpr float kCircleCentreX = 800.0f;
constexpr float kHoverHeight = 100.0f;
constexpr float kBob = 20.0f;
constexpr std::int16_t kLitUp = 1;
constexpr std::int16_t kShapesShown = 2;
constexpr std::int16_t kDescending = 3;
constexpr std::int16_t kEntryTicks = 180;
constexpr int kSoundShapes = 23;
constexpr std::int16_t kFullFade = 255;
constexpr int kPieceEvery = 15;

// The scene fields of 780 and 781 by their roles.
std::int16_t& Stage(Nebbit& t) {
    return t.actionCounter();
}
std::int16_t& BobAngle(Nebbit& t) {
    return t.actionCounters[1];
}
std::int16_t& EntryTicks(Nebbit& t) {
    return t.actionCounters[3];
}
std::int16_t& EntryHeight(Nebbit& t) {
    return t.actionCounters[4];
}
float& Phase(Nebbit& t) {
    return t.actionValues[0];
}
float& Radius(Nebbit& t) {
    return t.flightAngle();
}
// 781 keeps its drop in the same fields: the backdrop's height and rise, and whether it
// settled.
float& BackdropHeight(Nebbit& t) {
    return t.flightAngle();
}
float& BackdropRise(Nebbit& t) {
    return t.actionValues[0];
}
std::int16_t& BackdropSettledFlag(Nebbit& t) {
    return t.actionCounters[1];
}

void EnterDescent(Nebbit& t) {
    t.StopMotion();
}

// Bobs above the floor, sinking from its entry height for 180 ticks; at stage 3 it sinks 1 a
// tick and lands in the story stance at x 800.
void Height(Nebbit& t) {
    BobAngle(t) = static_cast<std::int16_t>(BobAngle(t) + 2);
    const float bob = kBob * SinDeg(static_cast<float>(BobAngle(t)));
    if (EntryTicks(t) <= kEntryTicks) {
        t.y = kHoverHeight + static_cast<float>(EntryHeight(t)) + bob;
    } else if (Stage(t) < kDescending) {
        t.y = kHoverHeight + bob;
    } else {
        t.y -= 1.0f;
        const float floor = t.GetFloorHeight();
        if (floor >= t.y) {
            t.StopMotion();
            t.y = floor;
            // The descent's remaining steps run on in the stance: with the circle shrunk away
            // they leave the fighter at x 800.
            t.SetAction(kStoryStand);
            t.x = kCircleCentreX;
        }
    }
}

// The fighter, dark on its entry, brightens by 15 a tick in each colour byte up to full.
void Brighten(Nebbit& t) {
    if (((t.color >> 16) & 0xFFu) >= 240) {
        t.color |= 0x00FFFFFFu;
        return;
    }
    std::uint32_t lit = t.color & 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t byte = ((t.color >> shift) + 15u) & 0xFFu;
        lit |= byte << shift;
    }
    t.color = lit;
}

void ShowShapes(Nebbit& t) {
    const std::int8_t facing = t.facing;
    const float at[] = {kCircleCentreX, -100.0f};
    const struct {
        std::int8_t layer;
        float part;
    } shapes[] = {{kLayerFront, 0.0f}, {kLayerBack, 1.0f}, {kLayerFront, 2.0f}};
    for (const auto& shape : shapes) {
        const float params[] = {0.0f, 0.0f, shape.part};
        t.CreateObject(kObjectSceneShape, at[0], at[1], facing, shape.layer, params, 3);
    }
    t.PlayCharacterSound(kSoundShapes);
}

// Once the scene lit it (stage 1): the shapes once, the colour up, and at stage 3 the circle
// shrinks by 2 a tick.
void Light(Nebbit& t) {
    if (Stage(t) <= 0) return;
    if (Stage(t) == kLitUp) {
        Stage(t) = kShapesShown;
        ShowShapes(t);
    }
    Brighten(t);
    if (Stage(t) == kDescending) Radius(t) = std::max(0.0f, Radius(t) - 2.0f);
}

// Parts 0-3 circle: 1 and 3 fly across, 0 and 2 turn; true when the turn ends the tick.
bool Turned(Nebbit& t) {
    const float across = SinDeg(Phase(t)) * static_cast<float>(t.facing);
    if (t.part == 1 && across > 0.0f) {
        t.NextPart();
        return true;
    }
    if (t.part == 3 && across < 0.0f) t.GotoPart(0);
    return false;
}

void UpdateDescent(Nebbit& t) {
    if (t.part > 3) {
        fighter_kit::StepEndsIn(t, kStoryStand);
        return;
    }
    EntryTicks(t) = static_cast<std::int16_t>(EntryTicks(t) + 1);
    EntryHeight(t) = static_cast<std::int16_t>(static_cast<float>(EntryHeight(t)) * 0.95f);
    Height(t);
    Phase(t) += 2.0f;
    t.x = kCircleCentreX + CosDeg(Phase(t)) * Radius(t);
    if (Turned(t)) return;
    Light(t);
    fighter_kit::StepEndsIn(t, kStoryStand);
}

void EnterDrop(Nebbit& t) {
    BackdropRise(t) = 13.0f;
    BackdropSettledFlag(t) = 0;
    Stage(t) = 0;
    BackdropHeight(t) = 200.0f;
}

// Part 0: a piece every 15 ticks at a random point above the screen, either way round.
void DropPiece(Nebbit& t) {
    const float part = fighter_kit::Roll(2) + 1.0f;
    const float side = fighter_kit::Roll(100);
    const float x = fighter_kit::Roll(640);
    const float params[] = {0.0f, 0.0f, part};
    t.CreateObject(kObjectSceneLayer, x, -200.0f, static_cast<std::int8_t>(side < 50.0f ? -1 : 1),
                   kLayerFront, params, 3);
}

// Part 1: the layers fade, the camera holds still, and the background rises by the radius
// (from 200 by 13 a tick, slowing by 0.5) and falls back to 0; true once it settled and the
// fighter stands in the story stance.
bool BackdropSettled(Nebbit& t) {
    t.objectFadeOut() = 1;
    LockCameraX(true, 640.0f);
    LockCameraY(true, 0.0f);
    LockCameraZoom(true, 1.0f);
    if (BackdropSettledFlag(t) == 0) {
        BackdropHeight(t) += BackdropRise(t);
        BackdropRise(t) -= 0.5f;
        t.storyBackgroundOffset = BackdropHeight(t);
        if (BackdropHeight(t) <= 0.0f) {
            BackdropHeight(t) = 0.0f;
            BackdropSettledFlag(t) = 1;
            t.storyBackgroundOffset = 0.0f;
        }
    }
    SetBackgroundOffset(0.0f, t.storyBackgroundOffset);
    if (BackdropSettledFlag(t) != 1) return false;
    t.SetAction(kStoryStand);
    return true;
}

void UpdateDrop(Nebbit& t) {
    t.storyFadeLevel = std::min<std::int16_t>(kFullFade, t.storyFadeLevel + 1);
    if (t.part == 0 && t.partTicks % kPieceEvery == 0) DropPiece(t);
    if (t.part == 1 && BackdropSettled(t)) return;
    t.StepAnimation();
}

constexpr Nebbit::Entry kNebbitSceneActions[] = {
    {kSceneDescent, kSceneDescent, EnterDescent, UpdateDescent},
    {kSceneDrop, kSceneDrop, EnterDrop, UpdateDrop},
};

}  // namespace nebbit_scene_actions_local
using namespace nebbit_scene_actions_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SceneActions() {
    return kNebbitSceneActions;
}

}  // namespace nebbit
