/*
 * Steps a small state machine once per Update call: the backdrop fades in, three rows slide in and
 * get their rank letters, the screen waits, and Advance starts the slide-out that ends in
 * ResetValues. counter is the frame number within the current phase, and the offsets, scales and
 * alphas are computed from it. Update and StampRank store these values and Draw only reads them.
 * Nothing moves or shows until Start sets active, and the end of the slide-out clears it again.
 */
#include "script/scenario/story_result_screen.h"

#include <algorithm>

#include "battle/frontend_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "script/scenario/scenario_services.h"

namespace {

constexpr char kResultLayout[] = "data/infoeffect/result/result.dat";
constexpr char kRankFont[] = "data/infoeffect/result/rankFont.bmp";
constexpr std::int32_t kBackdropId = 6;
constexpr std::int32_t kRowIds[] = {3, 4, 5};
constexpr std::int32_t kAnchorIds[] = {10, 20, 30};
constexpr int kRankCell = 64;
constexpr float kScreenWidthF = 640.0f;
constexpr std::int32_t kFadeInFrames = 30;
constexpr std::int32_t kRowDelay = 15;
constexpr std::int32_t kRowSlideFrames = 30;
// The last row starts at frame 15 + 15 * 2 = 45 and slides for 30 frames, so the phase ends at 75.
// Changing the row count, delay or slide length means changing this too.
constexpr std::int32_t kSlideInEnd = 75;
constexpr std::int32_t kFadeOutFrames = 60;
constexpr std::int32_t kStampFrames = 15;

enum ResultPhase : std::uint8_t { kFadeIn = 0, kSlideIn = 1, kWaiting = 2, kSlideOut = 3 };

}  // namespace

StoryResultScreen::StoryResultScreen() {
    if (layout_.Load(kResultLayout)) {
        layout_.GetObject(&backdrop_, kBackdropId);
        for (int i = 0; i < kRows; ++i) {
            layout_.GetObject(&rows_[i], kRowIds[i]);
            layout_.GetObject(&anchors_[i], kAnchorIds[i]);
        }
    }
    // These pointers are still null when the layout failed to load, so the later uses test them as
    // well.
    for (CDesignObjectBase* object : {backdrop_, rows_[0], rows_[1], rows_[2]}) {
        if (object) object->visible = 1;
    }
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&rankFont_, kRankFont, &width, &height);
    rankTile_.Setup(rankFont_, 0, 0, kRankCell, kRankCell, kRankCell / 2, kRankCell / 2);
    Reset();
}

StoryResultScreen::~StoryResultScreen() {
    if (rankFont_ != 0) GetTextureManager()->ReleaseTexture(rankFont_);
    layout_.Clear();
}

void StoryResultScreen::Reset() {
    for (CDesignObjectBase* row : rows_) {
        if (!row) continue;
        row->offset_x = kScreenWidthF;
        row->offset_y = 0.0f;
    }
    // Colour 0 has zero alpha, which hides the letters until StampRank colours them. The scales
    // may keep old values because StampRank writes both together.
    rankColours.fill(0);
    phase = kFadeIn;
    counter = 0;
    dimAlpha = 0;
    active = 0;
}

void StoryResultScreen::ResetValues() {
    Reset();
    tallies.fill(kFullTally);
}

void StoryResultScreen::AddScores(std::int32_t first, std::int32_t second, std::int32_t third) {
    const std::int32_t deltas[kRows] = {first, second, third};
    // Only the lower end is bounded here. A tally can pass 3, and Draw then clamps it to the last
    // cell.
    for (int i = 0; i < kRows; ++i) tallies[i] = std::max(0, SaturatingAdd(tallies[i], deltas[i]));
}

bool StoryResultScreen::Update() {
    if (!active) return false;
    const std::int32_t c = counter;
    const std::uint8_t startPhase = phase;
    switch (phase) {
        case kFadeIn:
            // Frame 0 gives 0, frame 15 gives 127 and frame 30 gives 255.
            if (c <= kFadeInFrames) dimAlpha = static_cast<std::uint8_t>(c * 255 / kFadeInFrames);
            if (c == kFadeInFrames) phase = kSlideIn;
            break;
        case kSlideIn:
            for (int i = 0; i < kRows; ++i) {
                // Rows start at frames 15, 30 and 45, so their slides overlap.
                const std::int32_t start = kRowDelay + kRowDelay * i;
                if (c >= start && c <= start + kRowSlideFrames && rows_[i]) {
                    // Three degrees a frame reach 90 at the end of the slide, so the row slows as
                    // it arrives: offset 640 at first, 320 after 10 frames and 0 after 30.
                    rows_[i]->offset_x = (1.0f - SinDegInt(3 * (c - start))) * kScreenWidthF;
                    rows_[i]->offset_y = 0.0f;
                }
                // Called on every frame of the phase, even before the row starts; StampRank
                // ignores negative frames and holds its final state after 15.
                StampRank(i, c - start);
            }
            if (c == kSlideInEnd) phase = kWaiting;
            break;
        case kWaiting:
            break;
        case kSlideOut:
            if (c <= kFadeOutFrames) {
                dimAlpha = static_cast<std::uint8_t>((kFadeOutFrames - c) * 255 / kFadeOutFrames);
            }
            for (int i = 0; i < kRows; ++i) {
                // Row i begins to leave after frame 10 + 10 * i. Here the row speeds up as it
                // goes: 20 frames in, t is 60 and the offset is -320.
                const std::int32_t t = 3 * (c - 10 - 10 * i);
                if (t >= 1 && t <= 89 && rows_[i]) {
                    rows_[i]->offset_x = (1.0f - CosDegInt(t)) * -kScreenWidthF;
                }
            }
            if (c == kFadeOutFrames) {
                // This clears active, yet the closing frame still answers true; the next call
                // answers false.
                ResetValues();
                return true;
            }
            break;
        default:
            break;
    }
    // A phase entered in this call starts at frame 0 on the next one.
    counter = phase == startPhase ? counter + 1 : 0;
    return true;
}

void StoryResultScreen::Advance() {
    if (!active || phase != kWaiting) return;
    phase = kSlideOut;
    // Update did not make this change of phase, so the counter is cleared here. Left running from
    // a long wait, it could already be past frame 60, and the slide-out would never meet its end
    // test.
    counter = 0;
    // A tally of 3 always awards a card, 2 two times in three, 1 once in three, 0 never.
    for (int i = 0; i < kRows; ++i) {
        // The cards are drawn now because the end of the slide-out puts the tallies back to 3. The
        // phase has already left kWaiting, so a second call awards nothing.
        if (static_cast<std::int32_t>(RandomInt(3)) < tallies[i]) {
            GetFrontEndServices().AwardRandomCard();
        }
    }
}

void StoryResultScreen::StampRank(int row, std::int32_t frame) {
    if (frame < 0) return;
    const std::int32_t a = std::min(frame, kStampFrames);
    if (tallies[row] != 0) {
        rankColours[row] = 0xFFFFFFFFu;
        // A nonzero tally lands as an opaque letter shrinking from scale 3 to 1 over 15 frames.
        rankScales[row] = static_cast<float>(kStampFrames - a) / 7.5f + 1.0f;
    } else {
        rankScales[row] = 1.0f;
        // A zero tally keeps its size and fades in instead: frame 5 gives alpha 85.
        rankColours[row] = static_cast<std::uint32_t>(a * 255 / kStampFrames) << 24 | 0xFFFFFFu;
    }
}

void StoryResultScreen::Draw() {
    if (!active) return;
    if (dimAlpha != 0) {
        // The dimming stops at three quarters of the fade, 191 when dimAlpha is 255, so the scene
        // behind stays visible.
        const std::uint32_t alpha = static_cast<std::uint32_t>(dimAlpha) * 3 / 4;
        GetRenderer()->DrawRect(0.0f, 0.0f, kScreenWidthF, 480.0f, alpha << 24, true);
        GetScenarioServices().DrawMenuGears(dimAlpha);
    }
    if (backdrop_) backdrop_->SetColor(static_cast<std::uint32_t>(dimAlpha) << 24 | 0xFFFFFFu);
    layout_.Draw();
    for (int i = 0; i < kRows; ++i) {
        // Each letter adds its row's x offset to its anchor, so it travels with the row.
        if (!rows_[i] || !anchors_[i]) continue;
        rankTile_.SetColor(rankColours[i]);
        rankTile_.scale_x = rankTile_.scale_y = rankScales[i];
        // The rank font holds one cell per tally value 0 to 3 in its first row.
        rankTile_.DrawCell(rows_[i]->offset_x + anchors_[i]->position_x, anchors_[i]->position_y,
                           std::clamp(tallies[i], 0, kFullTally), 0);
    }
}
