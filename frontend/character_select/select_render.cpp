// Drawing of the character select screen and its stage panel.
#include <cmath>
#include <cstdlib>

#include "battle/match_settings.h"
#include "engine/core/cos_table.h"
#include "engine/layout/design_base.h"
#include "engine/render/renderer.h"
#include "frontend/character_select/select_art.h"
#include "frontend/character_select/select_draw_states.h"
#include "frontend/character_select/select_scene.h"
#include "frontend/menus/menu_kit.h"

namespace {

constexpr float kScreenWidth = 640.0f;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kShadow = 0xFF000000;
// Roster cells of fighters that cannot fight yet.
constexpr uint32_t kGreyed = 0xFF505050;
constexpr float kStandPush = 192.0f;
constexpr float kWheelTurn = 2.4f;
constexpr int kWheelRows = 7;
constexpr float kWheelRowHeight = 80.0f;
// The deck icons' angles on the arc: each starts at 145 degrees and turns by this much
// times the eased counter, so cell 0 ends above, 1 below, 2 left and 3 right.
constexpr float kDeckIconTurn[4] = {125.0f, 305.0f, 395.0f, 215.0f};
constexpr int kDeckIconOrder[4] = {1, 3, 0, 2};
constexpr float kProfileNameLeft = 88.0f;
constexpr float kProfileNameTop = 10.0f;

// A missing layout object gives coordinate 0, so the caller still draws, just without the anchor.
float AnchorX(const CDesignBase& layout, int id) {
    const CDesignObjectBase* object = FindObject(layout, id);
    return object ? object->position_x : 0.0f;
}

float AnchorY(const CDesignBase& layout, int id) {
    const CDesignObjectBase* object = FindObject(layout, id);
    return object ? object->position_y : 0.0f;
}

// White with the given alpha, clamped so it cannot spill out of its byte: 300 gives 0xFFFFFFFF and
// -5 gives 0x00FFFFFF.
uint32_t Alpha(int alpha) {
    return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | 0xFFFFFF;
}

}  // namespace

bool CSelect::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    // Done once per scene object, and only after BeginScene has succeeded; a failed frame leaves
    // the flag unset for the next one.
    if (!drawStatesPrepared_) {
        const auto states = SelectDrawStates();
        renderer->PrepareDrawStates(states.data(), states.size());
        drawStatesPrepared_ = true;
    }
    renderer->SetFilter(platform::filter::kLinear);
    DrawMainPicture();
    DrawStagePanel();
    renderer->SetFilter(platform::filter::kPoint);
    for (GuideBar& guide : guides_) guide.Draw();
    renderer->EndScene();
    return true;
}

// The order of the calls is the painting order, later pictures covering earlier ones. The layout
// is drawn in stretches so that the players and the roster strip can go between its objects.
void CSelect::DrawMainPicture() {
    layout_.DrawUntil(kBackdrops[1]);
    // A second copy of each backdrop 640 to the left: the two scroll without a seam.
    for (int id : kBackdrops) {
        if (CDesignObjectBase* backdrop = FindObject(layout_, id))
            backdrop->DrawAt(-kScreenWidth, 0.0f);
    }
    for (int p = 0; p < 2; ++p) DrawPlayer(p);
    layout_.DrawUntil(kStripAnchor);
    DrawRosterStrip();
    for (int p = 0; p < 2; ++p) {
        if (!players_[p].shown) continue;
        const uint32_t character = match_ ? match_->players[p].character : 0;
        // The sprites are indexed by character id, and the random id has a name picture as well.
        // An id beyond the vector draws no name.
        if (character >= nameSprites_.size()) continue;
        // SetPortrait sets the counter to 15, so a new name starts 200 to the right and closes in
        // as it falls: at 9 the ease is 0.36 and the name is 72 away.
        const float slide = 200.0f * SelectEase(players_[p].nameCounter);
        nameSprites_[character].Draw(AnchorX(layout_, kNameAnchors[p]) + slide,
                                     AnchorY(layout_, kNameAnchors[p]));
    }
    layout_.Draw();
    for (int p = 0; p < 2; ++p) {
        const CDesignObjectBase* plate = FindObject(layout_, kPlateObjects[p]);
        CSprite* name = players_[p].nameSprite;
        // The profile name is drawn after the layout so that it lies on its plate, and it adds the
        // plate's horizontal offset to travel with it during the intro.
        if (!players_[p].shown || !plate || !plate->visible || !name || !name->texture) continue;
        name->Draw(plate->position_x + plate->offset_x + kProfileNameLeft,
                   plate->position_y + kProfileNameTop);
    }
}

void CSelect::DrawPlayer(int p) {
    Player& player = players_[p];
    if (!player.shown) return;
    CRenderer* renderer = GetRenderer();
    if (player.portraitTexture) {
        // On a random pick the old portrait stays loaded, so it can slide a full screen width out
        // to the left and return if the pick is cancelled.
        const float slide = 640.0f * SelectEase(player.randomCounter);
        player.portrait.Draw(AnchorX(layout_, kPortraitAnchors[p]) - slide,
                             AnchorY(layout_, kPortraitAnchors[p]));
    }
    if (player.portraitTexture && player.stand) {
        // Moves circle, figure and deck icon together, down for player 1 and up for player 2. They
        // are 192 away while standCounter is 15 and in place at 0; at 9 the distance is about 69.
        const float push = (p == 0 ? kStandPush : -kStandPush) * SelectEase(player.standCounter);
        renderer->SetBlendMode(kBlendAdditive);
        player.circle.Draw(AnchorX(layout_, kCircleAnchors[p]),
                           AnchorY(layout_, kCircleAnchors[p]) + push);
        renderer->SetBlendMode(kBlendAlpha);
        player.stand->x = AnchorX(layout_, kFigureAnchors[p]);
        player.stand->y = AnchorY(layout_, kFigureAnchors[p]) + push;
        player.stand->Draw();
        // Set again after the figure, so the icons do not depend on the blend mode its drawing
        // leaves behind.
        renderer->SetBlendMode(kBlendAlpha);
        DrawDeckIcons(p, push);
    }
    // The wheel rolls with its mover: first its shadow, then itself.
    CSprite& wheel = wheels_[p];
    // The angle is derived from the position instead of being accumulated, so the two cannot drift
    // apart: 50 further right adds 120 to player 1's rotation and takes 120 from player 2's.
    wheel.rotation = kWheelTurn * player.moverOffset * (p == 0 ? 1.0f : -1.0f);
    const float x = AnchorX(layout_, kWheelAnchors[p]) + player.moverOffset;
    const float y = AnchorY(layout_, kWheelAnchors[p]);
    wheel.SetColor(kShadow);
    wheel.Draw(x + 1.0f, y + 1.0f);
    // One sprite serves as shadow and wheel, so the colour has to be set before each of the two
    // draws.
    wheel.SetColor(kWhite);
    wheel.Draw(x, y);
}

// Draws the four decks fanned out round the circle, the single current icon beside the figure, or
// both. For counter values 1 to 14 both conditions hold, so the two views overlap while the fan
// opens or closes.
void CSelect::DrawDeckIcons(int p, float push) {
    const Player& player = players_[p];
    if (player.deckIconCounter > 0) {
        const float k = SelectEase(player.deckIconCounter);
        const float radius = 50.0f + 10.0f * k;
        // The icons are placed by their top left corner, so half of their size of 32 is taken off
        // to centre them on the arc.
        const float cx = AnchorX(layout_, kCircleAnchors[p]) - 16.0f;
        const float cy = AnchorY(layout_, kCircleAnchors[p]) - 16.0f;
        for (int cell : kDeckIconOrder) {
            // With k at 1, cell 3 ends at 145 + 215 = 360 degrees, 60 to the right of the centre.
            const float angle = 145.0f + kDeckIconTurn[cell] * k;
            deckIcons_[cell].Draw(cx + radius * CosDeg(angle), cy + radius * SinDeg(angle));
        }
    }
    if (player.deckIconCounter < 15) {
        const int cell =
            player.randomDeck ? kRandomDeckEntry : players_[p].deckAndPalette.first.index;
        if (cell >= 0 && cell <= kRandomDeckEntry) {
            deckIcons_[cell].Draw(AnchorX(layout_, kDeckIconAnchors[p]),
                                  AnchorY(layout_, kDeckIconAnchors[p]) + push);
        }
    }
}

void CSelect::DrawRosterStrip() {
    const float left = AnchorX(layout_, kStripAnchor) + stripStart_;
    const float top = AnchorY(layout_, kStripAnchor);
    for (size_t i = 0; i < stripCells_.size(); ++i) {
        CSprite& cell = stripCells_[i];
        // The strip has one cell fewer than the roster, whose last entry is the random one, so i
        // is valid in both.
        const bool playable = IsPlayable(static_cast<uint32_t>(lists_.roster[i]));
        cell.SetColor(playable ? kWhite : kGreyed);
        cell.Draw(left + stripCellWidth_ * static_cast<float>(i), top);
    }
}

// Draws seven rows of stage picture, stage name and music name round the selected stage. A level
// below 1 means the panel is still waiting to appear or has faded out.
void CSelect::DrawStagePanel() {
    const int level = panelLevel_;
    if (level < 1) return;
    // Limited before the cast, since a larger value would wrap round in the byte.
    DrawMenuDoors(static_cast<uint8_t>(std::min(level, 255)));
    const float band = AnchorY(panelLayout_, kStagePictureAnchor);
    GetRenderer()->DrawRect(0.0f, band - 6.0f, kScreenWidth, band + 74.0f,
                            static_cast<uint32_t>(level / 2) << 24 | 0xFFFFFF, true);
    panelLayout_.SetColor(Alpha(level));
    const int count = lists_.StageCount();
    if (count > 0) {
        for (int i = 0; i < kWheelRows; ++i) {
            // Row 3 is the selected stage. Adding 3 * count keeps the sum from going negative even
            // with one entry: with 10 stages, cursor 0 and i 0 the sum is 27, which gives row 7.
            const int row = (3 * count + stageCursor_.index + i - 3) % count;
            const float offset = (static_cast<float>(i - 3) + swing_) * kWheelRowHeight;
            // Rows fade with distance from the centre: at level 255 a row 80 away gets alpha 175
            // and one 240 away gets 15. Beyond 255 the value is negative and Alpha clamps it to 0.
            const uint32_t colour =
                Alpha(static_cast<int>(level * (255.0f - std::fabs(offset)) / 255.0f));
            // The centre row names the music actually chosen; the others name their stage's own
            // track, which has the same position in the music list.
            const int track = i == 3 ? musicCursor_.index : row;
            CSprite& picture = stagePictures_[row];
            CSprite& name = stageNames_[row];
            // With fewer than seven stages a sprite appears in several rows, so its colour is set
            // right before each draw.
            picture.SetColor(colour);
            picture.Draw(AnchorX(panelLayout_, kStagePictureAnchor), band + offset);
            name.SetColor(colour);
            name.Draw(AnchorX(panelLayout_, kStageNameAnchor),
                      AnchorY(panelLayout_, kStageNameAnchor) + offset);
            if (track >= 0 && track < lists_.MusicCount()) {
                CSprite& music = musicNames_[track];
                music.SetColor(colour);
                music.Draw(AnchorX(panelLayout_, kMusicNameAnchor),
                           AnchorY(panelLayout_, kMusicNameAnchor) + offset);
            }
        }
    }
    // The frame dims while the rows move and returns as they settle: swing 0.25 at level 200 gives
    // 150. It is applied after the colour of the whole layout, which it replaces for these
    // objects.
    const int frame_alpha =
        static_cast<int>((1.0f - std::fabs(swing_)) * static_cast<float>(level));
    for (int id : kStagePanelFrame) {
        if (CDesignObjectBase* object = FindObject(panelLayout_, id))
            object->SetColor(Alpha(frame_alpha));
    }
    panelLayout_.Draw();
}
