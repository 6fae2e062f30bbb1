#include "frontend/system/peer_scene_wait.h"

#include "battle/replay/replay_recorder.h"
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

bool WaitForRelayedInputs(INetworkSession* session, ReplayRecorder* recorder, size_t words) {
    if (!session || !recorder) return false;
    // The count is taken under the recorder's lock; the receive thread pushes the words.
    while (recorder->GetPendingInputCount() < words) {
        session->RequestReplayInputs();
        if (session->IsDisconnected()) return false;
        GetSystemClock()->SleepMs(kWaitStepMs);
    }
    return true;
}
