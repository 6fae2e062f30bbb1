/*
 * Fills the shared match settings in two steps. StartBattle writes the defaults the selection
 * screens begin from, sets the modes, connects the devices and asks for the battle objects. Once
 * the players have chosen, SetupMatchPlayers or SetupStoryMatch derives decks, controls, bindings
 * and the seed from those choices. The second step must come after the choice, because decks are
 * looked up by character and deck slot.
 */
#include "frontend/system/battle_start.h"

#include "engine/core/random.h"
#include "engine/input/input_manager_ex.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"

namespace {

constexpr CharacterId kStartCharacter1 = 0;
constexpr CharacterId kStartCharacter2 = 15;

// Character 6 without card 6 in the deck may fight only on these stages.
constexpr CharacterId kStageRuleCharacter = 6;
constexpr CardId kStageRuleCard = 6;
constexpr int8_t kStageRuleStages[3] = {14, 16, 34};

// One copy of the card anywhere in the deck lifts the rule. An empty deck does not, so the decks
// must be filled before this is asked.
bool NeedsStageRule(const PlayerSettings& player) {
    if (player.character != kStageRuleCharacter) return false;
    for (CardId card : player.deck) {
        if (card == kStageRuleCard) return false;
    }
    return true;
}

// Either player alone can bring the rule in. A stage already on the list is kept: 16 stays 16,
// while stage 0 is replaced by one of the three.
void ApplyStageRule(MatchSettings* match) {
    if (!NeedsStageRule(match->players[0]) && !NeedsStageRule(match->players[1])) return;
    for (int8_t stage : kStageRuleStages) {
        if (match->stage == stage) return;
    }
    const uint32_t pick = RandomInt(3);
    // A pick of 1 gives stage 16. The bound keeps the index inside the table.
    if (pick < 3) match->stage = kStageRuleStages[pick];
}

// The player's profile reads the player's device and the player fights through it.
void BindToProfile(PlayerSettings* player, int index) {
    Profile* profile = GetProfile(index);
    profile->SetDevice(GetPlayerDevice(index));
    player->binding = &profile->binding;
}

// The character and deckSlot must be final by now, since together they select which of the
// profile's decks is fetched.
void TakeDeck(PlayerSettings* player, int profile) {
    GetProfile(profile)->GetDeck(&player->deck, static_cast<int>(player->character),
                                 player->deckSlot);
}

}  // namespace

void StartBattle(int32_t mode, int32_t replay_mode) {
    MatchSettings* match = GetMatchSettings();
    match->stagePickedAtRandom = 1;
    match->musicPickedAtRandom = 1;
    match->players[0].character = kStartCharacter1;
    match->players[1].character = kStartCharacter2;
    match->stage = 0;
    for (int player = 0; player < 2; ++player) {
        match->characterPickedAtRandom[player] = 0;
        match->deckPickedAtRandom[player] = 0;
        match->players[player].deckSlot = 0;
        match->players[player].palette = 0;
    }
    SetReplayMode(replay_mode);
    // Must precede the loader job below, which picks its set of battle objects by the game mode.
    SetGameMode(mode);

    // Both slots are emptied first so that no device of an earlier mode stays bound; then player 1
    // alone gets the menu's device.
    UnbindPlayerInput(0);
    UnbindPlayerInput(1);
    const uint8_t device = GetActiveMenuDevice();
    SetPlayerInput(0, device, GetDeviceInput(device));
    match->difficulty = GetConfigData()->difficulty;

    if (mode == kGameModeNetworkHost || mode == kGameModeNetworkClient ||
        mode == kGameModeSpectator) {
        if (INetworkSession* session = GetNetworkSession()) {
            // The session takes player 1's device input before the lines below put the session's
            // own input in that slot. In the other order it would be handed its own input as the
            // local one.
            session->BindLocalPlayer(GetPlayerInput(0), &GetProfile(0)->binding);
            // A spectator plays neither side, so slot 0 keeps the local device.
            if (mode != kGameModeSpectator) {
                SetPlayerInput(0, GetPlayerDevice(0), session->GetPlayerInput(0));
                SetPlayerInput(1, GetPlayerDevice(1), session->GetPlayerInput(1));
            }
        }
    }
    StartLoaderJob(kLoaderBattleObjects);
}

void SetupMatchPlayers() {
    const int32_t mode = GetGameMode();
    MatchSettings* match = GetMatchSettings();
    PlayerSettings& p1 = match->players[0];
    PlayerSettings& p2 = match->players[1];
    p1.side = 0;
    p2.side = 1;
    p1.control = kControllerCpu;
    p2.control = mode == kGameModePractice ? kControllerDummy : kControllerCpu;
    // Modes without a case here, the spectator's among them, keep the decks and bindings the
    // settings already hold.
    switch (mode) {
        case kGameModeArcade:
        case kGameModeVersusComputer:
            TakeDeck(&p1, 0);
            // In arcade player 2's deck is left as it stands; only versus computer loads the
            // default one here.
            if (mode == kGameModeVersusComputer) {
                Profile::LoadDefaultDeck(&p2.deck, static_cast<int>(p2.character));
            }
            BindToProfile(&p1, 0);
            p2.binding = nullptr;
            break;
        case kGameModeVersusPlayer: {
            TakeDeck(&p1, 0);
            TakeDeck(&p2, 1);
            BindToProfile(&p1, 0);
            // A second player without a device shares the keyboard with a keyboard player 1,
            // each with their own key map.
            uint8_t device2 = GetPlayerDevice(1);
            // Bit 0x80 marks a keyboard, so the test does not depend on one exact device number.
            if ((GetPlayerDevice(0) & 0x80) && device2 == kDeviceUnbound) {
                device2 = kDeviceKeyboard;
            }
            GetProfile(1)->SetDevice(device2);
            p2.binding = &GetProfile(1)->binding;
            break;
        }
        case kGameModeNetworkHost:
        case kGameModeNetworkClient:
            // The host fills only player 1's deck, and the client fills neither.
            if (mode == kGameModeNetworkHost) TakeDeck(&p1, 0);
            GetProfile(0)->SetDevice(GetPlayerDevice(0));
            if (INetworkSession* session = GetNetworkSession()) {
                session->SetCurrentLocalInput(&GetProfile(0)->inputManager);
                p1.binding = session->GetPlayerBinding(0);
                p2.binding = session->GetPlayerBinding(1);
            }
            break;
        case kGameModePractice:
            TakeDeck(&p1, 0);
            // The dummy's deck comes from player 1's profile too, but by the dummy's own character
            // and slot.
            GetProfile(0)->GetDeck(&p2.deck, static_cast<int>(p2.character), p2.deckSlot);
            BindToProfile(&p1, 0);
            p2.binding = nullptr;
            break;
        default:
            break;
    }
    match->seed = RandomU32();
    match->difficulty = GetConfigData()->difficulty;
    // Runs last because it reads both decks and may replace the chosen stage.
    ApplyStageRule(match);
}

// Unlike SetupMatchPlayers, this leaves player 2's deck and the difficulty untouched and applies
// no stage rule. Stage and music are reset to 0.
void SetupStoryMatch() {
    MatchSettings* match = GetMatchSettings();
    PlayerSettings& p1 = match->players[0];
    PlayerSettings& p2 = match->players[1];
    p1.side = 0;
    p1.control = kControllerCpu;
    p1.palette = 0;
    TakeDeck(&p1, 0);
    p2.side = 1;
    p2.control = kControllerStory;
    p2.palette = 0;
    BindToProfile(&p1, 0);
    p2.binding = nullptr;
    match->seed = RandomU32();
    match->stage = 0;
    match->music = 0;
}
