/*
 * Stages ZEL.exe, and optionally its skin and image libraries and art, into a test folder, then
 * starts it there. It also reads and answers its message boxes, and undoes what an interrupted run
 * left behind: wlanapi.dll moved aside and ZEL.exe processes still running. `staged_` ends true
 * only if every requested copy succeeded.
 */
#include "ZelKit.h"

#include "WinePaths.h"
#include "ZelWindows.h"

ZelKit::ZelKit(KitParts parts) {
    const std::string& to = folder_.Path();
    staged_ = CopyInto(ZEL_EXE, to, "ZEL.exe");
#ifdef ZEL_SKIN_LIBRARY
    // Writing the copy before `&& staged_` makes it run even after an earlier failure, while a
    // false `staged_` stays false.
    if (parts.skinLibrary) staged_ = CopyInto(ZEL_SKIN_LIBRARY, to, "PLSkin3.dll") && staged_;
    if (parts.imageLibrary) staged_ = CopyInto(ZEL_IMAGE_LIBRARY, to, "PLImgRW3.dll") && staged_;
    if (parts.art) {
        std::string art = WinPathOf(ZEL_SKIN_ART);
        staged_ = CopyTree(art + "\\BG", to + "\\BG") && CopyTree(art + "\\Button", to + "\\Button") &&
                  CopyFileA((art + "\\hand.cur").c_str(), (to + "\\hand.cur").c_str(), FALSE) && staged_;
    }
#else
    // A build without ZEL_SKIN_LIBRARY has nothing to copy for these parts, so asking for any of
    // them marks staging failed.
    if (parts.skinLibrary || parts.imageLibrary || parts.art) staged_ = false;
#endif
}

bool ZelKit::Start(ChildProcess& process) const {
    // The program path is quoted, and the working folder is the kit folder.
    return process.Start("\"" + folder_.Path() + "\\ZEL.exe\"", folder_.Path().c_str());
}

namespace {

// Text of the box, then the box pressed (posted: its thread is inside
// MessageBox).
std::string Answer(HWND box, int button) {
    // The text is read first, because the box goes away once the posted click is handled.
    std::string text = MessageTextOf(box);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    return text;
}

}  // namespace

testing::AssertionResult MainWindowShown(const ChildProcess& process, HWND* main, DWORD timeoutMs) {
    HWND box = nullptr;
    *main = nullptr;
    bool settled = WaitUntil([&] {
        *main = MainWindowOf(process.Id());
        // A message box is looked for only while there is no main window. The wait ends early once
        // the process has ended.
        box = *main ? nullptr : MessageBoxOf(process.Id(), nullptr);
        return *main || box || !process.Running();
    }, timeoutMs);
    if (*main) return testing::AssertionSuccess();
    if (box) {
        std::string caption = TextOf(box);
        return testing::AssertionFailure() << "ZEL.exe showed \"" << caption << "\": \"" << Answer(box, IDOK)
                                           << "\" instead of its main window";
    }
    // `settled` without a window means the process ended; otherwise the time ran out.
    if (settled) return testing::AssertionFailure() << "ZEL.exe ended without a main window";
    return testing::AssertionFailure() << "ZEL.exe showed no window within " << timeoutMs << " ms";
}

testing::AssertionResult BoxAnswered(const ChildProcess& process, const char* caption, int button,
                                     std::string* text, DWORD timeoutMs) {
    HWND box = nullptr;
    // If the process ended without showing the box, the wait still returns true, but `box` is
    // null, which is caught here.
    if (!WaitUntil([&] { return (box = MessageBoxOf(process.Id(), caption)) != nullptr || !process.Running(); },
                   timeoutMs) ||
        !box) {
        return testing::AssertionFailure() << "no \"" << caption << "\" box from ZEL.exe within " << timeoutMs
                                           << " ms" << (process.Running() ? "" : " (it has ended)");
    }
    *text = Answer(box, button);
    // The answered box lingers while it is taken down; a following search
    // for the same caption must not find it again.
    WaitUntil([&] { return !IsWindow(box); }, timeoutMs);
    return testing::AssertionSuccess();
}

std::string NativeWifiPath() {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    return std::string(system) + "\\wlanapi.dll";
}

// The aside copy sits beside the system DLL, so moving it back stays within one folder.
std::string NativeWifiAsidePath() { return NativeWifiPath() + ".zel-test-aside"; }

// The result is empty when nothing was left behind; otherwise it holds one "; "-ended note for
// each item found.
std::string PutBackWhatARunLeft() {
    std::string found;
    std::string aside = NativeWifiAsidePath();
    if (GetFileAttributesA(aside.c_str()) != INVALID_FILE_ATTRIBUTES) {
        bool back = MoveFileExA(aside.c_str(), NativeWifiPath().c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
        found += back ? "wlanapi.dll put back; " : "wlanapi.dll could not be put back; ";
    }
    if (int ended = KillProcessesNamed("ZEL.exe")) found += std::to_string(ended) + " ZEL.exe ended; ";
    return found;
}
