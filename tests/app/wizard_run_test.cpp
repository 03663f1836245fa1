// The whole wizard in ZEL.exe, from "Create a new profile" to Save, as a
// user goes through it: each run ends with the profile file on disk and
// listed first. Screenshots of steps 4 and 5 are kept for looking at.
#include "ChildProcess.h"
#include "ConfirmProfile.h"
#include "ProfileFolderAside.h"
#include "RemoteListView.h"
#include "Screenshot.h"
#include "TempFolder.h"
#include "WizardWalk.h"
#include "ZelKit.h"
#include "ZelWindows.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One path through the wizard: the start button for step 1, the network type, whether step 4 picks
// an FTP server, and the name typed at step 5; name also labels the screenshots.
struct WizardRun {
    const char* name;
    int startButton;
    int networkType;
    bool ftp;
    const char* profileName;
};

class WizardRunTest : public testing::Test {
protected:
    // ZEL.exe runs as a child process; each run must begin and end on the existing-profiles page.
    void SetUp() override {
        ASSERT_TRUE(folder_.Ready());
        ASSERT_TRUE(kit_.Staged());
        ASSERT_TRUE(kit_.Start(process_));
        ASSERT_TRUE(MainWindowShown(process_, &main_));
        ASSERT_TRUE(Shows(kExisting));
    }

    // On timeout, the text of any message box the child process shows is added, since a box is
    // what usually keeps the page from changing.
    testing::AssertionResult Shows(int page) {
        if (WaitUntil([&] { return ShownPage(main_) == page; })) return testing::AssertionSuccess();
        std::string text;
        HWND box = MessageBoxOf(process_.Id(), nullptr);
        if (box) text = " with the box \"" + MessageTextOf(box) + "\" open";
        return testing::AssertionFailure() << "shown page " << ShownPage(main_) << ", expected " << page << text;
    }

    ProfileFolderAside folder_;
    ZelKit kit_{KitParts{true, true, true}};
    ChildProcess process_;
    // Null until MainWindowShown finds the child's main window.
    HWND main_ = nullptr;
};

TEST_F(WizardRunTest, EachRunEndsWithItsProfileListedFirst) {
    const WizardRun runs[] = {
        {"infrastructure-manual", IDC_START_INFRASTRUCTURE, 3, false, "LabManual"},
        {"adhoc", IDC_START_ADHOC, 2, true, "LabAdhoc"},
    };
    // Shared across runs: each saved profile goes to the front, so the second run expects both
    // names, newest first.
    std::vector<std::string> order;
    for (const WizardRun& run : runs) {
        SCOPED_TRACE(run.name);
        // The fill helpers record what they enter into expected, so by step 5 it holds what the
        // wizard should save.
        WizardProfile expected;
        expected.networkType = run.networkType;

        // Posted, not sent, so the test thread isn't held while the child handles the click.
        PostMessageA(GetDlgItem(main_, IDC_CREATE_PROFILE), BM_CLICK, 0, 0);
        ASSERT_TRUE(Shows(kStep1));
        ClickPageButton(main_, kStep1, run.startButton);
        ASSERT_TRUE(Shows(kStep2));
        FillIpConfiguration(main_, run.networkType, expected);
        ClickPageButton(main_, kStep2, IDC_NEXT);
        ASSERT_TRUE(Shows(kStep3));
        KeepSecurityDefaults(expected);
        ClickPageButton(main_, kStep3, IDC_NEXT);
        ASSERT_TRUE(Shows(kStep4));
        ASSERT_TRUE(FillFileServer(main_, run.ftp, expected));
        // Waiting for painting first keeps the screenshot from catching a half-drawn step.
        WaitForPainting(main_);
        EXPECT_TRUE(Screenshot(main_, std::string("step4-") + run.name));
        ClickPageButton(main_, kStep4, IDC_NEXT);
        ASSERT_TRUE(Shows(kStep5));
        FillProfileName(main_, run.profileName);
        WaitForPainting(main_);
        EXPECT_TRUE(Screenshot(main_, std::string("step5-") + run.name));
        ClickPageButton(main_, kStep5, IDC_NEXT);
        ASSERT_TRUE(Shows(kExisting));

        const std::string file = folder_ / (std::string(run.profileName) + ".txt");
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(file, &bytes)) << file;
        // The reference bytes come from the profile writer in a scratch folder, away from the
        // profile folder under test.
        TempFolder scratch("writer");
        std::string written;
        ASSERT_TRUE(WriteProfileFile(scratch / "p.txt", ProfileOf(expected)));
        ASSERT_TRUE(ReadWholeFile(scratch / "p.txt", &written));
        EXPECT_EQ(bytes, written);
        order.insert(order.begin(), std::string(run.profileName) + ".txt");
        EXPECT_EQ(folder_.OrderEntries(), order);
        // Listed first in the existing profiles.
        std::vector<std::string> listed;
        // Polled because the list may fill after the page shows; the RemoteListView is made anew
        // on each try, reading the child's list across the process boundary.
        ASSERT_TRUE(WaitUntil([&] {
            RemoteListView list(process_.Handle(), PageItem(main_, kExisting, IDC_PROFILE_LIST));
            listed = list.Column(0);
            return !listed.empty();
        }));
        EXPECT_EQ(listed.front(), run.profileName);
        // The saved file's path and bytes are printed for looking at.
        std::printf("%s: %s\n", file.c_str(), bytes.c_str());
    }
}

}  // namespace
