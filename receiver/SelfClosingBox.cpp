#include "SelfClosingBox.h"

#include <windows.h>

namespace receiver {

namespace {

BOOL CALLBACK PressOkOfBox(HWND window, LPARAM) {
    char windowClass[8] = {};
    if (GetClassNameA(window, windowClass, sizeof windowClass) &&
        lstrcmpA(windowClass, "#32770") == 0)
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return TRUE;
}

// A thread timer: the box's own message loop on this thread runs it.
void CALLBACK CloseOwnBoxes(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), PressOkOfBox, 0);
}

}  // namespace

void ShowSelfClosingBox(const char* text, const char* caption, unsigned closeAfterMs) {
    UINT_PTR timer = SetTimer(nullptr, 0, closeAfterMs, CloseOwnBoxes);
    // Without its timer the box could wait for good: better not shown at all.
    if (!timer) return;
    MessageBoxA(nullptr, text, caption, MB_OK);
    KillTimer(nullptr, timer);
}

}  // namespace receiver
