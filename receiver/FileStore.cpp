/*
 * Writes a received file to disk: its folder is made first, then the bytes go out in one write,
 * and a file that fails is removed again.
 */
#include "FileStore.h"

#include <windows.h>

#include <cstdio>

namespace receiver {

UtcDate TodayUtc() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return UtcDate{now.wYear, now.wMonth, now.wDay};
}

bool MakeFolder(const std::string& directory) {
    // GetLastError is read only when CreateDirectoryA fails, as || stops at a success.
    return CreateDirectoryA(directory.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool WriteFileBytes(const std::string& path, const char* bytes, size_t count) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes, 1, count, file) == count;
    if (std::fclose(file) != 0) written = false;
    if (!written) DeleteFileA(path.c_str());
    return written;
}

bool StoreReceivedFile(const StoredLocation& location, const char* bytes, size_t count) {
    if (!MakeFolder(location.directory)) return false;
    // A "Sub.fld" location succeeds once its folder exists; no file is written.
    return location.folderOnly || WriteFileBytes(location.path, bytes, count);
}

}  // namespace receiver
