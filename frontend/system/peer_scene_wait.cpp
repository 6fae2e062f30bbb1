#include "frontend/system/peer_scene_wait.h"

#include "engine/core/iclock.h"
#include "frontend/system/network_session.h"

namespace {
constexpr uint32_t kWaitStepMs = 16;
}  // namespace

bool WaitForPeerScene(INetworkSession* session, uint8_t scene) {
    if (!session) return false;
    // The receive thread keeps answering the peer while this thread sleeps.
    while (!session->SyncScene(scene)) {
        if (session->IsDisconnected()) return false;
        GetSystemClock()->SleepMs(kWaitStepMs);
    }
    return true;
}
