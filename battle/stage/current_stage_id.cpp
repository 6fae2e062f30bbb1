#include "battle/stage/current_stage_id.h"

namespace {

std::uint8_t currentStageId = 0;

}  // namespace

std::uint8_t GetCurrentStageId() {
    return currentStageId;
}

void SetCurrentStageId(std::uint8_t stage) {
    currentStageId = stage;
}
