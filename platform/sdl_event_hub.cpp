/*
 * Keeps a mutex-guarded list of listeners and offers each event to them in turn until one returns
 * true.
 */
#include "platform/sdl_event_hub.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Entry {
    int id;
    SdlEventListener listener;
};

std::mutex& HubMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

int& NextId() {
    static int next = 1;
    return next;
}

}  // namespace

int AddSdlEventListener(SdlEventListener listener) {
    std::lock_guard<std::mutex> guard(HubMutex());
    // Ids count upwards, so an old id does not match a newer listener.
    int id = NextId()++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void RemoveSdlEventListener(int id) {
    std::lock_guard<std::mutex> guard(HubMutex());
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            list.erase(it);
            return;
        }
    }
}

bool DispatchSdlEvent(const SDL_Event& event) {
    std::vector<Entry> snapshot;
    {
        std::lock_guard<std::mutex> guard(HubMutex());
        // Calling from a copy, with the lock released, lets a listener add or remove listeners
        // without deadlock. One removed meanwhile can still receive this event.
        snapshot = Listeners();
    }
    for (auto& entry : snapshot) {
        if (entry.listener(event)) return true;
    }
    return false;
}

}  // namespace platform
