#include "battle/info_manager_base.h"

namespace {

CInfoManagerBase* infoManager = nullptr;

}  // namespace

void SetInfoManager(CInfoManagerBase* hud) {
    infoManager = hud;
}

CInfoManagerBase* GetInfoManager() {
    return infoManager;
}
