/*
 * Builds the folder strings the skin loader works from: the caller's folder kept in SkinFolder,
 * folder-plus-name joins, the folder of a module, and integers read from INI text. A path result
 * that would not fit its buffer is refused rather than cut short.
 */
#include "SkinPaths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void SkinFolder::Assign(const char* folder) {
    set = true;
    usable = folder && std::strlen(folder) < sizeof text;
    if (usable) {
        std::strcpy(text, folder);
    } else {
        text[0] = '\0';
    }
}

bool JoinPath(char* out, size_t size, const char* folder, const char* name) {
    if (!out || size == 0) return false;
    out[0] = '\0';
    if (!folder || !name) return false;
    const int written = std::snprintf(out, size, "%s\\%s", folder, name);
    // snprintf returns the length it needed, so a value of size or more means truncation. For
    // example, size 10 with "ab" and "cdefghij" needs 11 characters and fails.
    if (written < 0 || static_cast<size_t>(written) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool ModuleFolder(HMODULE module, char* out, size_t size) {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    // A length equal to the buffer size means GetModuleFileNameA truncated the path.
    if (length == 0 || length >= sizeof path) return false;
    char* slash = std::strrchr(path, '\\');
    if (!slash) return false;
    *slash = '\0';
    if (std::strlen(path) >= size) return false;
    std::strcpy(out, path);
    return true;
}

long ReadIniInteger(const char* path, const char* section, const char* key) {
    // Read as text and parsed here: the system's own integer reader treats
    // negative values differently between versions.
    char value[MAX_PATH] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, path);
    // strtol stops at the first non-digit, so "12px" gives 12 and an empty value gives 0.
    // Out-of-range values come back as LONG_MAX or LONG_MIN.
    return std::strtol(value, nullptr, 10);
}
