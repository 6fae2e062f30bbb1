// Objects of the scenes: the debris 971 of the scene action 788 and the scripted carrier
// 999 of scenario event 8, which carries the fighter off (sequences 0-3), or drops in,
// tells the script it landed (`scriptLanded`), waits for the script's go (`scriptResume`)
// and flies off again (4-8).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

void EnterDebris(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part > 1) return;
    SetScale(o, 0.75f + 0.1f * DrawF(10));
    o.rotationZ = DrawF(360);
    if (o.part == 0) FlyByParams(o);
}

void UpdateDebris(TavrenObject& o) {
    if (o.part == 0) {
        o.vx *= 0.995f;
        o.vy += 0.25f;
        ScaleUp(o, 0.01f);
        if (o.partTicks >= 20 && FadeOut(o, 5)) return;
    } else if (o.part == 1) {
        o.params[1] *= 0.99f;
        ScaleUp(o, 0.02f);
        FlyByParams(o);
        if (FadeOut(o, 5)) return;
    }
    Move(o);
    StepOrDie(o);
}

// 999: carrying (0-3), the drop (4), landing (5), the wait (6), the take-off (7) and the
// flight away (8, whose sequence ends it).
constexpr ScriptCarrierParts kCarrierParts = {3, 4, 5, 6, 8, false};

void EnterCarrier(TavrenObject& o) {
    EnterScriptCarrier(o, kCarrierParts);
}

void UpdateCarrier(TavrenObject& o) {
    UpdateScriptCarrier(o, kCarrierParts);
}

constexpr TavrenObject::Entry kStorySceneObjectsEntries[] = {
    {kObjectDebris, kObjectDebris, EnterDebris, UpdateDebris},
    {kObjectCarrier, kObjectCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StorySceneObjects() {
    return kStorySceneObjectsEntries;
}

}  // namespace tavren
