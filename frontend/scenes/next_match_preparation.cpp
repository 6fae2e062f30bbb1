#include "frontend/scenes/next_match_preparation.h"

#include <algorithm>

#include "battle/session/battle_session.h"
#include "engine/render/renderer.h"
#include "frontend/system/loader_jobs.h"

namespace {

bool PlayersFight(int32_t phase) {
    return phase == kBattlePhaseFight || phase == kBattlePhaseRoundOver;
}

}  // namespace

void NextMatchPreparation::Prepare(CRenderer& renderer) {
    if (IsLoaderBusy()) return;
    const bool first_frame = !started_;
    if (!first_frame) {
        const IBattleSession* session = GetBattleSession();
        if (!session || PlayersFight(session->GetPhase())) return;
    }
    TakeNewSets(first_frame);
    started_ = true;
    if (waiting_.empty()) return;
    renderer.PrepareDrawStates(&waiting_.front(), 1);
    waiting_.pop_front();
}

void NextMatchPreparation::TakeNewSets(bool first_frame) {
    LoadedBattleContents contents = ReadLoadedBattleContents();
    if (!first_frame && contents == contents_) return;
    contents_ = std::move(contents);
    for (const platform::DrawStateSet& set : LoadedBattleDrawStates()) {
        if (std::find(known_.begin(), known_.end(), set) != known_.end()) continue;
        known_.push_back(set);
        if (!first_frame) waiting_.push_back(set);
    }
}
