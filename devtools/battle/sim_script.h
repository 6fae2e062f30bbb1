#pragma once

#include <cstdint>
#include <map>
#include <string>

// The input script of velmora-sim: lines "FRAME SIDE WORD" (decimal frame, side 1 or 2, the
// input word in hex). A side keeps its last word until its next line. Blank lines and lines
// starting with '#' are skipped.
class SimScript {
  public:
    // False with a message naming the file and line when it cannot be read or a line is bad.
    bool Load(const std::string& path, std::string* error);
    // Lines "FRAME WORD" of one player (read as side 1's).
    bool LoadOneSide(const std::string& path, std::string* error);
    // The word a side (0 or 1) holds at `frame`.
    std::uint16_t WordAt(std::int64_t frame, int side) const;

  private:
    bool Read(const std::string& path, std::string* error, bool oneSide);

    // Per side: frame -> word from that frame on.
    std::map<std::int64_t, std::uint16_t> changes_[2];
};
