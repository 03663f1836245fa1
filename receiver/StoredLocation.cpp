/*
 * Plans where a received file is stored from the transmitter's folder, the name and the UTC date;
 * a tagged name gets a sub-folder named by date prefix and tag.
 */
#include "StoredLocation.h"

#include <cstdio>

namespace receiver {

namespace {

constexpr size_t kTagLength = 4;

bool IsSafeComponent(std::string_view part) {
    // Empty, "." and ".." would name no file or another folder.
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

}  // namespace

std::string DatedFolderPrefix(const UtcDate& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d_", date.year, date.month, date.day);
    return text;
}

bool HasFolderTag(std::string_view name) {
    return name.size() > kTagLength && name[kTagLength] == '@';
}

bool IsSafeName(std::string_view name) {
    if (!HasFolderTag(name)) return IsSafeComponent(name);
    return IsSafeComponent(name.substr(0, kTagLength)) &&
           IsSafeComponent(name.substr(kTagLength + 1));
}

std::optional<StoredLocation> PlanStoredLocation(std::string_view folder, std::string_view name,
                                                 const UtcDate& date) {
    StoredLocation location;
    location.directory = std::string(folder);
    std::string_view fileName = name;
    if (HasFolderTag(name)) {
        location.directory += "/" + DatedFolderPrefix(date);
        location.directory += name.substr(0, kTagLength);
        fileName = name.substr(kTagLength + 1);
        location.folderOnly = fileName == "Sub.fld";
    } else {
        location.folderOnly = false;
    }
    location.path = location.directory + "/";
    location.path += fileName;
    // The whole path is checked, so even a folder-only location fails when its would-be path is
    // too long.
    if (location.path.size() > kStoredPathCapacity) return std::nullopt;
    return location;
}

}  // namespace receiver
