#pragma once

#include <cstdint>

#include "engine/layout/design_base.h"

// Reports a layout object that a HUD needs but its file lacks: one line on standard error
// the first time each file and id is met; the HUD then leaves that object out.
void ReportMissingLayoutObject(const char* path, std::int32_t id);

// The object of type T under `id`, or null (reported once) when the layout has none.
template <typename T>
T* FetchLayoutObject(const CDesignBase& layout, const char* path, std::int32_t id) {
    T* object = nullptr;
    if (!layout.GetObject(&object, id)) ReportMissingLayoutObject(path, id);
    return object;
}

// Shows or hides an object that may be missing.
inline void SetVisible(CDesignObjectBase* object, bool visible) {
    if (object) object->visible = visible ? 1 : 0;
}
