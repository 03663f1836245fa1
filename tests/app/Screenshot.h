// What a window looks like on the display.
#pragma once

#include <windows.h>

#include <string>

// Screenshot of a window as it stands on the display, taken by ImageMagick
// into ZEL_SCREENS_DIR/<name>.png (Wine starts the Unix program; its handle
// cannot be waited on, so the finished file is waited for).
bool Screenshot(HWND window, const std::string& name);

// The colour on screen at a point of the window's client area.
COLORREF ScreenColor(HWND window, int x, int y);
