#pragma once

class IFade;

// Connects the layers that may not see each other: the battle system the front end
// drives, the window mode it switches, the shared sounds the battle plays, the frame
// rate it shows and the fade its scenes keep. Undone by DisconnectGameServices.
void ConnectGameServices(IFade* fade);
void DisconnectGameServices();
