#pragma once

// Enters every fighter module's constructor in the character factory (the game at start-up,
// and the tools and tests that build real fighters). Calling it again changes nothing.
void RegisterFighterModules();
