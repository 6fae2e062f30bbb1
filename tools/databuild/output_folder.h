#pragma once

#include <string>
#include <vector>

#include "tools/databuild/built_file.h"

// The builder's OUT_DIR. The builder keeps a list of the files it made there (in the file
// ".velmora-databuild"), so a later run replaces its own files and removes the ones it no
// longer makes, and refuses a folder that holds anything it did not make (a link, a pipe)
// rather than deleting someone's files.
class OutputFolder {
  public:
    static constexpr char kManifestName[] = ".velmora-databuild";

    explicit OutputFolder(std::string path) : path_(std::move(path)) {}

    // Checks that the folder is new, empty or the builder's own, and changes nothing in it.
    // False with one line.
    bool Claim(std::string* error);
    // After Claim: the files of the last run that are there (paths from the folder as given),
    // which the build writes again or removes; the list itself is not among them.
    const std::vector<std::string>& FilesOfTheLastRun() const { return present_; }
    // Removes what an interrupted run's writer left of our files, writes every file (at the
    // relative path name) below the folder and drops the files of the last run that are not
    // made again. False with one line naming the file and reason.
    bool Store(const std::vector<BuiltFile>& files, std::string* error);

  private:
    // Removes a file of the folder (a name below it) without following a link on the way:
    // removal never reaches outside the folder. False with one line.
    bool RemoveBelow(const std::string& name, std::string* error) const;
    bool WriteManifest(const std::vector<std::string>& names, std::string* error) const;

    std::string path_;
    std::vector<std::string> previous_;   // what the last run made, from its list
    std::vector<std::string> present_;    // those of them that are there
    std::vector<std::string> leftovers_;  // interrupted writes' temporary files, names below
};
