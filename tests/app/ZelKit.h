// ZEL.exe staged in a scratch folder of its own, with or without the skin
// library, the image library and the skin art beside it, and started from
// that folder as a user would start it.
#pragma once

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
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


// Waits, at most `timeoutMs`, for the main window of `process`. A message
// box the program shows instead is pressed and its text is the failure, as
// is the program ending or still showing nothing.
testing::AssertionResult MainWindowShown(const ChildProcess& process, HWND* main, DWORD timeoutMs = 15000);

// The message box ("#32770" with caption `caption`) of `process`, read and
// pressed with `button`; its text, or a failure when none came within
// `timeoutMs`.
testing::AssertionResult BoxAnswered(const ChildProcess& process, const char* caption, int button,
                                     std::string* text, DWORD timeoutMs = 15000);

// The system's wlanapi.dll, and the name a test gives it while it is taken
// away.
std::string NativeWifiPath();
std::string NativeWifiAsidePath();

// Puts back what a run of these tests that was ended from outside left in
// the prefix: the system's wlanapi.dll taken away, ZEL.exe still running
// (and its message boxes). Returns what it found, for the log.
std::string PutBackWhatARunLeft();
