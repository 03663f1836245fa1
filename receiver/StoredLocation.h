// Where a received file goes: the transmitter's folder, a dated sub-folder
// when the name carries a folder tag, and the file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace receiver {

// The stored path must fit a buffer of 120 bytes with its terminator.
constexpr size_t kStoredPathCapacity = 119;

struct UtcDate {
    int year;
    int month;
    int day;
};

// "20261207_": the prefix of a dated sub-folder.
std::string DatedFolderPrefix(const UtcDate& date);

// A name whose fifth character is "@" carries a folder tag (its first four
// characters) before the file name.
bool HasFolderTag(std::string_view name);

// The tag and the file name, or for a plain name the whole name, are used
// as single path components; false when one of them could name another
// folder ("/", "\", ":", "." or "..") or holds a control byte or nothing.
bool IsSafeName(std::string_view name);

struct StoredLocation {
    std::string directory;  // the one level to create
    std::string path;       // the file to write, or for "Sub.fld" the would-be path
    bool folderOnly;        // "Sub.fld": only the dated folder is made
};

// The location for `name` received into `folder` on `date`; empty when the
// path would exceed kStoredPathCapacity.
std::optional<StoredLocation> PlanStoredLocation(std::string_view folder, std::string_view name,
                                                 const UtcDate& date);

}  // namespace receiver
