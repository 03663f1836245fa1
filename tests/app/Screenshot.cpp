/*
 * Lets a window finish painting, captures its rectangle of the display with ImageMagick's import
 * started as a child process, and reads single pixels off the screen. The picture is written to
 * "<name>.png.part.png" and renamed to "<name>.png" only after its size has held steady, so a
 * "<name>.png" that is present is finished.
 */
#include "Screenshot.h"

#include "ChildProcess.h"
#include "WinePaths.h"
#include "ZelWindows.h"

#include <cstdio>

void WaitForPainting(HWND window) {
    DWORD_PTR result = 0;
    // A sent WM_NULL returns only after the window's thread has handled what was queued before it;
    // the pause lets painting happen, and the second round waits for that as well.
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    Sleep(300);
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
}

// Wine starts the Unix program; its handle cannot be waited on, so the
// finished file is waited for.
bool Screenshot(HWND window, const std::string& name) {
    RECT r;
    GetWindowRect(window, &r);
    std::string folder = ZEL_SCREENS_DIR;
    CreateDirectoryA(WinPathOf(folder).c_str(), nullptr);
    std::string png = folder + "/" + name + ".png", part = png + ".part.png";
    // Old files are deleted first, so a picture from an earlier run can't be taken for this one.
    DeleteFileA(WinPathOf(png).c_str());
    DeleteFileA(WinPathOf(part).c_str());
    char command[1024];
    // "-window root" grabs the whole display, the crop keeps the window's rectangle, and "+repage"
    // drops the crop offset from the saved image.
    snprintf(command, sizeof command, "/usr/bin/import -window root -crop %ldx%ld+%ld+%ld +repage %s",
             r.right - r.left, r.bottom - r.top, r.left, r.top, part.c_str());
    ChildProcess import;
    if (!import.Start(command)) return false;
    // Written in place: done once its size has held for a while.
    long long last = -1;
    int steady = 0;
    bool done = WaitUntil([&] {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(WinPathOf(part).c_str(), GetFileExInfoStandard, &data)) return false;
        long long size = data.nFileSizeLow;
        // For example, sizes of 0, 500 and then 500 again give 0, 0 and 1; it takes 15 equal,
        // non-zero polls in a row to finish, and any change resets the count.
        steady = (size > 0 && size == last) ? steady + 1 : 0;
        last = size;
        return steady >= 15;
    }, 30000);
    return done && MoveFileExA(WinPathOf(part).c_str(), WinPathOf(png).c_str(), MOVEFILE_REPLACE_EXISTING);
}

// GetPixel reads the whole screen's device context after the point is converted to screen
// coordinates.
COLORREF ScreenColor(HWND window, int x, int y) {
    POINT pt = {x, y};
    ClientToScreen(window, &pt);
    HDC screen = GetDC(nullptr);
    COLORREF color = GetPixel(screen, pt.x, pt.y);
    ReleaseDC(nullptr, screen);
    return color;
}
