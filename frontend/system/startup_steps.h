#pragma once

#include <functional>

// Start-up work the first frame does not need. It runs one step a frame on the drawing
// thread, from the frame after the first on, while the screen fades in and the logo shows;
// the logo leaves only once no step is left, so what the title needs is ready before it.
using StartupStep = std::function<void()>;

// Queues a step after those already queued.
void AddStartupStep(StartupStep step);
// Runs the next step, if any; false when none was left.
bool RunStartupStep();
// Whether a step is queued and not yet run (or is running).
bool IsStartupPending();
// Runs every step left, for a start-up that runs no frames.
void RunStartupSteps();
// Drops the steps not yet run (a shutdown before they ran).
void ClearStartupSteps();
