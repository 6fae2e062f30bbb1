/*
 * Holds texts in posting order until they are taken, with one lock around every access. The set of
 * texts already told outlives the queue entries, so a text that has been taken is still refused
 * when posted again.
 */
#include "frontend/system/player_notices.h"

#include <deque>
#include <mutex>
#include <set>
#include <utility>

namespace {

// Start-up posts and the title takes, which need not be the same thread.
struct NoticeQueue {
    std::mutex lock;
    std::deque<std::string> texts;
    std::set<std::string> told;  // this run's
};

NoticeQueue& Notices() {
    static NoticeQueue notices;
    return notices;
}

}  // namespace

void PostPlayerNotice(std::string text) {
    NoticeQueue& notices = Notices();
    std::lock_guard<std::mutex> held(notices.lock);
    // The insert copies the text, which leaves the original whole for the move below.
    if (!notices.told.insert(text).second) return;
    notices.texts.push_back(std::move(text));
}

bool TakePlayerNotice(std::string* text) {
    NoticeQueue& notices = Notices();
    std::lock_guard<std::mutex> held(notices.lock);
    if (notices.texts.empty()) return false;
    *text = std::move(notices.texts.front());
    notices.texts.pop_front();
    return true;
}

bool FirstTellingThisRun(const std::string& text) {
    NoticeQueue& notices = Notices();
    std::lock_guard<std::mutex> held(notices.lock);
    // Marks the text without queueing it, so a later PostPlayerNotice of it is dropped.
    return notices.told.insert(text).second;
}

void ClearPlayerNotices() {
    NoticeQueue& notices = Notices();
    std::lock_guard<std::mutex> held(notices.lock);
    notices.texts.clear();
    notices.told.clear();
}
