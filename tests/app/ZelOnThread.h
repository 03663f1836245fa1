// The application's main window run on a thread of the test's own process,
// from the application's own templates, so that a test can set the
// wizard's fields exactly and read them back, and drive the pages by
// control ids as a user's clicks and keys would.
#pragma once

#include "ZELDlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

class ZelOnThread {
public:
    // Starts the thread and waits until the main window shows the
    // existing profiles.
    ZelOnThread();
    // Destroys the window on its thread and ends the thread.
    ~ZelOnThread();
    ZelOnThread(const ZelOnThread&) = delete;
    ZelOnThread& operator=(const ZelOnThread&) = delete;

    bool Started() const { return main_ != nullptr; }
    HWND Main() const { return main_; }

    // Runs `work` on the window's thread and waits for it; it runs also
    // while that thread sits in a message box.
    void Run(const std::function<void()>& work);
    // Runs `work` on the window's thread without waiting for it: for what
    // may open a message box.
    void Post(std::function<void()> work);

    // The wizard's fields and the creating flag, read on the window's thread.
    WizardProfile Fields();
    bool Creating();
    // Sets the wizard's fields and the creating flag, then leaves the
    // existing profiles for `page` (100 to 104) as the navigation does.
    testing::AssertionResult ShowStep(int page, const WizardProfile& fields, bool creating = true);

    // Puts `text` into the control `id` of the shown page; its change
    // handlers run on the window's thread.
    void Type(int page, int id, const std::string& text);
    void Click(int page, int id);

    // The message box with `caption` (null: any) shown by this process,
    // read and pressed with `button`; its text, or a failure when none came.
    testing::AssertionResult BoxAnswered(const char* caption, int button, std::string* text,
                                         DWORD timeoutMs = 10000);
    // Waits until the window's thread has handled everything posted so far
    // (a click, a text); false when it did not within `timeoutMs`.
    bool Settle(DWORD timeoutMs = 10000);
    // True when, settled, no message box of this process is open.
    bool NoBox();

private:
    static DWORD WINAPI ThreadMain(void* self);
    void Loop();

    HANDLE thread_ = nullptr;
    HANDLE ready_ = nullptr;
    HWND runner_ = nullptr;  // message-only window that runs the work
    HWND main_ = nullptr;
    CZELDlg* dialog_ = nullptr;
};
