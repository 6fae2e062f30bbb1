/*
 * Spreads the preparation of newly loaded battle content over frames. Each eligible call compares
 * what the battle holds with the last reading, queues what is new, then does one piece of work: a
 * waiting draw state first, pictures only when none waits.
 */
#include "frontend/scenes/next_match_preparation.h"

#include <algorithm>

#include "battle/character/character.h"
#include "battle/session/battle_session.h"
#include "engine/render/renderer.h"
#include "frontend/system/loader_jobs.h"

namespace {

bool PlayersFight(int32_t phase) {
    return phase == kBattlePhaseFight || phase == kBattlePhaseRoundOver;
}

// What the fighter draws from its first frames: its sheets, backdrops, keyed picture and
// the face on the HUD.
void QueuePictures(const Character& fighter, PictureUploadQueue* pictures) {
    if (fighter.textureList) {
        for (TextureHandle texture : *fighter.textureList) pictures->Add(texture);
    }
    for (TextureHandle texture : fighter.spellBackgrounds) pictures->Add(texture);
    pictures->Add(fighter.KeyedPicture());
    pictures->Add(fighter.faceTexture);
}

}  // namespace

void NextMatchPreparation::Prepare(CRenderer& renderer) {
    if (IsLoaderBusy()) return;
    // The first call skips the phase check, because it only records what is already there as
    // known.
    const bool first_frame = !started_;
    if (!first_frame) {
        const IBattleSession* session = GetBattleSession();
        if (!session || PlayersFight(session->GetPhase())) return;
    }
    TakeNewSets(first_frame);
    started_ = true;
    if (!waiting_.empty()) {
        renderer.PrepareDrawStates(&waiting_.front(), 1);
        waiting_.pop_front();
        return;
    }
    next_opponent_pictures_.UploadSome();
}

void NextMatchPreparation::TakeNewSets(bool first_frame) {
    LoadedBattleContents contents = ReadLoadedBattleContents();
    // A new opponent changes the contents too, so this early return cannot miss one; it saves
    // rebuilding the sets in unchanged frames.
    if (!first_frame && contents == contents_) return;
    contents_ = std::move(contents);
    for (const platform::DrawStateSet& set : LoadedBattleDrawStates()) {
        // Sets still waiting are in this list as well, so a second change of contents before they
        // are prepared does not queue them twice.
        if (std::find(known_.begin(), known_.end(), set) != known_.end()) continue;
        known_.push_back(set);
        if (!first_frame) waiting_.push_back(set);
    }
    const Character* next = contents_.fighters[kNextOpponentSlot];
    if (first_frame || !next || next == next_opponent_) return;
    next_opponent_ = next;
    // Drops what was still queued for the previous opponent before the new one's pictures go in.
    next_opponent_pictures_ = {};
    QueuePictures(*next, &next_opponent_pictures_);
}
