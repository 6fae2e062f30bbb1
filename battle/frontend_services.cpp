#include "battle/frontend_services.h"

#include "battle/null_frontend_services.h"

namespace {

IFrontEndServices* frontEndServices = nullptr;

}  // namespace

void SetFrontEndServices(IFrontEndServices* services) {
    frontEndServices = services;
}

IFrontEndServices& GetFrontEndServices() {
    static NullFrontEndServices standIn;
    return frontEndServices ? *frontEndServices : standIn;
}
