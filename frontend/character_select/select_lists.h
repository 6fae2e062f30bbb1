#pragma once

#include <vector>

class ScoreData;

// The roster, stage, music and extra-track lists of the character select screen, built
// once per screen from the fixed tables of the full or the limited data set.
struct SelectLists {
    // Character ids in roster order; the last entry is always the random one (20).
    std::vector<int> roster;
    // Stage ids; position 0 is the random entry (99).
    std::vector<int> stages;
    // The own track of each entry of stages (same positions), then the extra tracks.
    std::vector<int> music;
    // Per entry of stages its extra track, or -1.
    std::vector<int> extras;

    // Roster entries the cursors cover: all but the random entry.
    int RosterCount() const { return static_cast<int>(roster.size()) - 1; }
    int StageCount() const { return static_cast<int>(stages.size()); }
    int MusicCount() const { return static_cast<int>(music.size()); }
};

constexpr int kRandomStage = 99;

// limited picks the tables of the limited data set. Outside a network match the progress
// filters the lists: the characters available in versus and the stages available; the
// extra track of the one stage row that needs it only once any story is cleared. In a
// network match every row counts, so both peers build the same lists.
SelectLists BuildSelectLists(bool limited, bool network, const ScoreData& score);
