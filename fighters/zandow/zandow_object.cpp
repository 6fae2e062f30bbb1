#include "fighters/zandow/zandow_object.h"

#include "fighters/common/module_object_entry.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_story.h"

void ZandowObject::EnterAction() {
    ClearModuleObjectEntry(*this);
    if (!zandow::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void ZandowObject::UpdateAction() {
    if (!zandow::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace zandow {

const ZandowObject::ActionTable& ObjectActions() {
    static const ZandowObject::ActionTable table{
        BulletObjects(),    DebrisObjects(),     ShotObjects(),    GlowObjects(),
        WaveObjects(),      ShellObjects(),      OrbObjects(),     SoulObjects(),
        GrabSpellObjects(), StormSpellObjects(), AirFormObjects(), StoryObjects(),
        StorySceneObjects()};
    return table;
}

}  // namespace zandow
