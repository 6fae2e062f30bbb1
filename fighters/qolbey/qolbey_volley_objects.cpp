// The volley shot 825 of 560-563: the shots (parts 0-3, one of four looks, each with its
// ribbon trail) that straighten and speed up, the muzzle glow (4) riding on the fighter's
// hand, the spent shot (6) and the flash (7).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace volley_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int8_t kVolleyIndex = 3;
constexpr int kVolleyLastShot = 3;
constexpr int kVolleyMuzzle = 4;
constexpr int kVolleySpent = 6;
constexpr int kVolleyFlash = 7;
constexpr std::int16_t kVolleyTrail = 991;
constexpr std::int32_t kVolleyLongestFrame = 45;
constexpr float kVolleyAreaBottom = -400.0f;

// Where the muzzle glow stands, by the owner's part and frame (ground and air forms).
struct MuzzleRow {
    float x;
    float y;
};
struct MuzzleTable {
    std::int16_t first;
    std::int16_t last;
    MuzzleRow windUp;  // part 1
    MuzzleRow aim[4];  // part 2, frames 0, 1, 2 and 3 on
    MuzzleRow firing;  // part 3
};
constexpr MuzzleTable kMuzzles[] = {
    {560, 561, {-24, 95}, {{-12, 80}, {18, 80}, {36, 85}, {38, 85}}, {38, 85}},
    {562, 563, {-23, 107}, {{-21, 96}, {15, 95}, {45, 105}, {47, 103}}, {47, 103}},
};

void EnterVolley(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kVolleyIndex;
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part <= kVolleyLastShot) {
        o.AttachRibbonTrail(static_cast<std::int16_t>(kVolleyTrail + o.part), 20.0f, 6, 2, 2);
    }
    o.counters[0] = 0;
}

// False when the shot ended its frame.
bool Fly(Object& o) {
    if (o.hitResult == kHitOverpoweredInClash || o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return false;
    }
    o.rotationZ += 8.0f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[0] *= 0.98f;  // it straightens
    o.params[1] += 0.75f;  // and speeds up
    if (!InsideStageArea(o, kVolleyAreaBottom)) {
        Die(o);
        return false;
    }
    if (o.frameTimer <= kVolleyLongestFrame && o.hitResult == kHitNone) {
        Move(o);
        return true;
    }
    Spawn(o, kObjectVolley, o.x, o.y, o.facing, 1, 0.0f, 0.0f, static_cast<float>(kVolleyFlash));
    o.GotoPart(kVolleySpent);
    return false;
}

const MuzzleRow* MuzzleFor(const Qolbey& owner) {
    for (const MuzzleTable& table : kMuzzles) {
        if (owner.action < table.first || owner.action > table.last) continue;
        if (owner.part == 1) return &table.windUp;
        if (owner.part == 2) return &table.aim[std::min<int>(owner.frame, 3)];
        if (owner.part == 3) return &table.firing;
        return nullptr;  // part 0: it keeps its place
    }
    return nullptr;
}

// False when the glow died.
bool HoldMuzzle(Object& o) {
    const Qolbey& owner = o.Owner();
    if (o.partTicks % 8 != 0) {
        SpawnChild(o, kObjectPuff, o.x, o.y, o.facing, 1, 0.0f, 0.0f, 5.0f);
    }
    const bool volleying = owner.action >= kMuzzles[0].first && owner.action <= kMuzzles[1].last;
    if (!volleying || owner.part >= 4) {
        Die(o);
        return false;
    }
    if (const MuzzleRow* row = MuzzleFor(owner)) {
        o.x = owner.x + row->x * o.facing;
        o.y = owner.y + row->y;
    }
    SetScale(o, 0.9f + 0.2f * static_cast<float>(o.partTicks % 2));
    return true;
}

void UpdateVolley(Object& o) {
    if (o.part <= kVolleyLastShot) {
        if (!Fly(o)) return;
    } else if (o.part == kVolleyMuzzle) {
        if (!HoldMuzzle(o)) return;
    } else if (o.part == kVolleySpent) {
        ScaleBy(o, 0.8f);
        if (o.partTicks >= 30) {
            Die(o);
            return;
        }
    } else if (o.part == kVolleyFlash) {
        ScaleUp(o, 0.4f);
        if (FadeOut(o, 30)) return;
    }
    StepOrDie(o);
}

constexpr Object::Entry kVolleyObjectsEntries[] = {
    {kObjectVolley, kObjectVolley, EnterVolley, UpdateVolley},
};

}  // namespace volley_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> VolleyObjects() {
    return volley_objects_local::kVolleyObjectsEntries;
}

}  // namespace qolbey
