#include "fighters/tavren/tavren_object.h"

#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_spell_objects.h"

void TavrenObject::EnterAction() {
    vx = vy = 0.0f;
    for (int i = 0; i < 5; ++i) {
        values[i] = 0.0f;
        counters[i] = 0;
    }
    grazedCount = clashCount = 0;
    hitsLeft = 0;
    counterHitDamageFactor = 1.0f;
    forcedCounterHits = 0;
    if (!tavren::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void TavrenObject::UpdateAction() {
    if (!tavren::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace tavren {

const TavrenObject::ActionTable& ObjectActions() {
    static const TavrenObject::ActionTable table{
        NormalAttackObjects(), StateObjects(),     ExplodingOrbObjects(),   BarrierObjects(),
        BeamAndBallObjects(),  ChainOrbObjects(),  SkillSlot0Objects(),     SkillSlot1Objects(),
        SkillSlot23Objects(),  StoryFanObjects(),  StorySatelliteObjects(), StoryDashObjects(),
        StoryVolleyObjects(),  StorySceneObjects()};
    return table;
}

}  // namespace tavren
