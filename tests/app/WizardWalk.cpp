/*
 * Walks ZEL.exe's wizard pages as a user would. Buttons are clicked by posting BM_CLICK, edits are
 * filled with TypeInto, and IP address controls are set by sending IPM_SETADDRESS. Each filler
 * records in `expected` the values the wizard should hold afterwards, for later comparison with
 * what ZEL.exe saves.
 */
#include "WizardWalk.h"

#include "RemoteControls.h"
#include "ZelWindows.h"
#include "resource.h"

#include <commctrl.h>

namespace {

void SetAddress(HWND control, BYTE a, BYTE b, BYTE c, BYTE d) {
    // MAKEIPADDRESS packs the four bytes into the LPARAM itself, so no memory in the other process
    // is needed.
    SendTo(control, IPM_SETADDRESS, 0, MAKEIPADDRESS(a, b, c, d));
}

}  // namespace

// Posting keeps the caller from being held by anything the click opens.
void ClickPageButton(HWND main, int page, int id) { PostMessageA(PageItem(main, page, id), BM_CLICK, 0, 0); }

void FillIpConfiguration(HWND main, int networkType, WizardProfile& expected) {
    HWND manual = PageItem(main, kStep2, IDC_IP_MANUAL);
    // Only network type 3 switches to Manual here, and the check is awaited because the click is
    // posted; the WaitUntil result is not checked.
    if (networkType == 3 && SendMessageA(manual, BM_GETCHECK, 0, 0) != BST_CHECKED) {
        ClickPageButton(main, kStep2, IDC_IP_MANUAL);
        WaitUntil([&] { return SendMessageA(manual, BM_GETCHECK, 0, 0) == BST_CHECKED; });
    }
    TypeInto(PageItem(main, kStep2, IDC_SSID), "Lab");
    SetAddress(PageItem(main, kStep2, IDC_IP_ADDRESS), 192, 168, 3, 100);
    SetAddress(PageItem(main, kStep2, IDC_SUBNET_MASK), 255, 255, 255, 0);
    SetAddress(PageItem(main, kStep2, IDC_GATEWAY), 192, 168, 3, 254);
    expected.ipAuto = 0;
    expected.ssid = "Lab";
    expected.ipAddress = "192.168.3.100";
    expected.subnetMask = "255.255.255.0";
    expected.gateway = "192.168.3.254";
    // The expected channel is "6" for type 2 and "0" otherwise.
    expected.rfChannel = networkType == 2 ? "6" : "0";
}

void KeepSecurityDefaults(WizardProfile& expected) {
    expected.security = "open";
    expected.encryption = "none";
    expected.keyType = "";
    expected.keyTypeCode = 2;
}

testing::AssertionResult FillFileServer(HWND main, bool ftp, WizardProfile& expected) {
    HWND address = PageItem(main, kStep4, IDC_IP_ADDRESS);
    if (!address) return testing::AssertionFailure() << "step 4 is not shown";
    // FTP is chosen when asked for, or when the address control is disabled.
    if (ftp || !IsWindowEnabled(address)) {
        ClickPageButton(main, kStep4, IDC_SERVER_FTP);
        if (!WaitUntil([&] { return IsWindowVisible(PageItem(main, kStep4, IDC_ANONYMOUS)) != FALSE; }))
            return testing::AssertionFailure() << "no log-in after choosing an FTP server";
        ClickPageButton(main, kStep4, IDC_ANONYMOUS);  // the wizard starts with anonymous log-in
        // The enabled ID confirms that anonymous log-in was turned off before anything is typed.
        if (!WaitUntil([&] { return IsWindowEnabled(PageItem(main, kStep4, IDC_FTP_ID)) != FALSE; }))
            return testing::AssertionFailure() << "the ID stays disabled without anonymous log-in";
        // The address is set only after FTP is chosen, when the control accepts input.
        SetAddress(address, 192, 168, 3, 20);
        TypeInto(PageItem(main, kStep4, IDC_FTP_ID), "bob");
        TypeInto(PageItem(main, kStep4, IDC_FTP_PASSWORD), "pw42");
        expected.ftpServer = 1;
        expected.anonymous = 0;
        expected.serverIp = "192.168.3.20";
        expected.serverPort = "21";
        expected.ftpId = "bob";
        expected.ftpPassword = "pw42";
        expected.uploadPath = "";
    } else {
        TypeInto(PageItem(main, kStep4, IDC_UPLOAD_PATH), "C:\\Received\\");
        expected.ftpServer = 0;
        // No address is typed on this path, so the expected value is the one the wizard already
        // proposes.
        expected.serverIp = "192.168.3.99";
        expected.serverPort = "8000";
        expected.ftpId = expected.ftpPassword = "";
        expected.uploadPath = "C:\\Received\\";
    }
    expected.serverStepDone = 1;
    return testing::AssertionSuccess();
}

void FillProfileName(HWND main, const std::string& name) { TypeInto(PageItem(main, kStep5, IDC_PROFILE_NAME), name); }
