// The existing-profiles page of ZEL.exe, driven from outside by its control
// ids: the profile store behind its buttons (profile files and "sort.ini"
// placed in the prefix's profile folder), and Export and Test against the
// virtual transmitter (tools/vtx, started beside this program by
// tests/transmitter/with-vtx.sh) and the real receiving programs.
#include <winsock2.h>

#include "ChildProcess.h"
#include "ExistingPageTest.h"
#include "NotifyListener.h"
#include "RemoteListView.h"
#include "Screenshot.h"
#include "TempFolder.h"
#include "VtxControl.h"
#include "WinePaths.h"
#include "ZelWindows.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class ExistingPage : public ExistingPageTest {
protected:
    void SetUp() override {
        ExistingPageTest::SetUp();
        // A fatal failure here stops SetUp, and Google Test then skips the test body; the
        // control's own account of the problem goes into the failure message.
        ASSERT_TRUE(vtx_.Connected()) << vtx_.Problem();
        // Every test starts with a detach and a "clear", and TearDown detaches again, so no
        // attachment made by one test is carried into the next.
        vtx_.Detach();
        vtx_.Ask("clear");
    }
    void TearDown() override {
        // The base class tears down first, and only then is the transmitter detached.
        ExistingPageTest::TearDown();
        vtx_.Detach();
    }

    // The command always names COM 9, which is why the export test expects the port box to read
    // "9". Only the exact answer "ok" counts as success; any other answer, including an empty one,
    // is reported together with the options.
    static testing::AssertionResult Attach(const std::string& options) {
        const std::string answer = vtx_.Ask("attach --com 9 " + options);
        if (answer == "ok") return testing::AssertionSuccess();
        return testing::AssertionFailure() << "attach " << options << ": " << answer;
    }

    // There is one static connection for the whole fixture, shared by every test; it is defined
    // just below.
    static VtxControl vtx_;
};

VtxControl ExistingPage::vtx_;

TEST_F(ExistingPage, ListsTheProfilesInOrderAndShowsTheOneClicked) {
    ThreeProfiles({"Beach", "Office", "Lab"});
    Start();
    // Only the three profiles written above should be listed, in the order the folder's sort file
    // gives them.
    std::vector<RemoteRow> rows = ProfileList().Rows(1);
    ASSERT_EQ(rows.size(), 3u);
    const struct {
        const char* name;
        int image;  // 0 access point, 1 ad hoc
    } listed[] = {{"Beach", 1}, {"Office", 0}, {"Lab", 0}};
    // The loop is bounded by rows.size(), which the assertion above fixes at 3, so it always stays
    // inside the table.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].cells[0], listed[i].name);
        EXPECT_EQ(rows[i].image, listed[i].image) << listed[i].name;
    }
    // While the list is full but nothing has been clicked, every button is usable and the details
    // pane is empty.
    for (int id : kAllButtons) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Details().empty());
    // The seven buttons are the tooltip's tools (a popup, owned by the
    // page's top-level window).
    HWND tip = FindWindowExA(nullptr, nullptr, TOOLTIPS_CLASSA, nullptr);
    while (tip && GetWindow(tip, GW_OWNER) != main_) tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr);
    // The loop walks all top-level tooltip windows and stops at the first one owned by main_; it
    // is null only when none is.
    ASSERT_NE(tip, nullptr);
    DWORD_PTR tools = 0;
    // The timeout stops a hung program from blocking the test. If the query fails, tools stays 0
    // and the check below fails against 7.
    SendMessageTimeoutA(tip, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &tools);
    EXPECT_EQ(tools, 7u);

    const struct {
        int row;
        Rows details;
    } clicks[] = {
        {0,
         {{"Create Type", "Ad-hoc"}, {"SSID", "Beach"}, {"IP", "192.168.0.5"}, {"Mask", "255.255.255.0"},
          {"Gateway", "0.0.0.0"}, {"Security", "Open"}, {"Encryption", "None"}, {"Key Type", ""}, {"Key", ""},
          {"Server Type", "Pelu File Server"}, {"Server IP", "192.168.0.1"}, {"Server Port", "8000"}, {"ID", ""},
          {"Password", ""}, {"Pelu File Server Upload Path", "C:/Pictures"}, {"RF Channel", "6"}}},
        {2,
         {{"Create Type", "Infrastructure Manual"}, {"SSID", "Lab"}, {"IP", "10.0.0.7"}, {"Mask", "255.0.0.0"},
          {"Gateway", "10.0.0.254"}, {"Security", "Shared"}, {"Encryption", "WEP"}, {"Key Type", "HEX"},
          {"Key", "1234567890"}, {"Server Type", "FTP Server"}, {"Server IP", "10.0.0.1"}, {"Server Port", "21"},
          {"ID", "user"}, {"Password", "secret"}, {"Pelu File Server Upload Path", "/"}}},
    };
    // Row 0 is Beach (ad hoc, 16 detail rows) and row 2 is Lab (15 rows, with no RF Channel). The
    // whole details table must match, so an extra or missing row fails the check.
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(ClickRow(c.row));
        ASSERT_TRUE(WaitUntil([&] { return Details() == c.details; }, 5000)) << Details().size() << " rows";
    }

    // Below the last row: the details stay.
    const Rows before = Details();
    // The point (100, 150) in the list's client area lies below its three rows.
    PostClick(Control(IDC_PROFILE_LIST), 100, 150);
    // No change is expected here, so there is nothing to wait for; a fixed pause gives a wrongly
    // handled click time to show.
    Sleep(500);
    EXPECT_EQ(Details(), before);
    EXPECT_TRUE(Screenshot(main_, "existing-profiles"));
}

TEST_F(ExistingPage, EmptyFolderLeavesOnlyImportAndTest) {
    Start();
    EXPECT_TRUE(Listed().empty());
    for (int id : kProfileButtons) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_IMPORT));
    EXPECT_TRUE(Enabled(IDC_TEST));
    // With no profile listed, Test answers with an untitled box instead of starting a link test.
    Click(IDC_TEST);
    EXPECT_TRUE(Box("", "Can not find any ZEL link!"));
    EXPECT_TRUE(NormalView());
}

TEST_F(ExistingPage, OperationsOnARowWantOneSelected) {
    ThreeProfiles({"Office", "Beach", "Lab"});
    Start();
    for (int id : kProfileButtons) {
        SCOPED_TRACE(id);
        Click(id);
        EXPECT_TRUE(Box("Warning", "Please select a profile!"));
    }
    // Refusing each operation must leave both the sort order and the three profile files as they
    // were.
    EXPECT_EQ(folder_.Order(), (std::vector<std::string>{"Office", "Beach", "Lab"}));
    EXPECT_TRUE(folder_.Exists("Office.txt") && folder_.Exists("Beach.txt") && folder_.Exists("Lab.txt"));
}

TEST_F(ExistingPage, DeleteAsksFirst) {
    ThreeProfiles({"Office", "Beach", "Lab"});
    Start();
    const struct {
        int answer;
        bool kept;
        std::vector<std::string> listed;
    } cases[] = {
        {IDNO, true, {"Office", "Beach", "Lab"}},
        {IDYES, false, {"Office", "Lab"}},
    };
    // The No case must run first: it keeps Beach at row 1, so the Yes case can select and delete
    // that same profile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(ClickRow(1));
        Click(IDC_DELETE);
        EXPECT_TRUE(Box("Warning", "Do you want to delete <Beach> profile?", c.answer));
        EXPECT_TRUE(WaitUntil([&] { return Listed() == c.listed; }, 5000)) << Join(Listed());
        EXPECT_EQ(folder_.Exists("Beach.txt"), c.kept);
        EXPECT_EQ(folder_.Order(), c.listed);
    }
}

TEST_F(ExistingPage, UpAndDownMoveTheSelectedProfile) {
    ThreeProfiles({"Office", "Beach", "Lab"});
    Start();
    const struct {
        int row;
        int button;
        const char* refusal;  // null: moved
        std::vector<std::string> order;
        int selected;
    } cases[] = {
        {0, IDC_UP, "At the top!", {"Office", "Beach", "Lab"}, 0},
        {2, IDC_DOWN, "At the bottom!", {"Office", "Beach", "Lab"}, 2},
        {1, IDC_UP, nullptr, {"Beach", "Office", "Lab"}, 0},
        {1, IDC_DOWN, nullptr, {"Beach", "Lab", "Office"}, 2},
    };
    // The cases act on one list in turn. After the third case moves Beach up, the list reads
    // Beach, Office, Lab, so row 1 in the fourth case is Office, which moves down to row 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.button == IDC_UP ? " up" : " down"));
        ASSERT_TRUE(ClickRow(c.row));
        Click(c.button);
        // Only a refused move asks anything. Either way, the order and the selection are then
        // checked, both in the list and in the folder's sort file.
        if (c.refusal) {
            EXPECT_TRUE(Box("", c.refusal));
        }
        EXPECT_TRUE(WaitUntil([&] { return Listed() == c.order && SelectedRow() == c.selected; }, 5000))
            << Join(Listed()) << " selected " << SelectedRow();
        EXPECT_EQ(folder_.Order(), c.order);
    }
}

// The open-file dialog of ZEL.exe, given a file name and confirmed; the
// file type it offered goes to `filter`.
testing::AssertionResult ChooseInOpenDialog(const ChildProcess& process, const std::string& path,
                                            std::string* filter) {
    HWND dialog = nullptr;
    // The wait uses WaitUntil's default timeout. The dialog is found by the owning process and its
    // "Open" title.
    if (!WaitUntil([&] { return (dialog = FindDialogOf(process.Id(), "Open")) != nullptr; }))
        return testing::AssertionFailure() << "no open-file dialog";
    // These ids belong to the common open-file dialog's controls. The file-type text is recorded
    // before anything else is checked.
    const int kFileTypeList = 0x470, kReadOnlyBox = 0x410;
    *filter = TextOf(GetDlgItem(dialog, kFileTypeList));
    if (IsWindowVisible(GetDlgItem(dialog, kReadOnlyBox)))
        return testing::AssertionFailure() << "the open-file dialog shows its read-only box";
    const int kFileNameEdit = 0x480, kFileNameCombo = 0x47C;
    // An edit of its own, or the edit inside the file name combo box (a
    // ComboBoxEx holds a ComboBox that holds the edit).
    HWND name = GetDlgItem(dialog, kFileNameEdit);
    // Each pass first looks for an Edit directly in the current box and then steps into its inner
    // ComboBox. The loop ends once an edit is found or there is no deeper combo box.
    for (HWND box = GetDlgItem(dialog, kFileNameCombo); !name && box;) {
        name = FindWindowExA(box, nullptr, "Edit", nullptr);
        box = FindWindowExA(box, nullptr, "ComboBox", nullptr);
    }
    // When no edit is found, every child's class and control id are listed, so the failure shows
    // which dialog layout appeared.
    if (!name) {
        std::string children;
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char cls[64] = {};
            GetClassNameA(child, cls, sizeof cls);
            children += std::string(" ") + cls + ":" + std::to_string(GetDlgCtrlID(child));
        }
        return testing::AssertionFailure() << "no file name box in the open-file dialog:" << children;
    }
    DWORD_PTR ignored = 0;
    // The name is sent with a timeout so a hung dialog cannot hold the test; the result is
    // ignored.
    SendMessageTimeoutA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG, 5000,
                        &ignored);
    // OK is posted rather than sent, because the program may open a box straight after and would
    // otherwise block this call.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // Success means the dialog window is gone, not that the file was accepted; callers check the
    // box and the list themselves.
    if (WaitUntil([&] { return !IsWindow(dialog); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the open-file dialog stayed";
}

TEST_F(ExistingPage, ImportThroughTheOpenFileDialog) {
    ThreeProfiles({"Office", "Beach", "Lab"});
    TempFolder source("import");
    const std::string garden = "3;Garden;0.0.0.0;;;192.168.1.10;C:/In;Key;Garden;5;3;1;0.0.0.0;0.0.0.0;0;8000;";
    ASSERT_TRUE(WriteWholeFile(source / "Garden.txt", garden));
    // The file is named like an existing profile but holds kLab. It must be refused, and the check
    // at the end confirms the folder's Office.txt still holds kOffice.
    ASSERT_TRUE(WriteWholeFile(source / "Office.txt", kLab));
    ASSERT_TRUE(WriteWholeFile(source / "Broken.txt", "3;My Net;0.0.0.0;"));
    Start();
    const struct {
        const char* file;
        std::string refusal;  // empty: imported
        std::vector<std::string> listed;
    } cases[] = {
        {"Garden.txt", "", {"Garden", "Office", "Beach", "Lab"}},
        {"Office.txt", "Import fail! You already have the same file!", {"Garden", "Office", "Beach", "Lab"}},
        {"Broken.txt", source / "Broken.txt" + " is not a correct ZEL profile", {"Garden", "Office", "Beach", "Lab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Click(IDC_IMPORT);
        std::string filter;
        ASSERT_TRUE(ChooseInOpenDialog(process_, source / c.file, &filter));
        EXPECT_EQ(filter, "ZEL Profile (*.txt)");
        if (!c.refusal.empty()) {
            EXPECT_TRUE(Box("", c.refusal));
        }
        EXPECT_TRUE(WaitUntil([&] { return Listed() == c.listed; }, 5000)) << Join(Listed());
        EXPECT_EQ(folder_.Order(), c.listed);
    }
    // An imported file is stored unchanged, a refused one leaves the existing file alone, and the
    // broken one is never copied in.
    EXPECT_EQ(folder_.Read("Garden.txt"), garden);
    EXPECT_EQ(folder_.Read("Office.txt"), kOffice);
    EXPECT_FALSE(folder_.Exists("Broken.txt"));
}

TEST_F(ExistingPage, ExportSendsTheProfileAndRunsTenTicks) {
    // An FTP profile with every field filled.
    const std::string full =
        "4;Studio-5;192.168.10.20;photographer;Pass1234;192.168.10.2;/;0123456789ABCDEF0123456789;Studio-5;1;1;0;"
        "255.255.255.0;192.168.10.1;1;2121;";
    ASSERT_TRUE(folder_.WriteProfile("Studio-5", full));
    ASSERT_TRUE(folder_.WriteOrder({"Studio-5"}));
    ASSERT_TRUE(Attach("--version 01020415 --fill-reads"));
    Start();
    ASSERT_TRUE(ClickRow(0));
    Click(IDC_EXPORT);

    // Export swaps the buttons for the progress bar and its label.
    ASSERT_TRUE(WaitUntil([&] { return Visible(IDC_PROGRESS); }));
    for (int id : kAllButtons) EXPECT_FALSE(Visible(id)) << id;
    EXPECT_TRUE(Visible(IDC_EXPORTING_LABEL));
    EXPECT_EQ(TextOf(Control(IDC_EXPORTING_LABEL)), "Exporting.. ");
    // The completion phase: the bar climbs by ten at each tick.
    std::vector<int> seen;
    bool shot = false;
    WaitUntil([&] {
        DWORD_PTR position = 0;
        // If the query times out, position stays 0: nothing is appended and no screenshot is taken
        // on that pass.
        if (SendMessageTimeoutA(Control(IDC_PROGRESS), PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position) &&
            (seen.empty() || seen.back() != static_cast<int>(position)))
            seen.push_back(static_cast<int>(position));
        // The screenshot is taken once, on the first pass with the bar at 50 or beyond.
        if (!shot && position >= 50) shot = Screenshot(main_, "existing-exporting");
        // Polling ends when any untitled box of the program appears, or after 40 s. The checks
        // below then tell which of the two happened.
        return MessageBoxOf(process_.Id(), "") != nullptr;
    }, 40000);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_TRUE(shot);
    EXPECT_TRUE(Box("", "Export to ZEL904 ok!"));
    EXPECT_TRUE(NormalView());

    EXPECT_EQ(TextOf(Control(IDC_PORT_NUMBER)), "9");
    // The size checked is the profile text's length, full.size(), so every byte must have reached
    // the transmitter.
    EXPECT_EQ(vtx_.Received(), "3 1:" + std::to_string(full.size()));
    EXPECT_EQ(vtx_.Stored(), full);
    std::printf("export sent: %s\n", full.c_str());
    // What the port was set to, as the transmitter's end of the line sees it.
    EXPECT_EQ(vtx_.Ask("line"), "ok baud=38400 data=8 parity=none stop=1");
}

TEST_F(ExistingPage, FailedExportReturnsToTheButtons) {
    ASSERT_TRUE(folder_.WriteProfile("Office", kOffice));
    ASSERT_TRUE(folder_.WriteOrder({"Office"}));
    Start();
    const struct {
        const char* options;
        const char* text;
        DWORD atLeastMs;
    } cases[] = {
        {"--version 01020415 --fill-reads --fault wrong-code:1", "No response!", 0},
        // Never answering: the version query's 21 reads of 300 ms, the
        // second the line is given to settle, then the export's framed read
        // (the version read in the case before still stands) of 21 reads
        // of 300 ms again.
        {"--fault no-answer", "No response!", 21 * 300 + 1000 + 21 * 300},
    };
    // The second case relies on the first, whose version reply is still in force. Its minimum is
    // 21*300 + 1000 + 21*300 = 13600 ms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(Attach(c.options));
        ASSERT_TRUE(ClickRow(0));
        const DWORD start = GetTickCount();
        Click(IDC_EXPORT);
        EXPECT_TRUE(Box("", c.text, IDOK, 30000));
        // Unsigned subtraction of the tick counts stays correct even across a wrap of
        // GetTickCount.
        EXPECT_GE(GetTickCount() - start, c.atLeastMs);
        EXPECT_TRUE(NormalView());
    }
}

#ifdef ZEL_RECEIVER_DIR
TEST_F(ExistingPage, LinkTestThroughTheReceivingPrograms) {
    TempFolder received("rx");
    // This path goes into the profile stored on the transmitter, so the test image lands in the
    // test's own folder.
    const std::string upload = WithForwardSlashes(received.Path());
    NotifyListener notify(ZEL_RECEIVER_DIR);
    ASSERT_TRUE(notify.Listening()) << "RcvNotify does not listen";

    ASSERT_TRUE(folder_.WriteProfile("Office", kOffice));
    ASSERT_TRUE(folder_.WriteOrder({"Office"}));
    // Progress replies a second apart, so that the test view can be looked at.
    ASSERT_TRUE(Attach("--version 01020415 --fill-reads --tick-gap 0 --connect-wait 30000 --slow-progress 1000"));
    // The transmitter already holds this profile before the program starts; the link test reads it
    // back.
    const std::string inside = "3;Garden;0.0.0.0;;;127.0.0.1;" + upload + ";Garden12;Garden;5;3;1;0.0.0.0;0.0.0.0;0;8000;";
    ASSERT_TRUE(vtx_.Store(inside));
    Start();
    // The row is chosen by the keyboard, never clicked: no profile is current
    // until the link test reads one back.
    PostMessageA(Control(IDC_PROFILE_LIST), WM_KEYDOWN, VK_HOME, 0);
    // The keyboard selection is handled asynchronously, so the test waits for row 0 before
    // pressing Test.
    ASSERT_TRUE(WaitUntil([&] { return SelectedRow() == 0; }));
    Click(IDC_TEST);
    // The page's thread waits on the transmitter meanwhile: nothing here
    // sends it a message.
    ASSERT_TRUE(WaitUntil([&] { return Visible(IDC_PROGRESS); }));
    // The bar's empty part, near its right end, in the test's grey.
    RECT bar;
    // The probe point is 6 px left of the bar's right edge, at half its height.
    GetClientRect(Control(IDC_PROGRESS), &bar);
    EXPECT_TRUE(WaitUntil([&] {
        return ScreenColor(Control(IDC_PROGRESS), bar.right - 6, bar.bottom / 2) == RGB(90, 90, 90);
    }, 3000)) << std::hex << ScreenColor(Control(IDC_PROGRESS), bar.right - 6, bar.bottom / 2);
    EXPECT_TRUE(Screenshot(main_, "existing-testing"));
    char label[32] = {};
    GetWindowTextA(Control(IDC_EXPORTING_LABEL), label, sizeof label);
    EXPECT_STREQ(label, "Testing.. ");
    for (int id : kAllButtons) EXPECT_FALSE(Visible(id)) << id;

    HWND report = nullptr;
    // The report can take up to 60 s, because the transmitter replies to progress a second apart.
    ASSERT_TRUE(WaitUntil([&] {
        return (report = MessageBoxOf(process_.Id(), "ZEL Transmitter inside setting")) != nullptr;
    }, 60000));
    EXPECT_TRUE(Screenshot(report, "existing-test-report"));
    const std::string text =
        "Transmitter IP: DHCP \n\nPelu File Server IP: 127.0.0.1\n\nStatus: Success!\n\nFW Version: 1.2.4.15";
    EXPECT_TRUE(Box("ZEL Transmitter inside setting", text));
    std::printf("link test report:\n%s\n", text.c_str());
    EXPECT_TRUE(NormalView());
    std::string stored;
    // The receiving programs write the test picture into the upload folder named by the stored
    // profile.
    ASSERT_TRUE(ReadWholeFile(received / "TestImg.jpg", &stored));
    EXPECT_EQ(stored.size(), 2048u);

    // Edit, without a new click, opens what the transmitter holds.
    Click(IDC_EDIT);
    HWND edit = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (edit = FindDialogOf(process_.Id(), "Edit Profile")) != nullptr; }));
    EXPECT_EQ(TextOf(GetDlgItem(edit, IDC_SSID)), "Garden");
    EXPECT_EQ(TextOf(GetDlgItem(edit, IDC_UPLOAD_PATH)), upload);
    // Cancel is posted so the dialog closes without any question being asked.
    PostMessageA(GetDlgItem(edit, IDC_CANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(edit); }));

    // Office clicked, then a link test reads back another profile: saving
    // that one writes its own file and leaves Office's alone.
    ASSERT_TRUE(ClickRow(0));
    Click(IDC_TEST);
    EXPECT_TRUE(Box("ZEL Transmitter inside setting", text, IDOK, 60000));
    EXPECT_TRUE(NormalView());
    Click(IDC_EDIT);
    ASSERT_TRUE(WaitUntil([&] { return (edit = FindDialogOf(process_.Id(), "Edit Profile")) != nullptr; }));
    EXPECT_EQ(TextOf(GetDlgItem(edit, IDC_SSID)), "Garden");
    PostMessageA(GetDlgItem(edit, IDC_SAVE), BM_CLICK, 0, 0);
    EXPECT_TRUE(Box("Warning", "Do you want to save your change?", IDYES));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(edit); }));
    EXPECT_TRUE(folder_.Exists("Garden.txt"));
    EXPECT_EQ(folder_.Read("Office.txt"), kOffice);
    // Saving adds Garden to the list ahead of Office, which is left unchanged.
    EXPECT_TRUE(WaitUntil([&] { return Join(Listed()) == "Garden,Office"; })) << Join(Listed());
    // The notify listener is stopped explicitly before the temporary folders go away.
    notify.Stop();
}
#endif

}  // namespace
