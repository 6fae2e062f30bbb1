/*
 * Answers numbered scenario events through a table of kinds and functions. An answer of true keeps
 * the script waiting and false lets it go on, so the pan and the waits for the stand are spread
 * over repeated calls while the others finish in one. The pan keeps its progress in the fighter's
 * first two action counters: event 1 has to set them before event 2 runs, and nothing else may
 * write them until the pan ends.
 */
#include "battle/character/common_script_events.h"

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/character_ex.h"
#include "battle/object/common_object_ids.h"
#include "effects/battle_camera.h"

namespace {

constexpr float kCameraX = 640.0f;
constexpr std::int16_t kPanTop = 640;
constexpr std::int16_t kPanStep = 5;
constexpr std::int16_t kPanHoldFrames = 60;
constexpr float kPanStartX = 100.0f;
constexpr std::int16_t kEntranceFromAbove = 790;
constexpr std::int16_t kEntrancePart = 2;
constexpr float kEntranceX = 480.0f;
constexpr float kEntranceY = 800.0f;
constexpr float kEntranceGravity = 0.25f;
constexpr std::int16_t kCarried = 139;
constexpr std::int8_t kCarrierLayer = 1;

// The pan's height and its hold count: the first two action counters.
std::int16_t& PanHeight(CharacterEx& f) {
    return f.actionCounters[0];
}
std::int16_t& PanHold(CharacterEx& f) {
    return f.actionCounters[1];
}

void LockCamera(float y) {
    LockCameraX(true, kCameraX);
    LockCameraY(true, y);
    LockCameraZoom(true, 1.0f);
}

void LockCameraLowAndSnap() {
    LockCamera(0.0f);
    // Snap comes after the locks so that it acts on the new targets.
    GetBattleCamera().Snap();
}

bool StartScene(CharacterEx& f, const CommonScriptEvents& events) {
    // The counters are set for both camera styles, though only the pan reads them.
    PanHeight(f) = kPanTop;
    if (events.panStartPlacesFighter) f.x = kPanStartX;
    PanHold(f) = 0;
    if (events.camera == ScriptCameraStyle::kLockAtOnce) {
        LockCameraLowAndSnap();
        return false;
    }
    LockCamera(kPanTop);
    GetBattleCamera().Snap();
    return false;
}

// Down from 640 by 5 a frame, then held for 60 frames.
bool PanDown(CharacterEx& f) {
    // The height is used before it is lowered, so the first call locks at 640 and the 128th at 5.
    LockCamera(PanHeight(f));
    PanHeight(f) = static_cast<std::int16_t>(PanHeight(f) - kPanStep);
    if (PanHeight(f) > 0) return true;
    // Stopping at 0 keeps the camera from sinking further during the hold. The 128th call already
    // counts as the first held frame, so the 187th call is the one that returns false.
    PanHeight(f) = 0;
    ++PanHold(f);
    return PanHold(f) < kPanHoldFrames;
}

bool ReleaseCamera() {
    LockCameraX(false, kCameraX);
    LockCameraY(false, 0.0f);
    LockCameraZoom(false, 1.0f);
    return false;
}

bool StandAtOrigin(CharacterEx& f) {
    f.x = 0.0f;
    f.y = 0.0f;
    f.StopMotion();
    f.SetAction(common_action::kStand);
    return false;
}

bool FallInFromAbove(CharacterEx& f) {
    f.SetAction(kEntranceFromAbove);
    // The part belongs to the action just set, so this must follow SetAction. Position, speed and
    // gravity are written last, so they replace whatever the action change left there.
    f.GotoPart(kEntrancePart);
    f.x = kEntranceX;
    f.y = kEntranceY;
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.gravity = kEntranceGravity;
    return false;
}

bool IsNotStanding(const CharacterEx& f) {
    return f.action != common_action::kStand;
}

bool BoardCarrier(CharacterEx& f) {
    f.SetAction(kCarried);
    const float params[3] = {0.0f, 0.0f, 0.0f};
    // The carrier is created with facing 1, whichever way the fighter faces.
    f.CreateObject(kObjectScriptCarrier, f.x, f.y, 1, kCarrierLayer, params, 3);
    return false;
}

using Answer = bool (*)(CharacterEx&, const CommonScriptEvents&);

struct EventAnswer {
    std::uint32_t kind;
    Answer answer;
};

constexpr EventAnswer kEvents[] = {
    {1, StartScene},
    {2,
     [](CharacterEx& f, const CommonScriptEvents& events) {
         if (events.camera == ScriptCameraStyle::kPanDown) return PanDown(f);
         LockCameraLowAndSnap();
         return false;
     }},
    {3, [](CharacterEx&, const CommonScriptEvents&) { return ReleaseCamera(); }},
    {4,
     [](CharacterEx&, const CommonScriptEvents&) {
         // Event 4 sets the same locks as event 11 but leaves out the snap.
         LockCamera(0.0f);
         return false;
     }},
    {5, [](CharacterEx& f, const CommonScriptEvents&) { return StandAtOrigin(f); }},
    {6, [](CharacterEx& f, const CommonScriptEvents&) { return FallInFromAbove(f); }},
    {7, [](CharacterEx& f, const CommonScriptEvents&) { return IsNotStanding(f); }},
    {8, [](CharacterEx& f, const CommonScriptEvents&) { return BoardCarrier(f); }},
    {11,
     [](CharacterEx&, const CommonScriptEvents&) {
         LockCameraLowAndSnap();
         return false;
     }},
    {51, [](CharacterEx& f, const CommonScriptEvents&) { return IsNotStanding(f); }},
};

}  // namespace

std::optional<bool> AnswerCommonScriptEvent(CharacterEx& f, std::uint32_t kind,
                                            const CommonScriptEvents& events) {
    for (const EventAnswer& event : kEvents) {
        if (event.kind == kind) return event.answer(f, events);
    }
    // An empty result means the kind is not in the table, which is different from false, an event
    // that is done.
    return std::nullopt;
}
