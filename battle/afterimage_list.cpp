#include "battle/afterimage_list.h"

void AfterimageList::Push(const CEffectSprite& copy, std::int8_t blendSelector) {
    entries.push_back({copy, blendSelector});
    ++count;
    if (count > static_cast<std::uint32_t>(limit)) PopOldest();
}

void AfterimageList::PopOldest() {
    if (entries.empty()) return;
    entries.pop_front();
    --count;
}

void AfterimageList::Clear() {
    entries.clear();
    count = 0;
}
