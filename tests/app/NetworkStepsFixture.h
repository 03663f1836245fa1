// ZEL.exe driven through wizard steps 2 and 3 by control ids: a started
// kit, the page shown, clicks, typing and the boxes the steps answer with.
#pragma once

#include "ChildProcess.h"
#include "WlanTestWorld.h"
#include "ZelKit.h"
#include "ZelWindows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

class NetworkStepsTest : public testing::Test {
protected:
    // Stages the kit with the simulated Native Wifi beside ZEL.exe, and
    // starts it; the existing profiles are shown. The world is empty (no
    // wireless adapter) until the test describes one.
    void StartKit(KitParts parts = KitParts());
    void StageKit(KitParts parts = KitParts());
    void StartStagedKit();

    HWND Control(int page, int id) const { return PageItem(main_, page, id); }
    std::string Text(int page, int id) const { return TextOf(Control(page, id)); }
    bool Visible(int page, int id) const { return IsWindowVisible(Control(page, id)) != FALSE; }
    bool Enabled(int page, int id) const { return IsWindowEnabled(Control(page, id)) != FALSE; }
    // Posted, as the system button turns a click into it: a box the click
    // brings does not hold the test.
    void Click(int page, int id) const { PostMessageA(Control(page, id), BM_CLICK, 0, 0); }

    testing::AssertionResult Shows(int page) const;
    // "Create a new profile", then a START of step 1.
    testing::AssertionResult OpenStep2(int startButton) const;
    // Step 2's Next, then step 3 shown.
    testing::AssertionResult NextToStep3() const;
    // Next on `page` answered by a box with the application's title (or
    // `caption`) whose text is `expected`; the page stays.
    testing::AssertionResult NextRefused(int page, const std::string& expected,
                                         const char* caption = "ZEL PC Kit") const;
    // The box with the application's title that `action` brought, read and
    // pressed.
    testing::AssertionResult Refused(const std::string& expected, const char* caption = "ZEL PC Kit") const;
    // Types `text` into the edit; a refusal box, if one comes, is the
    // result's text (empty when the text was taken).
    std::string TypeExpectingBox(int page, int id, const std::string& text) const;

    // Screenshot of the main window once `page` sits in the child area and
    // has had time to paint.
    bool ScreenshotOf(int page, const std::string& name) const;

    WlanWorld world_;
    std::unique_ptr<ZelKit> kit_;
    ChildProcess process_;
    HWND main_ = nullptr;
};
