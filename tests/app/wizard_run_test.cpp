// The whole wizard in ZEL.exe, from "Create a new profile" to Save, as a
// user goes through it: each run ends with the profile file on disk and
// listed first. Screenshots of steps 4 and 5 are kept for looking at.
#include "ChildProcess.h"
#include "ConfirmProfile.h"
#include "ProfileFolderAside.h"
#include "Screenshot.h"
#include "TempFolder.h"
#include "ZelKit.h"
#include "ZelWindows.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Text put into an edit of ZEL.exe; the edit tells its page of the change.
void SetText(HWND control, const std::string& text) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000,
                        &result);
}

void SetAddress(HWND control, BYTE a, BYTE b, BYTE c, BYTE d) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(control, IPM_SETADDRESS, 0, MAKEIPADDRESS(a, b, c, d), SMTO_ABORTIFHUNG, 5000, &result);
}

struct WizardRun {
    const char* name;
    int startButton;
    int networkType;
    bool ftp;
    const char* profileName;
};

class WizardRunTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ready());
        ASSERT_TRUE(kit_.Staged());
        ASSERT_TRUE(kit_.Start(process_));
        ASSERT_TRUE(MainWindowShown(process_, &main_));
        ASSERT_TRUE(Shows(kExisting));
    }

    testing::AssertionResult Shows(int page) {
        if (WaitUntil([&] { return ShownPage(main_) == page; })) return testing::AssertionSuccess();
        std::string text;
        HWND box = MessageBoxOf(process_.Id(), nullptr);
        if (box) text = " with the box \"" + MessageTextOf(box) + "\" open";
        return testing::AssertionFailure() << "shown page " << ShownPage(main_) << ", expected " << page << text;
    }
    HWND Item(int page, int id) { return PageItem(main_, page, id); }
    void Click(int page, int id) { PostMessageA(page ? Item(page, id) : GetDlgItem(main_, id), BM_CLICK, 0, 0); }
    // Waits until ZEL.exe has handled what was sent and painted the page.
    void Painted() {
        DWORD_PTR result = 0;
        SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
        Sleep(300);
        SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    }
    bool StandIn(int page) { return Item(page, IDC_PLACEHOLDER_STATE) != nullptr; }

    // Step 2 in Manual: the network and the transmitter's addresses. A
    // stand-in page for the step sets nothing: the wizard keeps its reset
    // values, which `expected` then holds.
    void IpConfiguration(const WizardRun& run, WizardProfile& expected) {
        if (!StandIn(kStep2)) {
            if (run.networkType == 3 && SendMessageA(Item(kStep2, IDC_IP_MANUAL), BM_GETCHECK, 0, 0) != BST_CHECKED)
                Click(kStep2, IDC_IP_MANUAL);
            SetText(Item(kStep2, IDC_SSID), "Lab");
            SetAddress(Item(kStep2, IDC_IP_ADDRESS), 192, 168, 3, 100);
            SetAddress(Item(kStep2, IDC_SUBNET_MASK), 255, 255, 255, 0);
            SetAddress(Item(kStep2, IDC_GATEWAY), 192, 168, 3, 254);
            expected.ipAuto = 0;
            expected.ssid = "Lab";
            expected.ipAddress = "192.168.3.100";
            expected.subnetMask = "255.255.255.0";
            expected.gateway = "192.168.3.254";
            expected.rfChannel = run.networkType == 2 ? "6" : "0";  // ad-hoc: the channel offered first
        }
        Click(kStep2, IDC_NEXT);
    }

    // Step 3 as it opens on a first visit: open system, no encryption.
    void Security(WizardProfile& expected) {
        if (!StandIn(kStep3)) {
            expected.security = "open";
            expected.encryption = "none";
            expected.keyTypeCode = 2;
        }
        Click(kStep3, IDC_NEXT);
    }

    // Step 4: the kit's server at the proposed address with a typed path,
    // or an FTP server with a log-in.
    void FileServer(const WizardRun& run, WizardProfile& expected) {
        HWND address = Item(kStep4, IDC_IP_ADDRESS);
        if (run.ftp || !IsWindowEnabled(address)) {
            // (Without an address from step 2 only an FTP server can be
            // given one here.)
            Click(kStep4, IDC_SERVER_FTP);
            ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Item(kStep4, IDC_ANONYMOUS)) != FALSE; }));
            Click(kStep4, IDC_ANONYMOUS);  // the wizard starts with anonymous log-in
            ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(Item(kStep4, IDC_FTP_ID)) != FALSE; }));
            SetAddress(address, 192, 168, 3, 20);
            SetText(Item(kStep4, IDC_FTP_ID), "bob");
            SetText(Item(kStep4, IDC_FTP_PASSWORD), "pw42");
            expected.ftpServer = 1;
            expected.serverIp = "192.168.3.20";
            expected.serverPort = "21";
            expected.ftpId = "bob";
            expected.ftpPassword = "pw42";
        } else {
            SetText(Item(kStep4, IDC_UPLOAD_PATH), "C:\\Received\\");
            expected.ftpServer = 0;
            expected.serverIp = "192.168.3.99";
            expected.serverPort = "8000";
            expected.uploadPath = "C:\\Received\\";
        }
        Painted();
        Screenshot(main_, std::string("step4-") + run.name);
        Click(kStep4, IDC_NEXT);
    }

    void Confirmation(const WizardRun& run) {
        SetText(Item(kStep5, IDC_PROFILE_NAME), run.profileName);
        Painted();
        Screenshot(main_, std::string("step5-") + run.name);
        Click(kStep5, IDC_NEXT);
    }

    ProfileFolderAside folder_;
    ZelKit kit_{KitParts{true, true, true}};
    ChildProcess process_;
    HWND main_ = nullptr;
};

TEST_F(WizardRunTest, EachRunEndsWithItsProfileListedFirst) {
    const WizardRun runs[] = {
        {"infrastructure-manual", IDC_START_INFRASTRUCTURE, 3, false, "LabManual"},
        {"adhoc", IDC_START_ADHOC, 2, true, "LabAdhoc"},
    };
    std::string order;
    for (const WizardRun& run : runs) {
        SCOPED_TRACE(run.name);
        WizardProfile expected;
        expected.networkType = run.networkType;

        Click(0, IDC_CREATE_PROFILE);
        ASSERT_TRUE(Shows(kStep1));
        Click(kStep1, run.startButton);
        ASSERT_TRUE(Shows(kStep2));
        IpConfiguration(run, expected);
        ASSERT_TRUE(Shows(kStep3));
        Security(expected);
        ASSERT_TRUE(Shows(kStep4));
        FileServer(run, expected);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Shows(kStep5));
        Confirmation(run);
        ASSERT_TRUE(Shows(kExisting));

        const std::string file = folder_ / (std::string(run.profileName) + ".txt");
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(file, &bytes)) << file;
        TempFolder scratch("writer");
        std::string written;
        ASSERT_TRUE(WriteProfileFile(scratch / "p.txt", ProfileOf(expected)));
        ASSERT_TRUE(ReadWholeFile(scratch / "p.txt", &written));
        EXPECT_EQ(bytes, written);
        order = std::string(run.profileName) + ".txt\r\n" + order;  // text mode
        std::string listed;
        ASSERT_TRUE(ReadWholeFile(folder_.OrderFile(), &listed));
        EXPECT_EQ(listed, order);
        std::printf("%s: %s\n", file.c_str(), bytes.c_str());
    }
}

}  // namespace
