/*
 * The transform step here has an empty body and changes no state.
 */
#include "effects/select_object.h"

void CSelectObject::ApplyTransform() {}
