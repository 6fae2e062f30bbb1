/*
 * Adapts the front end's key tracker, session and replay files to the interface the replay
 * recorder calls. One static object without state of its own forwards every call.
 */
#include "frontend/system/replay_services.h"

#include "battle/replay/replay_services.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/replay_file_name.h"
#include "frontend/system/network_session.h"
#include "frontend/system/system_input.h"

namespace {

class SystemReplayServices : public IReplayServices {
  public:
    bool IsKeyJustPressed(int keyCode) override {
        // The leading :: reaches the free function, since the plain name would find this member.
        // The three false flags ask for the key without shift, alt and ctrl.
        return ::IsKeyJustPressed(keyCode, false, false, false);
    }
    void SetKeyState(int keyCode, std::int32_t value) override { ::SetKeyState(keyCode, value); }
    bool IsNetworked() override { return GetNetworkSession() != nullptr; }
    std::string ChooseReplayFileName(const char* player1, const char* player2) override {
        std::string path;
        ::ChooseReplayFileName(&path, player1, player2);
        return path;
    }
    // Queued for the saving thread: true unless nothing could be queued.
    bool WriteReplayFile(const std::string& path) override {
        // A write that fails after this check is not reported here.
        return SaveReplayFileLater(path).State() != SaveState::kFailed;
    }
};

SystemReplayServices services;

}  // namespace

IReplayServices* GetSystemReplayServices() {
    return &services;
}
