// The eight floor segments of the story fight, one a 160-wide stretch of the stage, each
// keeping the floor table equal to its own height: 960 (the raised floor 740) and 961 (the
// leap's floor wave 720) follow the owner's segment heights while their objects stand and
// collapse once they are cleared; 962 (the breaking floor of the final battle) holds the
// floor at the heights the fighter lifts and lowers.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "effects/weather_globals.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_floor_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr float kSegmentWidth = 160.0f;
constexpr float kFastestMove = 60.0f;
constexpr std::int32_t kDimmest = 128;
constexpr std::int16_t kAfterStageChange = 6;
constexpr std::int16_t kKnockedDown = 99;

std::int16_t& Moving(Object& o) {
    return o.counters[0];
}
std::int16_t& MaskReleased(Object& o) {
    return o.counters[1];
}
std::int16_t& WaitingAtFloor(Object& o) {
    return o.counters[4];
}

float& Height(Object& o) {
    return o.Owner().segmentHeights[static_cast<std::size_t>(o.part)];
}

bool StoryWeatherShown() {
    return GetWeatherGlobals().DisplayedWeather == kStoryWeather;
}

// Red and green together, toward `target` by `step`.
void ShadeRedGreen(Object& o, std::int32_t target, std::int32_t step) {
    const auto byte = [](std::uint32_t color, int shift) {
        return static_cast<std::int32_t>((color >> shift) & 0xFFu);
    };
    std::uint32_t color = o.color;
    for (const int shift : {16, 8}) {
        std::int32_t value = byte(color, shift);
        value = value > target ? std::max(target, value - step) : std::min(target, value + step);
        color = (color & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(value) << shift);
    }
    o.color = color;
}

void KeepFloor(Object& o) {
    const float left = kSegmentWidth * static_cast<float>(o.part);
    SetFloorHeight(left, left + kSegmentWidth - 1.0f, o.y);
}

void Dust(Object& o, float heading, float y) {
    Spawn(o, kObjectSegmentDust, o.x, y, o.facing, heading <= 180.0f ? kLayerFront : kLayerBack,
          heading, 20.0f, kSegmentDustPart);
}

// Eight puffs round the segment's top.
void DustRing(Object& o) {
    for (int i = 0; i < 8; ++i) Dust(o, 45.0f * static_cast<float>(i) + DrawF(30), FloorUnder(o));
}

void EnterSegment(Object& o) {
    GotoStartPart(o);
    if (o.part >= Wirrac::kFloorSegments) return;
    if (StoryWeatherShown()) ShadeRedGreen(o, kDimmest, 255);
    o.CreateMaskSprite(kObjectSegmentMask);
    if (o.mask) {
        o.mask->scaleX = 1.05f;
        o.mask->scaleY = 1.0f;
        o.mask->facing = o.facing;
        o.mask->x = o.x;
        o.mask->y = o.action == kObjectBrokenSegment ? -o.Owner().backgroundLift : 0.0f;
    }
    if (o.action == kObjectBrokenSegment) DustRing(o);
}

// Toward the owner's height for it at half the distance a tick (at most 60): a rising
// segment strikes what stands on it, a sinking one only in the wave's kind.
void FollowHeight(Object& o) {
    const float h = Height(o);
    const bool wave = o.action == kObjectWaveSegment;
    if (h > o.y) {
        if (Moving(o) == 0) {
            o.hitResult = 0;
            o.hitsLeft = 1;
            Moving(o) = 1;
            DustRing(o);
        }
        o.vy = std::min((h - o.y) * 0.5f, kFastestMove);
        if (o.vy < 1.0f) {
            o.hitsLeft = 0;
            o.vy = 0.0f;
            Moving(o) = 0;
            o.y = h;
        }
    } else if (h < o.y) {
        if (Moving(o) == 0) {
            DustRing(o);
            Moving(o) = 1;
            o.hitsLeft = wave ? 1 : 0;
        }
        o.vy = std::max((h - o.y) * 0.5f, -kFastestMove);
        if (o.vy > -1.0f) {
            o.vy = 0.0f;
            Moving(o) = 0;
            o.y = h;
            if (wave) o.hitsLeft = 0;
        }
    }
    if (wave) SetAlpha(o, o.y == 0.0f ? 0 : 255);
    o.x = kSegmentWidth * static_cast<float>(o.part) + 80.0f;
    KeepFloor(o);
    if (!wave && o.mask) o.mask->y = -o.Owner().backgroundLift;
}

// The final battle's raised floor stays at the floor line until the fighter is knocked down
// past its part 4.
bool WaitsForBreak(Object& o) {
    const Wirrac& owner = o.Owner();
    const std::int32_t pattern = FrontPattern(owner);
    return o.action == kObjectRaisedSegment && owner.hand.size() == 1 &&
           pattern >= kFirstFinalPattern && pattern <= kLastFinalPattern &&
           CurrentStoryStage() == kLiftingStage;
}

// Sinks ever faster, dusting; at the floor line the segment ends. False when it ended.
bool Collapse(Object& o) {
    if (WaitingAtFloor(o) == 1) {
        const Wirrac& owner = o.Owner();
        if (owner.action == kKnockedDown && owner.part > 4) {
            Die(o);
            return false;
        }
        return true;
    }
    if (o.partTicks % 8 == 0) Dust(o, DrawF(360), 0.0f);
    o.vy = std::min(o.vy, 0.0f) - 0.25f;
    if (o.y <= 0.0f) {
        o.y = 0.0f;
        o.vy = 0.0f;
        KeepFloor(o);
        if (WaitsForBreak(o)) {
            WaitingAtFloor(o) = 1;
            return true;
        }
        Die(o);
        return false;
    }
    KeepFloor(o);
    Height(o) = o.y;
    return true;
}

// The broken floor: at the owner's heights, dusting while the knock-down waits, its mask let
// go once the fight moved on.
void HoldBrokenFloor(Object& o) {
    o.y = Height(o);
    o.x = kSegmentWidth * static_cast<float>(o.part) + 80.0f;
    KeepFloor(o);
    if (MaskReleased(o) != 0) return;
    const Wirrac& owner = o.Owner();
    if (owner.action == kKnockedDown) {
        if (ScriptedCounter(o.Owner()) == 0 && o.partTicks % 8 == 0) Dust(o, DrawF(360), 0.0f);
    } else {
        MaskReleased(o) = 1;
        o.ReleaseMaskSprite();
    }
}

void UpdateSegment(Object& o) {
    if (o.part >= Wirrac::kFloorSegments) {
        StepOrDie(o);
        return;
    }
    const bool dims = StoryWeatherShown() && (o.action != kObjectBrokenSegment ||
                                              CurrentStoryStage() != kAfterStageChange);
    ShadeRedGreen(o, dims ? kDimmest : 255, 5);
    if (o.action == kObjectBrokenSegment) {
        HoldBrokenFloor(o);
    } else if (o.Owner().floorSegmentsUp) {
        FollowHeight(o);
    } else if (!Collapse(o)) {
        return;
    }
    o.y += o.vy;
    StepOrDie(o);
}

constexpr Object::Entry kFloorSegmentEntries[] = {
    {kObjectRaisedSegment, kObjectBrokenSegment, EnterSegment, UpdateSegment},
};

}  // namespace wirrac_story_floor_objects_local
}  // namespace

std::span<const WirracObject::Entry> wirrac::FloorSegmentObjects() {
    return wirrac_story_floor_objects_local::kFloorSegmentEntries;
}
