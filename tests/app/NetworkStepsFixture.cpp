/*
 * Implements the wizard fixture. StageKit builds a fresh kit with the chosen parts and places the
 * simulated wireless layer in its folder. StartStagedKit launches the kit and waits for the
 * existing-profiles page, so the two can be called separately around other staging. The step
 * helpers post a click and then wait for the page or box that should follow. Failures report the
 * page actually shown and, when a box is up, its text.
 */
#include "NetworkStepsFixture.h"

#include "RemoteControls.h"
#include "Screenshot.h"
#include "SimulatedWifi.h"
#include "resource.h"

void NetworkStepsTest::StartKit(KitParts parts) {
    StageKit(parts);
    StartStagedKit();
}

void NetworkStepsTest::StageKit(KitParts parts) {
    // Any previous kit is replaced.
    kit_.reset(new ZelKit(parts));
    ASSERT_TRUE(kit_->Staged());
    ASSERT_TRUE(StageSimulatedWifi(kit_->Folder()));
    world_.Describe("");
}

void NetworkStepsTest::StartStagedKit() {
    ASSERT_TRUE(kit_->Start(process_));
    ASSERT_TRUE(MainWindowShown(process_, &main_));
    ASSERT_TRUE(Shows(kExisting));
}

testing::AssertionResult NetworkStepsTest::Shows(int page) const {
    if (WaitUntil([&] { return ShownPage(main_) == page; })) return testing::AssertionSuccess();
    // Looks for a box of the process so that its text can go into the failure message.
    HWND box = MessageBoxOf(process_.Id(), nullptr);
    return testing::AssertionFailure() << "shown page " << ShownPage(main_) << ", expected " << page
                                       << (box ? " (a box says \"" + MessageTextOf(box) + "\")" : std::string());
}

testing::AssertionResult NetworkStepsTest::OpenStep2(int startButton) const {
    // The create button belongs to the main window, not to a page, so it is looked up on main_.
    PostMessageA(GetDlgItem(main_, IDC_CREATE_PROFILE), BM_CLICK, 0, 0);
    testing::AssertionResult step1 = Shows(kStep1);
    if (!step1) return step1;
    Click(kStep1, startButton);
    return Shows(kStep2);
}

testing::AssertionResult NetworkStepsTest::NextToStep3() const {
    Click(kStep2, IDC_NEXT);
    return Shows(kStep3);
}

testing::AssertionResult NetworkStepsTest::Refused(const std::string& expected, const char* caption) const {
    std::string text;
    testing::AssertionResult box = BoxAnswered(process_, caption, IDOK, &text);
    if (!box) return box;
    if (text != expected)
        return testing::AssertionFailure() << "the box said \"" << text << "\", expected \"" << expected << "\"";
    return testing::AssertionSuccess();
}

testing::AssertionResult NetworkStepsTest::NextRefused(int page, const std::string& expected,
                                                       const char* caption) const {
    Click(page, IDC_NEXT);
    testing::AssertionResult refused = Refused(expected, caption);
    if (!refused) return refused;
    // Answered: the page must still be the one shown.
    Sleep(100);
    if (ShownPage(main_) != page) return testing::AssertionFailure() << "page " << page << " was left";
    return testing::AssertionSuccess();
}

std::string NetworkStepsTest::TypeExpectingBox(int page, int id, const std::string& text) const {
    // The text is sent pending, so a box raised while the text is handled can be seen and
    // answered. The wait ends at the first of a box or the send completing, within 10 s.
    PendingSend typing = PendingSend::SetText(Control(page, id), text);
    std::string said;
    HWND box = nullptr;
    WaitUntil([&] {
        box = MessageBoxOf(process_.Id(), "ZEL PC Kit");
        return box != nullptr || typing.Wait(0);
    }, 10000);
    if (box) {
        said = MessageTextOf(box);
        // OK is posted as a command so that the pending send can finish; the send is then waited
        // for without a limit.
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    typing.Wait();
    return said;
}

bool NetworkStepsTest::ScreenshotOf(int page, const std::string& name) const {
    bool placed = WaitUntil([&] {
        RECT r;
        HWND window = GetDlgItem(main_, page);
        if (!window || !GetWindowRect(window, &r)) return false;
        POINT origin = {r.left, r.top};
        ScreenToClient(main_, &origin);
        // The page counts as placed once its top-left corner sits at (180, 65) in the main
        // window's client area.
        return origin.x == 180 && origin.y == 65;
    });
    Sleep(700);  // the new background and the page paint
    return placed && Screenshot(main_, name);
}
