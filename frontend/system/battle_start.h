#pragma once

#include <cstdint>

// Begins a game mode: resets the match settings for the selection screens, sets the game
// and replay modes, binds player 1 to the device that chose the mode (network modes bind
// the netplay object's inputs) and starts loader job 2.
void StartBattle(int32_t mode, int32_t replay_mode);
// Completes the match settings for arcade, versus, network and practice once the players
// have chosen: sides, controls, decks, input bindings, the seed, the difficulty and the
// stage rule of character 6.
void SetupMatchPlayers();
// The same for story mode and the one story stage of the results menu.
void SetupStoryMatch();
