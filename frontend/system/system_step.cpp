/*
 * Updates and draws what the game system lays over the scenes, and queues the replay of a recorded
 * match. Input is updated first in each tick, ahead of the overlay and the menu stack.
 */
#include "frontend/system/system_step.h"

#include <string>

#include "frontend/menus/menu_stack.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/deferred_services.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "frontend/system/screen_overlay.h"
#include "frontend/system/system_input.h"

void UpdateSystem() {
    UpdateSystemInput();
    GetScreenOverlay()->Update();
    UpdateMenuStack();
}

bool RenderOverlay() {
    const bool overlay_drawn = DrawScreenOverlay();
    // DrawMenuStack stands on the left of && so that a failed overlay cannot keep the menus from
    // being drawn.
    return DrawMenuStack() && overlay_drawn;
}

SaveTicket SaveReplayIfRecording() {
    if (GetReplayMode() != kReplayRecording) return {};
    std::string names[2];
    for (int player = 0; player < 2; ++player) {
        INetworkSession* session = GetNetworkSession();
        names[player] = session ? session->GetPlayerName(player) : GetProfile(player)->displayName;
    }
    return WriteReplayOfMatch(names[0], names[1]);
}
