#pragma once

// velmora-pat's commands for fighter pattern files:
//   velmora-pat fdump FILE           one line per action id (aliases included)
//   velmora-pat frender FILE ID DIR  the frames of one action with their boxes as PNG files
// Returns the exit code, or -1 when the command is not one of these.
int RunFighterCommand(int argc, char** argv);
