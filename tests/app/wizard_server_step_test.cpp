// Wizard step 4, the file server: the main window on a thread of the test,
// opened on step 4 with the wizard's fields set exactly, driven by control
// ids.
#include "IpAddressControl.h"
#include "ProfileFolderAside.h"
#include "TempFolder.h"
#include "ZelOnThread.h"
#include "ZelWindows.h"
#include "resource.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>

namespace {

const char kTitle[] = "ZEL PC Kit";
// The tips shown for the kit's own server and for an FTP server are compared verbatim.
const char kKitTip[] = "Please write down Server IP setting for PC network configuration.";
const char kFtpTip[] = "You can use your own ftp software or Vista/XP embedded ftp software.";
const char kNecessary[] = "Please key the necessary information!";
const char kIllegal[] = "The IP address is illegal!";
const char kPortMessage[] = "The server port is limited in between 1 to 65535";

// The wizard as steps 1 to 3 leave it on a first visit of step 4.
WizardProfile Arriving(int networkType, int ipAuto, const char* ipAddress) {
    // ipStepDone and securityStepDone are set but serverStepDone is left as it comes, so step 4
    // opens as on a first visit.
    WizardProfile w;
    w.networkType = networkType;
    w.ipAuto = ipAuto;
    w.ssid = "Office";
    w.ipAddress = ipAddress;
    w.subnetMask = "255.255.255.0";
    w.ipStepDone = w.securityStepDone = 1;
    return w;
}

struct BrowserSearch {
    // found stays null until FindBrowser meets a matching window.
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindBrowser(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<BrowserSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // A window qualifies only if it belongs to the process, is visible and has a tree as a direct
    // child; returning TRUE moves EnumWindows on.
    if (pid != search->pid || !IsWindowVisible(hwnd) || !FindWindowExA(hwnd, nullptr, "SysTreeView32", nullptr))
        return TRUE;
    search->found = hwnd;
    // Returning FALSE stops the enumeration at the first match.
    return FALSE;
}

// The folder browser of this process: the dialog that holds a tree.
HWND FolderBrowser() {
    // The application's window runs on a thread of the test, so its folder browser is a window of
    // this very process.
    BrowserSearch search = {GetCurrentProcessId(), nullptr};
    EnumWindows(FindBrowser, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The name of the folder selected in the browser's tree.
std::string SelectedFolderName(HWND browser) {
    HWND tree = FindWindowExA(browser, nullptr, "SysTreeView32", nullptr);
    // TVGN_CARET names the selected item; with none selected the name is empty.
    HTREEITEM selected = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!selected) return std::string();
    char text[MAX_PATH] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = selected;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

class ServerStepTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ready());
        ASSERT_TRUE(zel_.Started());
    }

    testing::AssertionResult Open(const WizardProfile& w) { return zel_.ShowStep(kStep4, w); }
    HWND Item(int id) { return PageItem(zel_.Main(), kStep4, id); }
    std::string Text(int id) { return TextOf(Item(id)); }
    bool Visible(int id) { return IsWindowVisible(Item(id)) != FALSE; }
    bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Checked(int id) { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // The server address is read from the IP address control, not from the fields.
    std::string Address() { return ReadIpAddress(Item(IDC_IP_ADDRESS)); }

    // The step's one message box: its text, answered with OK.
    std::string Message() {
        std::string text;
        EXPECT_TRUE(zel_.BoxAnswered(kTitle, IDOK, &text));
        // Settling lets the page finish handling the answer, such as putting back the refused
        // text, before the caller checks it.
        zel_.Settle();
        return text;
    }

    ProfileFolderAside folder_;
    ZelOnThread zel_;
};

TEST_F(ServerStepTest, FirstVisitProposesTheServerBesideTheTransmitter) {
    struct Case {
        const char* name;
        int networkType;
        int ipAuto;
        const char* ipAddress;
        const char* title;
        const char* shown;
        bool addressEditable;
    } cases[] = {
        {"infrastructure, manual", 3, 0, "192.168.1.100", "Infrastructure", "192.168.1.99", true},
        {"ad-hoc", 2, 0, "192.168.7.2", "Ad-hoc", "192.168.7.1", true},
        // The transmitter takes its address by DHCP: the server is the PC
        // at the address step 2 found, and can't be changed here.
        {"infrastructure, automatic", 3, 1, "10.0.0.7", "Infrastructure", "10.0.0.7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(Arriving(c.networkType, c.ipAuto, c.ipAddress)));
        EXPECT_EQ(Text(IDC_TITLE), c.title);
        EXPECT_TRUE(Checked(IDC_SERVER_KIT));
        EXPECT_FALSE(Checked(IDC_SERVER_FTP));
        EXPECT_EQ(Text(IDC_SERVER_KIT), "Pelu File Server (Default)");
        EXPECT_EQ(Text(IDC_SERVER_FTP), "Connect to my FTP server");
        EXPECT_EQ(Text(IDC_IP_ADDRESS_LABEL), "Sever IP :");
        EXPECT_EQ(Address(), c.shown);
        EXPECT_EQ(Enabled(IDC_IP_ADDRESS), c.addressEditable);
        EXPECT_EQ(Text(IDC_SERVER_PORT), "8000");
        // With the kit's server the port is fixed at 8000 and can't be edited.
        EXPECT_FALSE(Enabled(IDC_SERVER_PORT));
        // The kit's server shows the path fields and Browse, and hides every FTP field.
        for (int id : {IDC_UPLOAD_PATH_LABEL, IDC_UPLOAD_PATH, IDC_BROWSE}) EXPECT_TRUE(Visible(id)) << id;
        for (int id : {IDC_ANONYMOUS, IDC_FTP_ID_LABEL, IDC_FTP_ID, IDC_FTP_PASSWORD_LABEL, IDC_FTP_PASSWORD})
            EXPECT_FALSE(Visible(id)) << id;
        EXPECT_EQ(Text(IDC_UPLOAD_PATH), "");
        EXPECT_EQ(Text(IDC_FTP_TIPS_TEXT), kKitTip);
        EXPECT_EQ(Text(IDC_UPLOAD_PATH_LABEL), "Received File Path :");
        EXPECT_EQ(Text(IDC_SETTING_FRAME), "Setting");
        EXPECT_EQ(Text(IDC_TIPS_FRAME), "Tips");
    }
}

TEST_F(ServerStepTest, OpeningMakesTheReceivedFilesFolder) {
    // Removing the profile folder first means the Receive folder found afterwards was made by
    // opening step 4.
    ASSERT_TRUE(folder_.Remove());
    ASSERT_TRUE(Open(Arriving(3, 0, "192.168.1.100")));
    DWORD attributes = GetFileAttributesA((folder_ / "Receive").c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(ServerStepTest, LaterVisitShowsWhatWasCompleted) {
    WizardProfile w = Arriving(3, 0, "192.168.1.100");
    // serverStepDone set means the page shows the stored address and path instead of proposing
    // one.
    w.serverStepDone = 1;
    w.serverIp = "192.168.1.50";
    w.serverPort = "8000";
    w.uploadPath = "C:\\Received";
    ASSERT_TRUE(Open(w));
    EXPECT_EQ(Address(), "192.168.1.50");
    EXPECT_EQ(Text(IDC_UPLOAD_PATH), "C:\\Received");

    // Reopened as an FTP server: the stored port, ID and password are shown, the label switches
    // and the path is hidden.
    w.ftpServer = 1;
    w.anonymous = 0;
    w.serverPort = "2121";
    w.ftpId = "bob";
    w.ftpPassword = "pw1";
    ASSERT_TRUE(Open(w));
    EXPECT_TRUE(Checked(IDC_SERVER_FTP));
    EXPECT_EQ(Text(IDC_IP_ADDRESS_LABEL), "FTP IP :");
    EXPECT_EQ(Address(), "192.168.1.50");
    EXPECT_EQ(Text(IDC_SERVER_PORT), "2121");
    EXPECT_TRUE(Enabled(IDC_SERVER_PORT));
    EXPECT_EQ(Text(IDC_FTP_ID), "bob");
    EXPECT_EQ(Text(IDC_FTP_PASSWORD), "pw1");
    EXPECT_FALSE(Checked(IDC_ANONYMOUS));
    EXPECT_FALSE(Visible(IDC_UPLOAD_PATH));
    EXPECT_EQ(Text(IDC_FTP_TIPS_TEXT), kFtpTip);
}

TEST_F(ServerStepTest, RefusedChangesAreUndoneWithTheirMessage) {
    struct Case {
        const char* name;
        int ftpServer;
        int id;
        std::string accepted;
        std::string refused;
        // Each accepted text sits exactly at its limit: 31 for the ID, 15 for the password and 3 +
        // 124 = 127 for the path; the refused one is one over or holds a disallowed character.
        const char* message;
    } cases[] = {
        {"32nd ID character", 1, IDC_FTP_ID, std::string(31, 'i'), std::string(32, 'i'),
         "FTP ID is limited up to 31 alphanumerical characters"},
        {"ID character outside 0-9, A-Z, a-z", 1, IDC_FTP_ID, "bob", "bob_", "Only alphanumeric characters are allowed"},
        {"16-character password", 1, IDC_FTP_PASSWORD, std::string(15, 'p'), std::string(16, 'p'),
         "FTP Password is limited up to 15 alphanumerical characters"},
        {"password with a blank", 1, IDC_FTP_PASSWORD, "pw", "p w", "Only alphanumeric characters are allowed"},
        {"128-character path", 0, IDC_UPLOAD_PATH, "C:\\" + std::string(124, 'p'), "C:\\" + std::string(125, 'p'),
         "The path is limited up to 127 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WizardProfile w = Arriving(3, 0, "192.168.1.100");
        w.ftpServer = c.ftpServer;
        w.anonymous = 0;
        w.serverIp = "192.168.1.20";
        w.serverPort = "21";
        // Each case reopens the page, so no earlier typing carries over.
        ASSERT_TRUE(Open(w));
        zel_.Type(kStep4, c.id, c.accepted);
        EXPECT_TRUE(zel_.NoBox());
        EXPECT_EQ(Text(c.id), c.accepted);
        zel_.Type(kStep4, c.id, c.refused);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Text(c.id), c.accepted);
        // No second box follows the one answered.
        EXPECT_TRUE(zel_.NoBox());
    }
}

TEST_F(ServerStepTest, PortIsHeldBetween1And65535) {
    WizardProfile w = Arriving(3, 0, "192.168.1.100");
    // The FTP server makes the port editable; ftp starts at 21 here.
    w.ftpServer = 1;
    w.serverIp = "192.168.1.20";
    w.serverPort = "21";
    ASSERT_TRUE(Open(w));
    struct Case {
        const char* typed;
        const char* message;  // nullptr: accepted as typed
        // The cases run in turn on one page: empty and 0 become 1, 70000 becomes 65535, and 2121
        // stays silently.
        const char* after;
    } cases[] = {
        {"", kPortMessage, "1"},
        {"70000", kPortMessage, "65535"},
        {"0", kPortMessage, "1"},
        {"2121", nullptr, "2121"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        zel_.Type(kStep4, IDC_SERVER_PORT, c.typed);
        if (c.message) {
            EXPECT_EQ(Message(), c.message);
        }
        EXPECT_TRUE(zel_.NoBox());
        EXPECT_EQ(Text(IDC_SERVER_PORT), c.after);
    }
}

TEST_F(ServerStepTest, CompleteRefusesWhatIsMissingOrIllegal) {
    struct Case {
        const char* name;
        int ipAuto;
        const char* ipAddress;
        const char* path;
        const char* message;
    } cases[] = {
        {"empty path", 0, "192.168.1.100", "", kNecessary},
        {"proposal ending in .0", 0, "192.168.1.1", "C:\\in", kIllegal},
        {"no address at all", 1, "0.0.0.0", "C:\\in", kNecessary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(Arriving(3, c.ipAuto, c.ipAddress)));
        zel_.Type(kStep4, IDC_UPLOAD_PATH, c.path);
        EXPECT_TRUE(zel_.NoBox());
        zel_.Click(kStep4, IDC_NEXT);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(ShownPage(zel_.Main()), kStep4);
        // A refused Next leaves the step marked not done.
        EXPECT_EQ(zel_.Fields().serverStepDone, 0);
    }
}

TEST_F(ServerStepTest, CompleteWithTheKitsServerStoresAddressPortAndPath) {
    WizardProfile w = Arriving(3, 0, "192.168.1.100");
    w.ftpId = "left";  // from an earlier FTP choice: emptied
    ASSERT_TRUE(Open(w));
    zel_.Type(kStep4, IDC_UPLOAD_PATH, "D:\\Pictures\\");
    zel_.Click(kStep4, IDC_NEXT);
    // Next stores the fields and moves on to step 5.
    ASSERT_TRUE(WaitUntil([&] { return ShownPage(zel_.Main()) == kStep5; }));
    WizardProfile after = zel_.Fields();
    EXPECT_EQ(after.ftpServer, 0);
    EXPECT_EQ(after.serverIp, "192.168.1.99");
    EXPECT_EQ(after.serverPort, "8000");
    EXPECT_EQ(after.uploadPath, "D:\\Pictures\\");
    EXPECT_EQ(after.ftpId, "");
    EXPECT_EQ(after.ftpPassword, "");
    EXPECT_EQ(after.serverStepDone, 1);
}

TEST_F(ServerStepTest, AnonymousFtpLogIn) {
    WizardProfile w = Arriving(3, 0, "192.168.1.100");
    w.uploadPath = "C:\\old";  // emptied for an FTP server
    ASSERT_TRUE(Open(w));
    // Picking FTP switches the label, sets port 21, shows the FTP fields and hides the path
    // fields.
    zel_.Click(kStep4, IDC_SERVER_FTP);
    ASSERT_TRUE(zel_.Settle());
    EXPECT_EQ(Text(IDC_IP_ADDRESS_LABEL), "FTP IP :");
    EXPECT_EQ(Text(IDC_SERVER_PORT), "21");
    EXPECT_TRUE(Enabled(IDC_SERVER_PORT));
    for (int id : {IDC_ANONYMOUS, IDC_FTP_ID_LABEL, IDC_FTP_ID, IDC_FTP_PASSWORD_LABEL, IDC_FTP_PASSWORD})
        EXPECT_TRUE(Visible(id)) << id;
    for (int id : {IDC_UPLOAD_PATH_LABEL, IDC_UPLOAD_PATH, IDC_BROWSE}) EXPECT_FALSE(Visible(id)) << id;
    EXPECT_EQ(Text(IDC_FTP_TIPS_TEXT), kFtpTip);
    EXPECT_EQ(Text(IDC_ANONYMOUS), "  Anonymous log in");
    // The wizard starts with anonymous log-in.
    EXPECT_TRUE(Checked(IDC_ANONYMOUS));
    EXPECT_EQ(Text(IDC_FTP_ID), "Anonymous");
    EXPECT_FALSE(Enabled(IDC_FTP_ID));
    EXPECT_FALSE(Enabled(IDC_FTP_PASSWORD));

    // Cleared and ticked again: the ID goes and comes back.
    zel_.Click(kStep4, IDC_ANONYMOUS);
    ASSERT_TRUE(zel_.Settle());
    EXPECT_EQ(Text(IDC_FTP_ID), "");
    EXPECT_TRUE(Enabled(IDC_FTP_ID));
    EXPECT_TRUE(Enabled(IDC_FTP_PASSWORD));
    EXPECT_EQ(zel_.Fields().anonymous, 0);
    // A password typed while not anonymous is cleared when anonymous is ticked again.
    zel_.Type(kStep4, IDC_FTP_PASSWORD, "secret");
    zel_.Click(kStep4, IDC_ANONYMOUS);
    ASSERT_TRUE(zel_.Settle());
    EXPECT_EQ(zel_.Fields().anonymous, 1);
    EXPECT_EQ(Text(IDC_FTP_PASSWORD), "");

    // Completing as anonymous stores the ID "Anonymous", no password and port 21, and drops the
    // earlier path.
    zel_.Click(kStep4, IDC_NEXT);
    ASSERT_TRUE(WaitUntil([&] { return ShownPage(zel_.Main()) == kStep5; }));
    WizardProfile after = zel_.Fields();
    EXPECT_EQ(after.ftpServer, 1);
    EXPECT_EQ(after.ftpId, "Anonymous");
    EXPECT_EQ(after.ftpPassword, "");
    EXPECT_EQ(after.serverPort, "21");
    EXPECT_EQ(after.serverIp, "192.168.1.99");
    EXPECT_EQ(after.uploadPath, "");
}

TEST_F(ServerStepTest, BackStoresNothing) {
    ASSERT_TRUE(Open(Arriving(3, 0, "192.168.1.100")));
    zel_.Type(kStep4, IDC_UPLOAD_PATH, "C:\\in");
    zel_.Click(kStep4, IDC_BACK);
    ASSERT_TRUE(WaitUntil([&] { return ShownPage(zel_.Main()) == kStep3; }));
    WizardProfile after = zel_.Fields();
    EXPECT_EQ(after.uploadPath, "");
    EXPECT_EQ(after.serverIp, "0.0.0.0");
    EXPECT_EQ(after.serverStepDone, 0);
}

// The platform's folder browser, opened by Browse: the folder chosen in it
// becomes the path at once; Cancel changes nothing.
TEST_F(ServerStepTest, BrowseTakesTheFolderChosenInTheFolderBrowser) {
    // A real folder for the browser to select.
    TempFolder chosen("browse");
    ASSERT_TRUE(Open(Arriving(3, 0, "192.168.1.100")));
    // Cancel runs first, so the empty path then shows that Cancel set nothing.
    for (bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "chosen" : "cancelled");
        zel_.Click(kStep4, IDC_BROWSE);
        HWND browser = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (browser = FolderBrowser()) != nullptr; }));
        bool titled = false;
        // The browser's direct children are searched for the title text.
        for (HWND child = GetWindow(browser, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            titled = titled || TextOf(child) == "Select a directory";
        EXPECT_TRUE(titled);
        if (choose) {
            // The browser selects its first folder once it has filled its
            // tree: the choice is made again until it holds.
            const std::string name = chosen.Path().substr(chosen.Path().rfind('\\') + 1);
            ASSERT_TRUE(WaitUntil([&] {
                // With wParam TRUE, lParam is taken as a path; 100 ms between tries gives the tree
                // time to move its selection.
                SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(chosen.Path().c_str()));
                Sleep(100);
                return SelectedFolderName(browser) == name;
            }));
            // Posted so the test thread isn't held while the dialog closes.
            PostMessageA(browser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        } else {
            PostMessageA(browser, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        // Only once the browser is gone is the page settled and its path checked.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(browser); }));
        ASSERT_TRUE(zel_.Settle());
        const std::string expected = choose ? chosen.Path() : "";
        EXPECT_EQ(Text(IDC_UPLOAD_PATH), expected);
        EXPECT_EQ(zel_.Fields().uploadPath, expected);
    }
}

}  // namespace
