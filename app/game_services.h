#pragma once

class IFade;

// Connects the layers that may not see each other: the battle system the front end
// drives, the window mode it switches, the shared sounds the battle plays, the frame
// rate it shows, the fade its scenes keep and the music the scripts ask for. Undone by
// DisconnectGameServices.
void ConnectGameServices(IFade* fade);
void DisconnectGameServices();
