#include "frontend/system/startup_steps.h"

#include <deque>
#include <mutex>
#include <utility>

namespace {

// Steps are queued on the start-up thread and run on the drawing thread.
std::mutex stepLock;
std::deque<StartupStep> steps;
bool stepRunning = false;

}  // namespace

void AddStartupStep(StartupStep step) {
    std::lock_guard<std::mutex> lock(stepLock);
    steps.push_back(std::move(step));
}

bool RunStartupStep() {
    StartupStep step;
    {
        std::lock_guard<std::mutex> lock(stepLock);
        if (steps.empty()) return false;
        step = std::move(steps.front());
        steps.pop_front();
        stepRunning = true;
    }
    // Still pending while it runs, and no longer once it has ended, even by a fatal error.
    struct EndOfStep {
        ~EndOfStep() {
            std::lock_guard<std::mutex> lock(stepLock);
            stepRunning = false;
        }
    } end_of_step;
    step();
    return true;
}

bool IsStartupPending() {
    std::lock_guard<std::mutex> lock(stepLock);
    return stepRunning || !steps.empty();
}

void RunStartupSteps() {
    while (RunStartupStep()) {
    }
}

void ClearStartupSteps() {
    std::lock_guard<std::mutex> lock(stepLock);
    steps.clear();
}
