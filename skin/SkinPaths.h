// Folder texts and the paths built from them.
#pragma once

#include <windows.h>

// The skin folder as set by the caller. A folder too long to hold stays set
// but unusable, so that nothing is ever looked up in a cut-off folder.
struct SkinFolder {
    char text[MAX_PATH] = {};
    bool set = false;
    bool usable = false;

    void Assign(const char* folder);
};

// Writes "folder\name" into `out`; false when either is missing or the
// result would not fit `size` bytes.
bool JoinPath(char* out, size_t size, const char* folder, const char* name);

// The folder that holds `module` (its path cut at the last backslash); false
// when the path cannot be had.
bool ModuleFolder(HMODULE module, char* out, size_t size);

// The leading decimal integer of an INI value, as the skin settings store
// them; 0 when the key is missing or holds no number.
long ReadIniInteger(const char* path, const char* section, const char* key);
