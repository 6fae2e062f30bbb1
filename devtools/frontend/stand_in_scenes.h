#pragma once

// Plain scenes for the ids whose own scenes are not built yet, so that a driver can take
// the real game from start-up through a battle: a logo that waits for the system data, a
// title that starts a versus mode and goes to the character select (confirm: against the
// computer, cancel: against a second player, Esc: quit), a loading screen that loads the
// match, and selections that go back to the title. Only empty entries of the factory table are
// filled.
void InstallStandInScenes();
