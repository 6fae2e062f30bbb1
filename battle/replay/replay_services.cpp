#include "battle/replay/replay_services.h"

namespace {

class NoReplayServices : public IReplayServices {
  public:
    bool IsKeyJustPressed(int /*keyCode*/) override { return false; }
    void SetKeyState(int /*keyCode*/, std::int32_t /*value*/) override {}
    bool IsNetworked() override { return false; }
    std::string ChooseReplayFileName(const char* /*player1*/, const char* /*player2*/) override {
        return {};
    }
    bool WriteReplayFile(const std::string& /*path*/) override { return false; }
};

NoReplayServices noServices;
IReplayServices* installedServices = nullptr;

}  // namespace

void SetReplayServices(IReplayServices* services) {
    installedServices = services;
}

IReplayServices& GetReplayServices() {
    return installedServices ? *installedServices : noServices;
}
