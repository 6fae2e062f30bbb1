/*
 * Holds an unowned pointer to the installed services and falls back on one static do-nothing
 * object while it is null.
 */
#include "battle/replay/replay_services.h"

namespace {

IReplayServices* installedServices = nullptr;

}  // namespace

void SetReplayServices(IReplayServices* services) {
    installedServices = services;
}

IReplayServices& GetReplayServices() {
    static NullReplayServices standIn;
    return installedServices ? *installedServices : standIn;
}
