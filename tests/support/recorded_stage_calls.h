#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/stage_services.h"

// The stage services for a test, installed while it lives: it records the stage switches,
// the stages asked for ahead and the skies, in order ("stage 7 30 async", "ahead 6", "sky 7").
class RecordedStageCalls : public IStageServices {
  public:
    RecordedStageCalls() { SetStageServices(this); }
    ~RecordedStageCalls() override {
        if (GetStageServices() == this) SetStageServices(nullptr);
    }
    RecordedStageCalls(const RecordedStageCalls&) = delete;
    RecordedStageCalls& operator=(const RecordedStageCalls&) = delete;

    void SetStage(int stage, int fade, bool asynchronous) override {
        calls.push_back("stage " + std::to_string(stage) + " " + std::to_string(fade) +
                        (asynchronous ? " async" : " sync"));
    }
    void PrepareStageAhead(int stage) override {
        calls.push_back("ahead " + std::to_string(stage));
    }
    void UpdateSky(int stage) override { calls.push_back("sky " + std::to_string(stage)); }
    void SetBackdropTexture(int, std::uint32_t) override {}

    std::vector<std::string> calls;
};
