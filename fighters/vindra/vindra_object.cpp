#include "fighters/vindra/vindra_object.h"

#include "fighters/common/module_object_entry.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_story.h"

void VindraObject::EnterAction() {
    ClearModuleObjectEntry(*this);
    if (!vindra::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void VindraObject::UpdateAction() {
    if (!vindra::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace vindra {

const VindraObject::ActionTable& ObjectActions() {
    static const VindraObject::ActionTable table{
        StateObjects(),       BladeObjects(),      FanObjects(),
        OverlayObjects(),     SkillObjectsSlot0(), SkillObjectsSlot1(),
        RingObjects(),        BouncingObjects(),   FanKnifeObjects(),
        CounterObjects(),     ShadowObjects(),     CurtainObjects(),
        CurvingObjects(),     SpellKnifeObjects(), VolleyObjects(),
        SprayObjects(),       FastKnifeObjects(),  StoppedTimeKnifeObjects(),
        BurstObjects(),       OrbitBladeObjects(), SpinningBladeObjects(),
        HoldingRingObjects(), TimeTrapObjects(),   StoryKnifeObjects(),
        StoryRingObjects(),   StorySceneObjects()};
    return table;
}

}  // namespace vindra
