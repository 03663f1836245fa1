#include "ZelKit.h"

#include "WinePaths.h"
#include "ZelWindows.h"

namespace {

bool CopyTree(const std::string& from, const std::string& to) {
    if (!CreateDirectoryA(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((from + "\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = CopyTree(from + "\\" + name, to + "\\" + name) && ok;
        else
            ok = CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE) && ok;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return ok;
}

bool CopyInto(const std::string& unixFile, const std::string& folder, const char* name) {
    return CopyFileA(WinPathOf(unixFile).c_str(), (folder + "\\" + name).c_str(), FALSE) != FALSE;
}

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

ZelKit::ZelKit(KitParts parts) {
    const std::string& to = folder_.Path();
    staged_ = CopyInto(ZEL_EXE, to, "ZEL.exe");
#ifdef ZEL_SKIN_LIBRARY
    if (parts.skinLibrary) staged_ = CopyInto(ZEL_SKIN_LIBRARY, to, "PLSkin3.dll") && staged_;
    if (parts.imageLibrary) staged_ = CopyInto(ZEL_IMAGE_LIBRARY, to, "PLImgRW3.dll") && staged_;
    if (parts.art) {
        std::string art = WinPathOf(ZEL_SKIN_ART);
        staged_ = CopyTree(art + "\\BG", to + "\\BG") && CopyTree(art + "\\Button", to + "\\Button") &&
                  CopyFileA((art + "\\hand.cur").c_str(), (to + "\\hand.cur").c_str(), FALSE) && staged_;
    }
#else
    if (parts.skinLibrary || parts.imageLibrary || parts.art) staged_ = false;
#endif
}

bool ZelKit::Start(ChildProcess& process) const {
    return process.Start("\"" + folder_.Path() + "\\ZEL.exe\"", folder_.Path().c_str());
}

HWND MainWindowOf(DWORD pid) {
    MainSearch search = {pid, nullptr};
    EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
