#include "battle/stage/stage_background_table.h"

#include "battle/stage/bg_common.h"

namespace {

// Tile placement of a stage built as the plain background.
struct PlainStage {
    std::int32_t stage;
    std::int32_t yOffset;
    std::int32_t naming;  // 0 flat tile names, 1 bracketed row and column names
};

// One entry per stage id. Stages 2, 4, 12, 16, 33, 34 and 36 to 38 have animated classes
// of their own; until those exist they show their tile grid as the plain background does.
constexpr PlainStage kStages[] = {
    {0, 0, 0},   {1, 0, 0},   {3, 0, 0},   {5, 0, 0},   {6, 0, 0},   {14, 0, 0},  {18, 0, 0},
    {10, 86, 0}, {11, 86, 0}, {13, 86, 0}, {15, 86, 0}, {17, 86, 0}, {30, 86, 1}, {31, 86, 1},
    {32, 86, 1}, {35, 86, 1}, {2, 0, 0},   {4, 0, 0},   {12, 86, 0}, {16, 0, 0},  {33, 0, 1},
    {34, 0, 1},  {36, 86, 1}, {37, 86, 1}, {38, 86, 1},
};

}  // namespace

std::unique_ptr<BackgroundBase> MakeStageBackground(std::int32_t stage) {
    for (const PlainStage& entry : kStages) {
        if (entry.stage == stage) {
            return std::make_unique<BGCommon>(entry.stage, entry.yOffset, entry.naming);
        }
    }
    return std::make_unique<BGCommon>(0, 0, 0);
}
