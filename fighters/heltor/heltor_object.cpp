#include "fighters/heltor/heltor_object.h"

#include "fighters/heltor/heltor.h"

void HeltorObject::EnterAction() {
    vx = vy = 0.0f;
    for (int i = 0; i < 5; ++i) {
        values[i] = 0.0f;
        counters[i] = 0;
    }
    grazedCount = clashCount = 0;
    hitsLeft = 0;
    counterHitDamageFactor = 1.0f;
    forcedCounterHits = 0;
    if (!heltor::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void HeltorObject::UpdateAction() {
    if (!heltor::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace heltor {

const HeltorObject::ActionTable& ObjectActions() {
    static const HeltorObject::ActionTable table{StateObjects(),  NormalAttackObjects(),
                                                 SparkObjects(),  ColumnObjects(),
                                                 PillarObjects(), ChargeObjects()};
    return table;
}

}  // namespace heltor
