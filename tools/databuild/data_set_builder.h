#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/databuild/built_file.h"

// Makes every file of the game's data set from the sources below data/: sounds, tunes with
// their loop points, effect patterns and their pictures, the fighters' common pattern, weather
// pictures, layouts, the tables, which are taken as they are, and a picture for every card
// of the card tables, and the selection screens' pictures, layouts and stand figures. The
// same sources always give the same bytes.
class DataSetBuilder {
  public:
    explicit DataSetBuilder(std::string data_dir) : data_dir_(std::move(data_dir)) {}

    // False with a one-line reason naming the source at fault.
    bool Build(std::vector<BuiltFile>* out, std::string* error);

    // Makes Build run only the named steps (comma-separated, in build order whatever the
    // order named), so a test checks one source without drawing the whole set. A step may
    // then make a stand-in for a file that a skipped step makes. False for an unknown name.
    bool SelectSteps(const std::string& names, std::string* error);

    // Which archive a built file goes in: 0, 1 or 2 for "zk482a.dat" to "zk482c.dat".
    static int ArchiveOf(const std::string& name);

  private:
    bool ReadSource(const std::string& relative, std::string* text, std::string* error) const;
    bool BuildToneTable(const std::string& source, const std::string& folder,
                        std::vector<bool>* made, std::vector<BuiltFile>* out,
                        std::string* error) const;
    bool BuildSounds(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildTunes(std::vector<BuiltFile>* out, std::string* error) const;
    bool CheckMusicTableTunes(const std::set<int>& made, std::string* error) const;
    bool BuildPatterns(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildCommonPattern(std::vector<BuiltFile>* out, std::string* error) const;
    std::vector<std::string> SubFolders(const std::string& relative) const;
    std::vector<std::string> FighterSourceParts(const std::string& name) const;
    bool BuildFighters(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildFighterSounds(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildWeatherPictures(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildStages(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildLayouts(std::vector<BuiltFile>* out, std::string* error) const;
    bool CopyTables(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildCardPictures(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildSelectScreens(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildMusicNames(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildSelectLayouts(std::vector<BuiltFile>* out, std::string* error) const;
    bool BuildSceneArt(std::vector<BuiltFile>* out, std::string* error) const;

    struct Step {
        const char* name;
        bool (DataSetBuilder::*build)(std::vector<BuiltFile>* out, std::string* error) const;
    };
    static const Step kSteps[];

    std::string data_dir_;
    std::set<std::string> only_;  // the steps to run; empty for all
};
