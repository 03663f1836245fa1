// The profile folder of the prefix's user (Pelu\ZEL\Profile in the
// application-data folder) as a test fixture: emptied for the test, filled with the
// profiles a case needs, and put back as it was when the owner goes.
#pragma once

#include "ProfileFolderAside.h"

#include <string>
#include <vector>

class ProfileFolder {
public:
    ProfileFolder();
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Path() const { return aside_.Folder(); }
    std::string operator/(const std::string& file) const { return aside_ / file; }

    // Removes everything in the folder.
    bool Empty() const { return aside_.Remove() && aside_.Make(); }

    // Writes <name>.txt with `text`.
    bool WriteProfile(const std::string& name, const std::string& text) const;
    // Writes "sort.ini" with one line per name (".txt" added).
    bool WriteOrder(const std::vector<std::string>& names) const;
    // The names in "sort.ini" without ".txt", in order.
    std::vector<std::string> Order() const;
    // Contents of a file of the folder; "<missing>" when it can't be read.
    std::string Read(const std::string& file) const;
    bool Exists(const std::string& file) const;

private:
    ProfileFolderAside aside_;
    bool ready_ = false;
};
