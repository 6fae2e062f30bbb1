#pragma once

#include <string>

#include "battle/pattern/character_pattern_reader.h"
#include "battle/pattern/character_sequence.h"

// A fighter pattern loader (InstallFighterPatternLoader) for a test process: each file is
// read once, on the first fighter that asks, and every later fighter of that folder and
// palette maps the same parts and texture handles. The tests build two fighters for every
// test and every case of a table, and reading the pattern was most of their time. Fighters
// only read their parts, as every fighter reads the common pattern's, so the tests stay
// independent. The palette is not loaded again: the tests' textures are stand-ins.
bool LoadSharedFighterPattern(const std::string& folder, int palette, CharacterSequenceMap& map,
                              CharacterSequenceStore& store, CharacterTextureList& textures);

// While alive, the fighters made read their own pattern, as outside the tests: for a test
// that changes its fighter's frames, which would otherwise change them for every later test.
class OwnFighterPatterns {
  public:
    OwnFighterPatterns();
    ~OwnFighterPatterns();
    OwnFighterPatterns(const OwnFighterPatterns&) = delete;
    OwnFighterPatterns& operator=(const OwnFighterPatterns&) = delete;

  private:
    FighterPatternLoader shared_;
};
