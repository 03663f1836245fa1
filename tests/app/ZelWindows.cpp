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

const int kMessageTextId = 0xFFFF;  // the static control that holds a box's text

struct DialogSearch {
    DWORD pid;
    const char* caption;  // null: any caption
    bool messageBox;      // only dialogs with a message text
    HWND found;
};

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid || !IsWindowVisible(hwnd)) return TRUE;
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") != 0 || (search->messageBox && !GetDlgItem(hwnd, kMessageTextId))) return TRUE;
    if (search->caption && TextOf(hwnd) != search->caption) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

HWND FindDialogOf(DWORD pid, const char* caption) {
    DialogSearch search = {pid, caption, false, nullptr};
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {

struct MainSearch {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindMain(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<MainSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == search->pid && IsWindowVisible(hwnd) && TextOf(hwnd) == "ZEL PC Kit") {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND MainWindowOf(DWORD pid) {
    MainSearch search = {pid, nullptr};
    EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND MessageBoxOf(DWORD pid, const char* caption) {
    DialogSearch search = {pid, caption, true, nullptr};
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string MessageTextOf(HWND box) { return TextOf(GetDlgItem(box, kMessageTextId)); }

namespace {

// One read of a window's text, shared by the caller and the thread that
// sends the messages; the last of the two to let go deletes it.
struct TextRead {
    HWND hwnd;
    std::string text;
    LONG holders = 2;
};

void LetGo(TextRead* read) {
    if (InterlockedDecrement(&read->holders) == 0) delete read;
}

DWORD WINAPI ReadText(void* param) {
    auto* read = static_cast<TextRead*>(param);
    DWORD_PTR length = 0;
    if (SendMessageTimeoutA(read->hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
        std::vector<char> text(length + 1, '\0');
        DWORD_PTR got = 0;
        SendMessageTimeoutA(read->hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, 5000, &got);
        read->text.assign(text.data(), got < text.size() ? got : 0);
    }
    LetGo(read);
    return 0;
}

}  // namespace

std::string TextOf(HWND hwnd) {
    if (!hwnd) return std::string();
    // Under Wine a message sent to another process has been seen to wait
    // for good, past its time-out, while that process sat idle in its
    // dialog loop. The messages go from a thread of their own: the test
    // waits at most the time-outs, and a read left waiting ends when the
    // program it waits on is ended.
    auto* read = new TextRead{hwnd, std::string(), 2};
    HANDLE thread = CreateThread(nullptr, 0, ReadText, read, 0, nullptr);
    if (!thread) {
        delete read;
        return std::string();
    }
    bool done = WaitForSingleObject(thread, 11000) == WAIT_OBJECT_0;
    CloseHandle(thread);
    std::string text = done ? read->text : std::string();
    LetGo(read);
    return text;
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
