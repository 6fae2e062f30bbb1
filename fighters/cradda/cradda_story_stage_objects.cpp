// The stage objects of Cradda's story: the background scroll 948 of her revival, the keeper
// 949 of the final countdown, the stage water 970 (the light converging on her (0, 1), the
// flood that raises the floor (2), the swell before it (3), the waterfall backdrop (4), the
// spouts (5, 6) and the water levels of the final pattern (7-10)), and the carrier 999 of
// scenario event 8.
#include <algorithm>

#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/actions/script_carrier.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/common/story_countdown.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_stage_objects_local {

using namespace cradda;
using object_kit::DrawF;

// 948: the scroll speeds up to 30 a frame and wraps between 1200 and 2400.
void UpdateBackgroundScroll(CraddaObject& o) {
    o.values[1] = std::min(o.values[1] + 0.5f, 30.0f);
    o.values[0] += o.values[1];
    if (o.values[0] >= 2400.0f) o.values[0] -= 1200.0f;
    SetBackgroundOffset(o.values[0], 0.0f);
}

// 949: the countdown stops while she is down.
void UpdateCountdownKeeper(CraddaObject& o) {
    Cradda& owner = o.Owner();
    if (owner.hp <= 0) return;
    story_countdown::CountFrame(o, owner);
}

constexpr std::int16_t kLightLast = 1;
constexpr std::int16_t kFlood = 2;
constexpr std::int16_t kSwell = 3;
constexpr std::int16_t kWaterfallPart = 4;
constexpr std::int16_t kSpouts = 5;
constexpr std::int16_t kSpout = 6;
constexpr std::int16_t kFirstLevel = 7;
constexpr std::int16_t kLastLevel = 10;
constexpr float kStageWidth = 1280.0f;
constexpr float kLevelHeight = 511.0f;

void EnterStageWater(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part <= kLightLast) {
        RandomRotation(o);
        o.values[0] = DrawF(12) - 6.0f;
        object_kit::SetScale(o, 0.5f + 0.1f * DrawF(15));
        const WorldPoint at = FramePointPosition(o.Owner(), kEffectPoint);
        o.values[1] = at.x;
        o.values[2] = at.y;
        // The light fades in from nothing.
        object_kit::SetAlpha(o, 0);
    } else if (o.part == kSwell) {
        object_kit::SetAlpha(o, 0);
    } else if (o.part == kWaterfallPart) {
        o.castsShadow = false;
    } else if (o.part == kSpouts || o.part >= kFirstLevel) {
        o.castsShadow = true;
    }
}

// True when the light faded out: in until full, then out by 5.
bool RunLight(CraddaObject& o) {
    o.params[1] *= 0.95f;
    object_kit::ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    if (o.Owner().IsInHitStun()) o.counters[0] = 2;
    if (o.counters[0] == 0) {
        if (object_kit::Alpha(o) + 15 > 255) {
            object_kit::SetAlpha(o, 255);
            o.counters[0] = 2;
        } else {
            object_kit::SetAlpha(o, object_kit::Alpha(o) + 15);
        }
    } else {
        object_kit::SetAlpha(o, object_kit::Alpha(o) - 5);
        if (object_kit::Alpha(o) < 6) {
            object_kit::Die(o);
            return true;
        }
    }
    const float angle = o.params[0];
    o.x = o.values[1] + static_cast<float>(o.facing) * CosDeg(-angle) * o.params[1];
    o.y = o.values[2] + SinDeg(-angle) * o.params[1];
    return false;
}

// True when the flood ended: the floor rises with it for 60 ticks, then is back at 0.
bool RunFlood(CraddaObject& o) {
    o.y = std::min(o.y + o.values[0], kStageWidth);
    o.values[0] += 1.5f;
    o.scaleX += 0.05f;
    o.scaleY += 0.02f;
    SetFloorHeight(0.0f, kStageWidth, o.y);
    if (o.partTicks < 60) return false;
    SetFloorHeight(0.0f, kStageWidth, 0.0f);
    object_kit::Die(o);
    return true;
}

// True when the swell ended: it shakes the stage harder and harder and lets the flood go.
bool RunSwell(CraddaObject& o) {
    o.values[0] = std::min(o.values[0] + 1.5f, 10.0f);
    ShakeCamera(o.values[0]);
    object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 5));
    o.scaleY += 0.05f;
    if (o.partTicks == 120) {
        SpawnFrom(o, kObjectStageWater, 640.0f, 0.0f, 1, 0.0f, 0.0f, kWaterFlood, -2);
        ShakeCamera(20.0f);
    }
    if (o.partTicks < 180) return false;
    object_kit::Die(o);
    return true;
}

void SendSpout(CraddaObject& o) {
    const std::int8_t facing = object_kit::Draw(100) > 50 ? -1 : 1;
    const float x = 320.0f + DrawF(640);
    SpawnFrom(o, kObjectStageWater, x, -640.0f, facing, 0.0f, 0.0f, static_cast<float>(kSpout));
}

// True when the level ended: each level sinks by 0.375 a frame and starts the next one above
// as it passes the floor line; the last stays at the floor line.
bool RunLevel(CraddaObject& o) {
    if (o.y <= 0.0f && o.counters[0] == 0) {
        o.counters[0] = 1;
        if (o.part < kLastLevel) {
            SpawnFrom(o, kObjectStageWater, 0.0f, kLevelHeight, 1, 0.0f, 0.0f,
                      static_cast<float>(o.part + 1), -2);
        }
    }
    if (o.y <= -512.0f) {
        object_kit::Die(o);
        return true;
    }
    o.y -= 0.375f;
    if (o.part == kLastLevel) o.y = std::max(o.y, 0.0f);
    return false;
}

void UpdateStageWater(CraddaObject& o) {
    bool ended = false;
    if (o.part <= kLightLast) {
        ended = RunLight(o);
    } else if (o.part == kFlood) {
        ended = RunFlood(o);
    } else if (o.part == kSwell) {
        ended = RunSwell(o);
    } else if (o.part == kWaterfallPart) {
        o.values[0] -= 30.0f;
        o.SetSpriteRect(0.0f, o.values[0], kStageWidth, 960.0f);
        if (o.Owner().action == kStoryFinalDeclaration) {
            object_kit::Die(o);
            ended = true;
        }
    } else if (o.part == kSpouts) {
        if (o.partTicks % 40 == 0) SendSpout(o);
    } else if (o.part == kSpout) {
        o.y += 75.0f;
        ended = o.y > 640.0f && object_kit::FadeOut(o, 8);
    } else {
        ended = RunLevel(o);
    }
    if (!ended) object_kit::StepOrDie(o);
}

// 999: parts 0 and 1 carry her off the stage; part 4 (a drop) is not used by her events.
constexpr ScriptCarrierParts kCarrierParts = {1, 4, 5, 6, 7, true};

void EnterCarrier(CraddaObject& o) {
    EnterScriptCarrier(o, kCarrierParts);
}
void UpdateCarrier(CraddaObject& o) {
    UpdateScriptCarrier(o, kCarrierParts);
}

constexpr CraddaObject::Entry kStoryStageEntries[] = {
    {kObjectBackgroundScroll, kObjectBackgroundScroll, nullptr, UpdateBackgroundScroll},
    {kObjectFinalCountdown, kObjectFinalCountdown, nullptr, UpdateCountdownKeeper},
    {kObjectStageWater, kObjectStageWater, EnterStageWater, UpdateStageWater},
    {kObjectCarrier, kObjectCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace cradda_story_stage_objects_local
using namespace cradda_story_stage_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StoryStageObjects() {
    return kStoryStageEntries;
}

}  // namespace cradda
