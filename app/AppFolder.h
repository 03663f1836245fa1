// Where the application's files lie: the folder of the running executable
// and the skin folders beside it.
#pragma once

#include <string>

// Folder of the executable, cut at the last backslash (no trailing one).
std::string AppFolder();
std::string BackgroundFolder();  // "<app>\BG"
std::string ButtonFolder();      // "<app>\Button"

extern const char kBackgroundIni[];  // "BgSkin.ini"
extern const char kHandCursorFile[]; // "hand.cur", loaded from the current folder
