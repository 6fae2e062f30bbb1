#include "battle/hud/layout_objects.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

void ReportMissingLayoutObject(const char* path, std::int32_t id) {
    // Layouts load on the loader thread; the list of reported objects is shared.
    static std::mutex lock;
    static std::set<std::pair<std::string, std::int32_t>> reported;
    const std::string file = path ? path : "";
    std::lock_guard<std::mutex> guard(lock);
    if (!reported.emplace(file, id).second) return;
    std::fprintf(stderr, "%s: no layout object %d; the HUD leaves it out\n", file.c_str(), id);
}
