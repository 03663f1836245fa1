// ZEL.exe staged in a scratch folder of its own, with or without the skin
// library, the image library and the skin art beside it, and started from
// that folder as a user would start it.
#pragma once

#include "ChildProcess.h"
#include "TempFolder.h"

#include <windows.h>

#include <string>

struct KitParts {
    bool skinLibrary = false;  // PLSkin3.dll
    bool imageLibrary = false; // PLImgRW3.dll
    bool art = false;          // BG\, Button\, hand.cur
};

class ZelKit {
public:
    explicit ZelKit(KitParts parts = KitParts());
    // False when a part could not be copied.
    bool Staged() const { return staged_; }
    const std::string& Folder() const { return folder_.Path(); }
    bool Start(ChildProcess& process) const;

private:
    TempFolder folder_{"zelkit"};
    bool staged_ = true;
};

// The visible main window ("ZEL PC Kit") of process `pid`, or null.
HWND MainWindowOf(DWORD pid);
