#pragma once

class IBattleHost;

// The front end's side of the battle manager's tick (menus, keys, modes, playback buttons,
// sounds, the frame-rate text), installed by ConnectGameServices.
IBattleHost* GetFrontEndBattleHost();
