/*
 * Draws the game frame rate and the network delay with digits cut from one texture sheet. The
 * texture handle doubles as the sign that the font is loaded, so drawing is skipped before
 * LoadNumberFont and after ReleaseNumberFont. The rate comes from a callback that can be installed
 * before or after the font.
 */
#include "frontend/system/fps_display.h"

#include <utility>

#include "engine/render/texture_manager.h"
#include "engine/sprite/number.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"

namespace {

constexpr char kNumberFontPath[] = "data/number/0000.bmp";
// The digit cells: 10 by 14 pixels from (0, 148) of the sheet, 9 to a row.
constexpr int kCellLeft = 0;
constexpr int kCellTop = 148;
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 14;
constexpr int kCellsPerRow = 9;
constexpr float kTextY = 466.0f;
constexpr float kFpsRightEdge = 640.0f;
constexpr float kDelayRightEdge = 10.0f;

TextureHandle numberTexture = 0;
CNumber numberFont;
std::function<int()> gameFpsSource;

}  // namespace

void LoadNumberFont() {
    GetTextureManager()->LoadTexture(&numberTexture, kNumberFontPath, nullptr, nullptr);
    // The cell is passed by its edges, not its size: left 0, top 148, right 10, bottom 162.
    numberFont.Setup(numberTexture, kCellLeft, kCellTop, kCellLeft + kCellWidth,
                     kCellTop + kCellHeight, kCellsPerRow, 0.0f, 0, 0, false);
}

void ReleaseNumberFont() {
    if (numberTexture != 0) GetTextureManager()->ReleaseTexture(numberTexture);
    // Zero switches the display off and makes a second release do nothing.
    numberTexture = 0;
}

void SetGameFpsSource(std::function<int()> source) {
    gameFpsSource = std::move(source);
}

void DrawFpsAndDelay() {
    // Without its font (a data set that lacks it) the display stays off.
    if (GetConfigData()->showFrameRate != 1 || numberTexture == 0) return;
    const int fps = gameFpsSource ? gameFpsSource() : 0;
    numberFont.DrawInt(fps, kFpsRightEdge, kTextY, 0, false);
    if (INetworkSession* session = GetNetworkSession()) {
        numberFont.DrawInt(session->GetDelay(), kDelayRightEdge, kTextY, 0, false);
    }
}
