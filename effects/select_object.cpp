#include "effects/select_object.h"

void CSelectObject::UpdateAction() {
    if (StepAnimation() && action == 1) SetAction(2);
}
