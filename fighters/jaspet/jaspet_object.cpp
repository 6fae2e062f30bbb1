#include "fighters/jaspet/jaspet_object.h"

#include "fighters/jaspet/jaspet.h"

void JaspetObject::EnterAction() {
    vx = vy = 0.0f;
    for (int i = 0; i < 5; ++i) {
        values[i] = 0.0f;
        counters[i] = 0;
    }
    grazedCount = clashCount = 0;
    hitsLeft = 0;
    counterHitDamageFactor = 1.0f;
    forcedCounterHits = 0;
    if (!jaspet::ObjectActions().Enter(*this, action)) EnterCommonAction();
}

void JaspetObject::UpdateAction() {
    if (!jaspet::ObjectActions().Update(*this, action)) UpdateCommonAction();
}

namespace jaspet {

const JaspetObject::ActionTable& ObjectActions() {
    static const JaspetObject::ActionTable table{StateObjects()};
    return table;
}

}  // namespace jaspet
