#pragma once

class IFade;

// Connects the layers that may not see each other: the battle system the front end
// drives, the window mode it switches, the shared sounds the battle plays, the frame
// rate it shows, the fade its scenes keep, the music the scripts ask for, the front end's
// decks, card banners, awards and progress that the battle reaches, and what fighters'
// script events ask of the game; enters the fighter modules in the character factory.
// Undone by DisconnectGameServices (the fighter modules stay entered).
void ConnectGameServices(IFade* fade);
void DisconnectGameServices();
