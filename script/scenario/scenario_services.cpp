/*
 * Keeps one replaceable, unowned pointer to the front end's services and answers with a do-nothing
 * object while none is installed.
 */
#include "script/scenario/scenario_services.h"

namespace {

IScenarioServices* installedScenarioServices = nullptr;

}  // namespace

void SetScenarioServices(IScenarioServices* services) {
    installedScenarioServices = services;
}

IScenarioServices& GetScenarioServices() {
    static NullScenarioServices standIn;
    return installedScenarioServices ? *installedScenarioServices : standIn;
}
