/*
 * Moves the user's real ZEL profile folder out of the way for a test and restores it afterwards.
 * The constructor first restores any aside copy left from an earlier run, then renames the live
 * folder to the aside name. The destructor, only when the constructor finished, removes what the
 * test left and renames the aside copy back. Make and Remove act on the live path. ready_ stays
 * false when the application-data folder cannot be found or a rename fails.
 */
#include "ProfileFolderAside.h"

#include "TempFolder.h"

#include <windows.h>
#include <shlobj.h>

namespace {
const int kAppData = 26;  // CSIDL_APPDATA
}  // namespace

ProfileFolderAside::ProfileFolderAside() {
    char appData[MAX_PATH] = {};
    // The final TRUE asks the system to create the application-data folder if it is missing.
    if (!SHGetSpecialFolderPathA(nullptr, appData, kAppData, TRUE)) return;
    folder_ = std::string(appData) + "\\Pelu\\ZEL\\Profile";
    aside_ = folder_ + ".test-aside";
    // An aside copy left by a run that was ended from outside is the
    // user's folder: it goes back first.
    if (GetFileAttributesA(aside_.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // The test's leftover goes first, because MoveFileA cannot rename onto an existing folder.
        RemoveTree(folder_);
        if (!MoveFileA(aside_.c_str(), folder_.c_str())) return;
    }
    if (GetFileAttributesA(folder_.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // movedAside_ is set only when a folder existed. An absent folder still counts as ready,
        // and the destructor then only removes.
        if (!MoveFileA(folder_.c_str(), aside_.c_str())) return;
        movedAside_ = true;
    }
    ready_ = true;
}

ProfileFolderAside::~ProfileFolderAside() {
    if (!ready_) return;
    Remove();
    if (movedAside_) MoveFileA(aside_.c_str(), folder_.c_str());
}

bool ProfileFolderAside::Make() const {
    std::string path;
    size_t start = 0;
    for (;;) {
        size_t slash = folder_.find('\\', start);
        path = folder_.substr(0, slash);
        // Creates each ancestor in turn and skips prefixes of two characters or fewer, such as
        // "C:". Failures on folders that already exist are ignored; only the final directory check
        // decides the result.
        if (path.size() > 2) CreateDirectoryA(path.c_str(), nullptr);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    DWORD attributes = GetFileAttributesA(folder_.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ProfileFolderAside::Remove() const {
    DWORD attributes = GetFileAttributesA(folder_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileA(folder_.c_str()) != FALSE;
    return RemoveTree(folder_);
}

std::vector<std::string> ProfileFolderAside::OrderEntries() const {
    std::string text;
    if (!ReadWholeFile(OrderFile(), &text)) return {"<none>"};
    std::vector<std::string> entries;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) entries.push_back(line);
        start = end + 1;
    }
    return entries;
}
