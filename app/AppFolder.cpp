/*
 * Finds the running executable's folder and the skin folders beside it, falling back to the
 * current folder "." when the module path can't be read.
 */
#include "AppFolder.h"

#include <windows.h>

const char kBackgroundIni[] = "BgSkin.ini";
const char kHandCursorFile[] = "hand.cur";

std::string AppFolder() {
    char path[MAX_PATH + 1] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut short, so it is not used.
    if (length == 0 || length >= MAX_PATH) return ".";
    std::string folder(path, length);
    size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

std::string BackgroundFolder() { return AppFolder() + "\\BG"; }

std::string ButtonFolder() { return AppFolder() + "\\Button"; }
