// Screenshots of a program's window on the test display.
#pragma once

#include <windows.h>

#include <string>

// The window as it is on screen, saved as ZEL_SCREENS_DIR/<name>.png by
// ImageMagick's import; false when it could not be taken.
bool Screenshot(HWND window, const std::string& name);
