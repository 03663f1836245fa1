// ZEL.exe with and without its skin parts beside it: the background and
// the buttons come from the skin art when the libraries are there, and the
// program works with plain ones when they are not. Also keeps a screenshot
// of the main window in each view.
#include "ChildProcess.h"
#include "Screenshot.h"
#include "WizardWalk.h"
#include "ZelKit.h"
#include "ZelWindows.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool OwnerDrawn(HWND button) {
    return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

// The window region's bounds, or an empty rectangle when it has none.
RECT RegionBox(HWND window) {
    RECT box = {};
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(window, region) != ERROR) GetRgnBox(region, &box);
    DeleteObject(region);
    return box;
}

// Where the background picture is dark (the title band): a plain dialog
// background there is the system's face colour.
const int kProbeX = 300, kProbeY = 20;

class ZelSkinTest : public testing::Test {
protected:
    void Start(KitParts parts) {
        kit_.reset(new ZelKit(parts));
        ASSERT_TRUE(kit_->Staged());
        ASSERT_TRUE(kit_->Start(process_));
        ASSERT_TRUE(MainWindowShown(process_, &main_));
        ASSERT_TRUE(WaitUntil([&] { return ShownPage(main_) == kExisting; }));
    }
    void GoTo(int page, int id) {
        HWND owner = page ? GetDlgItem(main_, page) : main_;
        PostMessageA(GetDlgItem(owner, id), BM_CLICK, 0, 0);
    }

    std::unique_ptr<ZelKit> kit_;
    ChildProcess process_;
    HWND main_ = nullptr;
};

TEST_F(ZelSkinTest, LooksFollowTheSkinPartsThatAreThere) {
    struct Case {
        const char* name;
        KitParts parts;
        bool skinnedBackground;
        bool pictureButtons;
        const char* screenshot;
    } cases[] = {
        {"nothing beside the program", {false, false, false}, false, false, "plain"},
        {"no skin library", {false, true, true}, false, true, "no-skin-library"},
        {"no image library", {true, false, true}, false, false, "no-image-library"},
        {"the whole kit", {true, true, true}, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.parts);
        if (HasFatalFailure()) return;
        for (int id : {IDC_CREATE_PROFILE, IDC_EXISTING_PROFILES}) {
            HWND button = GetDlgItem(main_, id);
            EXPECT_EQ(OwnerDrawn(button), c.pictureButtons) << id;
            // Clipped to its 144 x 46 region whether or not it has pictures.
            RECT box = RegionBox(button);
            EXPECT_EQ(box.right - box.left, 144) << id;
            EXPECT_EQ(box.bottom - box.top, 46) << id;
        }
        COLORREF face = GetSysColor(COLOR_3DFACE);
        bool skinned = c.skinnedBackground;
        EXPECT_TRUE(WaitUntil([&] { return (ScreenColor(main_, kProbeX, kProbeY) != face) == skinned; }));
        if (c.screenshot) {
            EXPECT_TRUE(Screenshot(main_, c.screenshot));
        }

        // Still works: the wizard opens.
        GoTo(0, IDC_CREATE_PROFILE);
        EXPECT_TRUE(WaitUntil([&] { return ShownPage(main_) == kStep1; }));
        EXPECT_EQ(OwnerDrawn(PageItem(main_, kStep1, IDC_START_INFRASTRUCTURE)), c.pictureButtons);
        GoTo(kStep1, IDC_START_INFRASTRUCTURE);
        EXPECT_TRUE(WaitUntil([&] { return ShownPage(main_) == kStep2; }));

        PostMessageA(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(process_.Wait(15000), 0);
    }
}

TEST_F(ZelSkinTest, PassingOverAButtonLeavesNoFocus) {
    Start({true, true, true});
    HWND create = GetDlgItem(main_, IDC_CREATE_PROFILE);
    SetForegroundWindow(main_);
    SendMessageA(create, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    SendMessageA(create, WM_MOUSEMOVE, 0, MAKELPARAM(400, 20));
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info));
    EXPECT_EQ(info.hwndFocus, nullptr);
    EXPECT_EQ(info.hwndCapture, nullptr);
}

TEST_F(ZelSkinTest, ScreenshotOfEachView) {
    Start({true, true, true});
    struct View {
        const char* name;
        int page;       // the page to click on, 0 for the main window
        int button;
        int shows;
    } tour[] = {
        {"existing", 0, 0, kExisting},
        {"step1", 0, IDC_CREATE_PROFILE, kStep1},
        {"step2", kStep1, IDC_START_INFRASTRUCTURE, kStep2},
        {"step3", kStep2, IDC_NEXT, kStep3},
        {"step4", kStep3, IDC_NEXT, kStep4},
        {"step5", kStep4, IDC_NEXT, kStep5},
    };
    // Step 4 completes only with a server; the profile is never saved.
    WizardProfile filled;
    for (const auto& v : tour) {
        SCOPED_TRACE(v.name);
        if (v.page == kStep4) {
            ASSERT_TRUE(FillFileServer(main_, false, filled));
        }
        if (v.button) GoTo(v.page, v.button);
        ASSERT_TRUE(WaitUntil([&] { return ShownPage(main_) == v.shows; }));
        Sleep(700);  // let the new background and the page paint
        EXPECT_TRUE(Screenshot(main_, v.name));
    }
}

}  // namespace
