/*
 * Maps a Unix path into Wine's view by prefixing "Z:" and turning each "/" into "\", e.g.
 * "/work/b/x.exe" becomes "Z:\work\b\x.exe". ExeFolder cuts the running program's path at its last
 * "\".
 */
#include "WinePaths.h"

#include <windows.h>

std::string WinPathOf(const std::string& unixPath) {
    if (unixPath.empty() || unixPath[0] != '/') return unixPath;
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string ExeFolder() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path, length);
    size_t slash = folder.find_last_of('\\');
    // "." when the module path has no backslash.
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

bool CopyInto(const std::string& unixFile, const std::string& folder, const char* name) {
    // FALSE lets an existing file of that name be overwritten.
    return CopyFileA(WinPathOf(unixFile).c_str(), (folder + "\\" + name).c_str(), FALSE) != FALSE;
}
