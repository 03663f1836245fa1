// The user's profile folder (<application data>\Pelu\ZEL\Profile of the
// prefix) put aside for a test and put back afterwards, so that a test
// starts from an empty store and leaves the prefix as it found it.
#pragma once

#include <string>
#include <vector>

class ProfileFolderAside {
public:
    ProfileFolderAside();
    ~ProfileFolderAside();
    ProfileFolderAside(const ProfileFolderAside&) = delete;
    ProfileFolderAside& operator=(const ProfileFolderAside&) = delete;

    // False when the application-data folder can't be had or the folder
    // could not be moved.
    bool Ready() const { return ready_; }
    // The profile folder, "<folder>\<name>" and its order file.
    const std::string& Folder() const { return folder_; }
    std::string operator/(const std::string& name) const { return folder_ + "\\" + name; }
    std::string OrderFile() const { return *this / "sort.ini"; }
    // The order file's entries, top first, whatever line ends it was
    // written with; "<none>" alone when it can't be read.
    std::vector<std::string> OrderEntries() const;
    // Makes the folder (and the levels above it) as the application would.
    bool Make() const;
    // Removes the folder with everything in it.
    bool Remove() const;

private:
    std::string folder_;
    std::string aside_;
    bool ready_ = false;
    bool movedAside_ = false;
};
