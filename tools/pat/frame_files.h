#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// Makes the folder the frames are written to when it is missing; on failure prints one line
// naming it and returns false.
bool MakeOutputFolder(const std::string& folder);

// "ID_PART_FRAME.png", the name of one rendered frame.
std::string FramePngName(std::int32_t id, int part, std::size_t frame);

// The parts of a sequence in the order their frames are written: from `first` along `next`
// until the ring closes, the chain ends or `limit` parts were taken.
template <class Part>
std::vector<const Part*> RingParts(const Part* first,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    std::vector<const Part*> parts;
    for (const Part* part = first; part && parts.size() < limit; part = part->next) {
        parts.push_back(part);
        if (part->next == first) break;
    }
    return parts;
}

// Claims FOLDER/ID_PART_FRAME.png for every frame of every part (`frames` holds their
// counts) before any is written, as the output gate's dry run (path_argument.h): each must be
// a file the run may write in a folder it makes, none an input of the run, no two the same
// file. 0, or the exit code of the one line printed.
int ClaimFramePngs(const std::string& folder, std::int32_t id,
                   const std::vector<std::size_t>& frames);

// The same for the frames of `parts`.
template <class Part>
int ClaimFramePngs(const std::string& folder, std::int32_t id,
                   const std::vector<const Part*>& parts) {
    std::vector<std::size_t> frames;
    for (const Part* part : parts) frames.push_back(part->frames.size());
    return ClaimFramePngs(folder, id, frames);
}
