#include "ZelWindows.h"

#include <vector>

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(20);
    }
}

namespace {

struct DialogSearch {
    DWORD pid;
    const char* caption;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid || !IsWindowVisible(hwnd)) return TRUE;
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") != 0 || TextOf(hwnd) != search->caption) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

HWND FindDialogOf(DWORD pid, const char* caption) {
    DialogSearch search = {pid, caption, nullptr};
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string TextOf(HWND hwnd) {
    DWORD_PTR length = 0;
    if (!hwnd || !SendMessageTimeoutA(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return std::string();
    std::vector<char> text(length + 1, '\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &got);
    return std::string(text.data(), got);
}

int ShownPage(HWND main) {
    int shown = 0;
    for (int id = kStep1; id <= kExisting; ++id) {
        HWND page = GetDlgItem(main, id);
        if (!page || !IsWindowVisible(page)) continue;
        if (shown) return -1;
        shown = id;
    }
    return shown;
}

HWND PageItem(HWND main, int page, int id) {
    HWND window = GetDlgItem(main, page);
    return window ? GetDlgItem(window, id) : nullptr;
}
