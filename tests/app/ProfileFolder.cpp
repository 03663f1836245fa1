#include "ProfileFolder.h"

#include "TempFolder.h"

#include <windows.h>
#include <shlobj.h>

#include <sstream>

ProfileFolder::ProfileFolder() {
    char appData[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, appData, CSIDL_APPDATA, TRUE)) return;
    std::string level = appData;
    for (const char* part : {"Pelu", "ZEL"}) {
        level += std::string("\\") + part;
        CreateDirectoryA(level.c_str(), nullptr);
    }
    path_ = level + "\\Profile";
    aside_ = path_ + ".zel-test-aside";
    // A folder left aside by a run ended from outside is the user's: it
    // comes back first.
    if (GetFileAttributesA(aside_.c_str()) != INVALID_FILE_ATTRIBUTES) {
        RemoveTree(path_);
        MoveFileA(aside_.c_str(), path_.c_str());
    }
    if (GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES && !MoveFileA(path_.c_str(), aside_.c_str()))
        return;
    ready_ = CreateDirectoryA(path_.c_str(), nullptr) != FALSE;
}

ProfileFolder::~ProfileFolder() {
    if (path_.empty()) return;
    RemoveTree(path_);
    if (GetFileAttributesA(aside_.c_str()) != INVALID_FILE_ATTRIBUTES) MoveFileA(aside_.c_str(), path_.c_str());
}

bool ProfileFolder::Empty() const {
    return RemoveTree(path_) && CreateDirectoryA(path_.c_str(), nullptr);
}

bool ProfileFolder::WriteProfile(const std::string& name, const std::string& text) const {
    return WriteWholeFile(*this / (name + ".txt"), text);
}

bool ProfileFolder::WriteOrder(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names) text += name + ".txt\r\n";
    return WriteWholeFile(*this / "sort.ini", text);
}

std::vector<std::string> ProfileFolder::Order() const {
    std::istringstream lines(Read("sort.ini"));
    std::vector<std::string> names;
    for (std::string entry; lines >> entry;)
        names.push_back(entry.size() > 4 ? entry.substr(0, entry.size() - 4) : entry);
    return names;
}

std::string ProfileFolder::Read(const std::string& file) const {
    std::string bytes;
    return ReadWholeFile(*this / file, &bytes) ? bytes : "<missing>";
}

bool ProfileFolder::Exists(const std::string& file) const {
    return GetFileAttributesA((*this / file).c_str()) != INVALID_FILE_ATTRIBUTES;
}
