// ZEL.exe as a user meets it: started from its own folder, driven by the
// messages a user's clicks produce, its state read back from its windows.
#include "ChildProcess.h"
#include "ProfileFolderAside.h"
#include "RemoteControls.h"
#include "TempFolder.h"
#include "WizardWalk.h"
#include "ZelKit.h"
#include "ZelWindows.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const char kLeaveQuestion[] = "Do you want to leave without creating profile completely?";

bool Visible(HWND main, int id) { return IsWindowVisible(GetDlgItem(main, id)) != FALSE; }
bool Enabled(HWND main, int id) { return IsWindowEnabled(GetDlgItem(main, id)) != FALSE; }

// Each case runs with the program alone and with the whole skinned kit.
class ZelAppTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit_.Staged());
        ASSERT_TRUE(kit_.Start(process_));
        ASSERT_TRUE(MainWindowShown(process_, &main_));
        ASSERT_TRUE(WaitUntil([&] { return ShownPage(main_) == kExisting; }));
    }

    // A click as the system button turns it into: posted, so that a
    // question the click asks does not hold the test.
    void Click(HWND window, int id) { PostMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0); }
    void ClickOnPage(int page, int id) { PostMessageA(PageItem(main_, page, id), BM_CLICK, 0, 0); }

    testing::AssertionResult Shows(int page) {
        if (WaitUntil([&] { return ShownPage(main_) == page; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shown page " << ShownPage(main_) << ", expected " << page;
    }

    // "Create a new profile", then a START of step 1: step 2 shows.
    testing::AssertionResult OpenStep2(int startButton) {
        Click(main_, IDC_CREATE_PROFILE);
        testing::AssertionResult step1 = Shows(kStep1);
        if (!step1) return step1;
        ClickOnPage(kStep1, startButton);
        return Shows(kStep2);
    }

    ZelKit kit_{GetParam() ? KitParts{true, true, true} : KitParts{}};
    ChildProcess process_;
    HWND main_ = nullptr;
};

TEST_P(ZelAppTest, StartsInTheExistingProfilesView) {
    RECT window;
    GetWindowRect(main_, &window);
    EXPECT_EQ(window.right - window.left, 640);
    EXPECT_EQ(window.bottom - window.top, 480);
    EXPECT_EQ(TextOf(GetDlgItem(main_, IDC_VERSION_LABEL)), "ver 1.0.2.3");
    EXPECT_EQ(TextOf(GetDlgItem(main_, IDC_CREATE_PROFILE)), "Create a new profile");
    EXPECT_EQ(TextOf(GetDlgItem(main_, IDC_EXISTING_PROFILES)), "Existing Profiles");
    for (int id = IDC_STEP1_LABEL; id <= IDC_STEP5_LABEL; ++id) EXPECT_FALSE(Visible(main_, id)) << id;
    EXPECT_FALSE(Enabled(main_, IDC_EXISTING_PROFILES));
    EXPECT_TRUE(Enabled(main_, IDC_CREATE_PROFILE));

    // The page sits in the child area.
    RECT page;
    GetWindowRect(GetDlgItem(main_, kExisting), &page);
    POINT origin = {page.left, page.top};
    ScreenToClient(main_, &origin);
    EXPECT_EQ(origin.x, 180);
    EXPECT_EQ(origin.y, 65);
    EXPECT_EQ(page.right - page.left, 430);
    EXPECT_EQ(page.bottom - page.top, 370);
}

TEST_P(ZelAppTest, StartOfStepOneSetsTheNetworkTypeAndOpensStepTwo) {
    struct Case {
        int startButton;
        const char* title;
        bool offersAuto;
    } cases[] = {
        {IDC_START_INFRASTRUCTURE, "Infrastructure", true},
        {IDC_START_ADHOC, "Ad-hoc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Click(main_, IDC_CREATE_PROFILE);
        ASSERT_TRUE(Shows(kStep1));
        for (int id = IDC_STEP1_LABEL; id <= IDC_STEP5_LABEL; ++id) EXPECT_TRUE(Visible(main_, id)) << id;
        EXPECT_TRUE(Enabled(main_, IDC_EXISTING_PROFILES));
        EXPECT_FALSE(Enabled(main_, IDC_CREATE_PROFILE));
        EXPECT_EQ(TextOf(PageItem(main_, kStep1, IDC_INFRASTRUCTURE_FRAME)), "Infrastructure");
        EXPECT_EQ(TextOf(PageItem(main_, kStep1, IDC_ADHOC_FRAME)), "Ad-hoc");

        ClickOnPage(kStep1, c.startButton);
        ASSERT_TRUE(Shows(kStep2));
        EXPECT_EQ(GetDlgItem(main_, kStep1), nullptr) << "step 1 must be destroyed, not hidden";
        EXPECT_EQ(TextOf(PageItem(main_, kStep2, IDC_TITLE)), c.title);
        // Only infrastructure offers the choice between Auto and Manual.
        EXPECT_EQ(IsWindowVisible(PageItem(main_, kStep2, IDC_IP_AUTO)) != FALSE, c.offersAuto);

        // Back to the existing profiles, confirming the question step 2 brings.
        Click(main_, IDC_EXISTING_PROFILES);
        std::string asked;
        ASSERT_TRUE(BoxAnswered(process_, "Warning", IDYES, &asked));
        EXPECT_EQ(asked, kLeaveQuestion);
        ASSERT_TRUE(Shows(kExisting));
    }
}

TEST_P(ZelAppTest, LeavingTheWizardAsksOnlyOnceStepTwoWasShown) {
    // Step 1 only: no question (one asked would hold the button's handler
    // before it posts anything, so the view could not change).
    Click(main_, IDC_CREATE_PROFILE);
    ASSERT_TRUE(Shows(kStep1));
    Click(main_, IDC_EXISTING_PROFILES);
    ASSERT_TRUE(Shows(kExisting));
    EXPECT_EQ(FindDialogOf(process_.Id(), "Warning"), nullptr);

    // Step 2 shown: the question; No leaves the step as it is.
    ASSERT_TRUE(OpenStep2(IDC_START_ADHOC));
    HWND step2 = GetDlgItem(main_, kStep2);
    Click(main_, IDC_EXISTING_PROFILES);
    std::string asked;
    ASSERT_TRUE(BoxAnswered(process_, "Warning", IDNO, &asked));
    EXPECT_EQ(asked, kLeaveQuestion);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_EQ(GetDlgItem(main_, kStep2), step2) << "No must leave the same step window";
    EXPECT_TRUE(Enabled(main_, IDC_EXISTING_PROFILES));

    // Back to step 1 keeps the wizard in creation: asked again, Yes leaves.
    ClickOnPage(kStep2, IDC_BACK);
    ASSERT_TRUE(Shows(kStep1));
    Click(main_, IDC_EXISTING_PROFILES);
    ASSERT_TRUE(BoxAnswered(process_, "Warning", IDYES, &asked));
    ASSERT_TRUE(Shows(kExisting));
    EXPECT_FALSE(Enabled(main_, IDC_EXISTING_PROFILES));
    EXPECT_TRUE(Enabled(main_, IDC_CREATE_PROFILE));
    for (int id = IDC_STEP1_LABEL; id <= IDC_STEP5_LABEL; ++id) EXPECT_FALSE(Visible(main_, id)) << id;
}

TEST_P(ZelAppTest, ChoosingTheTypeAgainClearsStepFlagsAndSavingEndsTheCreation) {
    // A name of the user's own in step 2: kept while going back, because
    // the step was completed.
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    ASSERT_TRUE(TypeInto(PageItem(main_, kStep2, IDC_SSID), "Kept"));
    ClickOnPage(kStep2, IDC_NEXT);
    ASSERT_TRUE(Shows(kStep3));
    ClickOnPage(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_EQ(TextOf(PageItem(main_, kStep2, IDC_SSID)), "Kept") << "kept while going back";

    // Back once more and a new choice: step 2 opens with its defaults (a
    // proposed name) again.
    ClickOnPage(kStep2, IDC_BACK);
    ASSERT_TRUE(Shows(kStep1));
    ClickOnPage(kStep1, IDC_START_ADHOC);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_EQ(TextOf(PageItem(main_, kStep2, IDC_TITLE)), "Ad-hoc");
    EXPECT_EQ(TextOf(PageItem(main_, kStep2, IDC_SSID)).substr(0, 3), "ZEL");

    // Through to Save: back in the existing profiles, with nothing in
    // creation (a question would hold the view in step 1). The profile
    // goes to a profile folder of the test's own.
    ProfileFolderAside folder;
    ASSERT_TRUE(folder.Ready());
    WizardProfile filled;
    filled.networkType = 2;
    ASSERT_TRUE(Shows(kStep2));
    FillIpConfiguration(main_, 2, filled);
    ClickOnPage(kStep2, IDC_NEXT);
    ASSERT_TRUE(Shows(kStep3));
    KeepSecurityDefaults(filled);
    ClickOnPage(kStep3, IDC_NEXT);
    ASSERT_TRUE(Shows(kStep4));
    ASSERT_TRUE(FillFileServer(main_, true, filled));
    ClickOnPage(kStep4, IDC_NEXT);
    ASSERT_TRUE(Shows(kStep5));
    FillProfileName(main_, "Saved");
    ClickOnPage(kStep5, IDC_NEXT);
    ASSERT_TRUE(Shows(kExisting));
    Click(main_, IDC_CREATE_PROFILE);
    ASSERT_TRUE(Shows(kStep1));
    Click(main_, IDC_EXISTING_PROFILES);
    EXPECT_TRUE(Shows(kExisting));
    EXPECT_EQ(FindDialogOf(process_.Id(), "Warning"), nullptr) << "asked to leave after Save";
}

TEST_P(ZelAppTest, EscapeAndTheCloseBoxEndAtOnceEvenWhileCreating) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    // Enter does nothing: the click posted after it is still served.
    PostMessageA(main_, WM_KEYDOWN, VK_RETURN, 0);
    ClickOnPage(kStep2, IDC_NEXT);
    ASSERT_TRUE(Shows(kStep3));
    PostMessageA(main_, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(process_.Wait(15000), 0) << "a question or anything else held the program";

    // The close box, in a new run.
    ChildProcess again;
    ASSERT_TRUE(kit_.Start(again));
    HWND main = nullptr;
    ASSERT_TRUE(MainWindowShown(again, &main));
    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(again.Wait(15000), 0) << "a question or anything else held the program";
}

TEST_P(ZelAppTest, SystemCommandOpensTheAboutBox) {
    // The low four bits of the command do not count.
    PostMessageA(main_, WM_SYSCOMMAND, 0x0013, 0);
    HWND about = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (about = FindDialogOf(process_.Id(), "About ZEL PC Kit")) != nullptr; }));
    PostMessageA(about, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
    EXPECT_TRUE(process_.Running());
}

TEST_P(ZelAppTest, SkinnedButtonSendsNothingWhenReleasedOutside) {
    // Sent, so each message has been handled when the call returns.
    HWND create = GetDlgItem(main_, IDC_CREATE_PROFILE);
    const LPARAM inside = MAKELPARAM(10, 10), outside = MAKELPARAM(300, 10);
    SendMessageA(create, WM_MOUSEMOVE, 0, inside);
    SendMessageA(create, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    SendMessageA(create, WM_MOUSEMOVE, MK_LBUTTON, outside);
    SendMessageA(create, WM_LBUTTONUP, 0, outside);
    EXPECT_FALSE(Visible(main_, IDC_STEP1_LABEL)) << "a release outside must not click";
    EXPECT_TRUE(Enabled(main_, IDC_CREATE_PROFILE));

    SendMessageA(create, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    SendMessageA(create, WM_MOUSEMOVE, MK_LBUTTON, outside);
    SendMessageA(create, WM_MOUSEMOVE, MK_LBUTTON, inside);
    SendMessageA(create, WM_LBUTTONUP, 0, inside);
    EXPECT_TRUE(Visible(main_, IDC_STEP1_LABEL)) << "back inside, the release clicks";
    ASSERT_TRUE(Shows(kStep1));
}

#ifdef ZEL_SKIN_LIBRARY
INSTANTIATE_TEST_SUITE_P(Kit, ZelAppTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Skinned" : "Plain"; });
#else
INSTANTIATE_TEST_SUITE_P(Kit, ZelAppTest, testing::Values(false),
                         [](const testing::TestParamInfo<bool>&) { return std::string("Plain"); });
#endif

// In CI every Windows test shares one prefix: a run of this program that
// was ended from outside must not leave the next one without wlanapi.dll
// or with a ZEL.exe (and its boxes) still up.
class WhatARunLeft : public testing::Environment {
public:
    void SetUp() override { Report(PutBackWhatARunLeft()); }
    void TearDown() override { Report(PutBackWhatARunLeft()); }

private:
    static void Report(const std::string& found) {
        if (!found.empty()) std::fprintf(stderr, "left in the prefix: %s\n", found.c_str());
    }
};
testing::Environment* const kWhatARunLeft = testing::AddGlobalTestEnvironment(new WhatARunLeft);

TEST(ZelStartTest, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    ZelKit kit;
    ASSERT_TRUE(kit.Staged());
    ChildProcess first, second, third;
    HWND main = nullptr;
    ASSERT_TRUE(kit.Start(first));
    ASSERT_TRUE(MainWindowShown(first, &main));

    ASSERT_TRUE(kit.Start(second));
    std::string text;
    ASSERT_TRUE(BoxAnswered(second, "Info", IDOK, &text));
    EXPECT_EQ(text, "You Have Already Launch The AP!");
    EXPECT_EQ(second.Wait(15000), 0) << "the refused copy did not end after its box";
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(MainWindowOf(first.Id()), main);

    PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_EQ(first.Wait(15000), 0) << "the first copy did not end on its close box";
    ASSERT_TRUE(kit.Start(third));
    HWND again = nullptr;
    EXPECT_TRUE(MainWindowShown(third, &again)) << "a copy started after the first has ended";
}

// Takes the system's wlanapi.dll away for the test's lifetime.
class WithoutNativeWifi {
public:
    WithoutNativeWifi() : moved_(MoveFileA(NativeWifiPath().c_str(), NativeWifiAsidePath().c_str()) != FALSE) {}
    ~WithoutNativeWifi() {
        if (moved_)
            MoveFileExA(NativeWifiAsidePath().c_str(), NativeWifiPath().c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    bool Moved() const { return moved_; }

private:
    bool moved_;
};

TEST(ZelStartTest, WithoutNativeWifiTheProgramEndsBeforeAnyWindow) {
    ZelKit kit;
    ASSERT_TRUE(kit.Staged());
    ChildProcess process;
    std::string text;
    {
        WithoutNativeWifi missing;
        ASSERT_TRUE(missing.Moved());
        ASSERT_TRUE(kit.Start(process));
        ASSERT_TRUE(BoxAnswered(process, "Info", IDOK, &text));
        EXPECT_EQ(MainWindowOf(process.Id()), nullptr);
        EXPECT_EQ(process.Wait(15000), 0);
    }
    EXPECT_EQ(text, "Operating System must be Windows XP2 +HotFix, Windows XP SP3 or Windows Vista!");
}

}  // namespace
