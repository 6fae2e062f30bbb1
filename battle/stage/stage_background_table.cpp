/*
 * Turns a stage id into a newly built background. Two constant tables hold the known ids: one
 * pairs an id with a function that builds the stage's own class, the other gives the placement
 * numbers for stages that BGCommon draws. The builder looks in the class table first, then in the
 * plain one. Nothing here is written at run time, so lookups from two threads share no changing
 * state.
 */
#include "battle/stage/stage_background_table.h"

#include "battle/stage/bg02.h"
#include "battle/stage/bg04.h"
#include "battle/stage/bg12.h"
#include "battle/stage/bg16.h"
#include "battle/stage/bg33.h"
#include "battle/stage/bg34.h"
#include "battle/stage/bg_common.h"
#include "battle/stage/cloud_stages.h"

namespace {

// Tile placement of a stage built as the plain background.
struct PlainStage {
    std::int32_t stage;
    std::int32_t yOffset;
    std::int32_t naming;  // 0 flat tile names, 1 bracketed row and column names
};

constexpr PlainStage kPlainStages[] = {
    {0, 0, 0},   {1, 0, 0},   {3, 0, 0},   {5, 0, 0},   {6, 0, 0},   {14, 0, 0},
    {18, 0, 0},  {10, 86, 0}, {11, 86, 0}, {13, 86, 0}, {15, 86, 0}, {17, 86, 0},
    {30, 86, 1}, {31, 86, 1}, {32, 86, 1}, {35, 86, 1},
};

// The stages with a class of their own.
struct StageClass {
    std::int32_t stage;
    std::unique_ptr<BackgroundBase> (*make)();
};

// Gives the different classes one function signature, so that a plain pointer fits in the table;
// Background must derive from BackgroundBase and be constructible without arguments.
template <typename Background>
std::unique_ptr<BackgroundBase> Make() {
    return std::make_unique<Background>();
}

constexpr StageClass kStageClasses[] = {
    {2, Make<BG02>},  {4, Make<BG04>},  {12, Make<BG12>}, {16, Make<BG16>}, {33, Make<BG33>},
    {34, Make<BG34>}, {36, Make<BG36>}, {37, Make<BG37>}, {38, Make<BG38>},
};

const StageClass* FindStageClass(std::int32_t stage) {
    for (const StageClass& entry : kStageClasses) {
        if (entry.stage == stage) return &entry;
    }
    return nullptr;
}

const PlainStage* FindPlainStage(std::int32_t stage) {
    for (const PlainStage& entry : kPlainStages) {
        if (entry.stage == stage) return &entry;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<BackgroundBase> MakeStageBackground(std::int32_t stage) {
    if (const StageClass* entry = FindStageClass(stage)) return entry->make();
    if (const PlainStage* entry = FindPlainStage(stage)) {
        return std::make_unique<BGCommon>(entry->stage, entry->yOffset, entry->naming);
    }
    return std::make_unique<BGCommon>(0, 0, 0);
}

// Searches the same two tables as the builder, so an id accepted here never reaches its fallback.
bool IsStageId(std::int32_t stage) {
    return FindStageClass(stage) || FindPlainStage(stage);
}
