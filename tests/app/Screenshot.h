// Screenshots of a window of ZEL.exe for looking at by eye, kept in the
// build's screenshot folder (ZEL_SCREENS_DIR) as <name>.png.
#pragma once

#include <windows.h>

#include <string>

// The window's rectangle of the display, taken by ImageMagick; false when
// no finished picture came.
bool Screenshot(HWND window, const std::string& name);

// Lets the window's thread handle what is queued and paint, before a
// screenshot: a window found or changed a moment ago may not be drawn yet.
void WaitForPainting(HWND window);

// The colour on the display at a point of the window's client area.
COLORREF ScreenColor(HWND window, int x, int y);
