// Paths of build outputs as a Windows program under Wine sees them.
#pragma once

#include <string>

// A Unix path (as CMake knows the build tree) in Wine's view: drive Z: is
// the Unix root. A path that already looks like a Windows path is kept.
std::string WinPathOf(const std::string& unixPath);

// The folder that holds the running test program, without a trailing "\".
std::string ExeFolder();

// Copies a build output (a Unix path) into `folder` as `name`.
bool CopyInto(const std::string& unixFile, const std::string& folder, const char* name);
