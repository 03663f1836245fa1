#pragma once
// The few file-system operations the profile code needs beyond the C runtime,
// with a Win32 implementation (A functions, ANSI paths) and a POSIX one.
#include <string>
#include <vector>

// Separator the platform's paths use: '\\' on Windows, '/' elsewhere.
extern const char kPathSeparator;

// The user's application-data folder (on Windows the shell folder CSIDL 26,
// created when missing). False when it can't be obtained.
bool AppDataFolder(std::string& folder);

// Creates one folder level; an existing folder is success.
bool MakeFolder(const std::string& path);

bool PathExists(const std::string& path);

// Names of the files in `folder` that match "*.<extension>", in the order the
// platform lists them ("." and ".." never included). The match is the
// platform's own (case-insensitive on Windows), so callers that need an exact
// extension test it themselves.
std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& extension);

// Copies `from` to `to`; fails without touching anything when `to` exists.
bool CopyNewFile(const std::string& from, const std::string& to);

// Puts `scratch` in the place of `target` (which may or may not exist) and
// removes `scratch`. Either the target is the complete scratch file afterwards
// or it is left as it was.
bool ReplaceWithFile(const std::string& scratch, const std::string& target);

bool RemoveFileAt(const std::string& path);
