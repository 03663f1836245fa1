// Wizard step 5, confirmation and save: the main window on a thread of the
// test, opened on step 5 with the wizard's fields set exactly, driven by
// control ids; the profile folder is the prefix's own, put aside for the
// test.
#include "ConfirmProfile.h"
#include "ProfileFolderAside.h"
#include "TempFolder.h"
#include "WizardSample.h"
#include "ZelOnThread.h"
#include "ZelWindows.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Caption that Message() expects by default, the one on the application's plain notices; the
// replace question instead comes under "Warning".
const char kTitle[] = "ZEL PC Kit";
// The message texts are compared verbatim with the boxes' text, so any change of wording in the
// application must be made here too.
const char kOnlyAlnum[] = "Only alphanumeric characters are allowed";
const char kNameLength[] = "Profile name is limited up to 15 alphanumerical characters";
const char kReplace[] = "You already have the same file name! Do you want to replace it?";

// Gives back the whole file, or the marker "<no file>" when it can't be read, so a missing file
// fails EXPECT_EQ with a readable value instead of an empty string that might match an empty
// expectation.
std::string Bytes(const std::string& path) {
    std::string bytes;
    return ReadWholeFile(path, &bytes) ? bytes : "<no file>";
}

// What the profile writer makes of the wizard's fields.
std::string WriterBytes(const WizardProfile& w) {
    // A scratch folder of its own keeps the reference file out of the profile folder under test,
    // so writing it never touches the order file the tests check.
    TempFolder scratch("writer");
    std::string path = scratch / "p.txt";
    // "<not written>" differs from "<no file>", so a saved file that is missing can never compare
    // equal to a reference that failed to be written.
    return WriteProfileFile(path, ProfileOf(w)) ? Bytes(path) : "<not written>";
}

class ConfirmStepTest : public testing::Test {
protected:
    // Failing either assertion here stops the test before its body runs, so no test drives a
    // window whose profile folder wasn't put aside.
    void SetUp() override {
        ASSERT_TRUE(folder_.Ready());
        ASSERT_TRUE(zel_.Started());
    }

    // Returns an AssertionResult so each caller wraps it in ASSERT_TRUE and a failure to reach
    // step 5 explains itself.
    testing::AssertionResult Open(const WizardProfile& w) { return zel_.ShowStep(kStep5, w); }
    // Each call looks the control up anew in step 5's page of the main window, so handles are
    // never kept across a reopen.
    HWND Item(int id) { return PageItem(zel_.Main(), kStep5, id); }
    std::string Text(int id) { return TextOf(Item(id)); }

    // Expects a box with this caption, answers it with the given button and returns its text;
    // Settle afterwards lets the window finish what the answer sets off before the next check.
    // With no box, the EXPECT fails and the empty text also fails the caller's comparison.
    std::string Message(const char* caption = kTitle, int button = IDOK) {
        std::string text;
        EXPECT_TRUE(zel_.BoxAnswered(caption, button, &text));
        zel_.Settle();
        return text;
    }

    // Reads each row as a pair of its first and second column in display order, so one EXPECT_EQ
    // checks labels, values and their order together.
    std::vector<std::pair<std::string, std::string>> Rows() {
        HWND list = Item(IDC_CONFIRM_LIST);
        std::vector<std::pair<std::string, std::string>> rows;
        int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) rows.push_back({Cell(list, row, 0), Cell(list, row, 1)});
        return rows;
    }

    // The zeroed buffer makes a failed LVM_GETITEMTEXTA read as an empty string; the row goes in
    // wParam and the column in iSubItem, and text longer than 259 characters is cut to fit.
    static std::string Cell(HWND list, int row, int column) {
        char text[260] = {};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }

    // On step 5, Next is the button that saves, so typing the name and clicking it is the whole
    // save.
    void Save(const std::string& name) {
        zel_.Type(kStep5, IDC_PROFILE_NAME, name);
        zel_.Click(kStep5, IDC_NEXT);
    }

    testing::AssertionResult Saved() {
        // Succeeds once the existing-profiles page is shown, which is where a successful save
        // leads; otherwise the failure names the page still shown.
        if (WaitUntil([&] { return ShownPage(zel_.Main()) == kExisting; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "still on page " << ShownPage(zel_.Main()) << " after Save";
    }

    // Declared before zel_, so it is built first and destroyed last: the window is gone before the
    // profile folder is given back.
    ProfileFolderAside folder_;
    ZelOnThread zel_;
};

TEST_F(ConfirmStepTest, RowsShowTheProfileByNetworkType) {
    // Network type 3 shows as Infrastructure and 2 as Ad-hoc; ipAuto picks the Auto or manual
    // create type; only ad-hoc adds the RF channel row.
    struct Case {
        int networkType;
        int ipAuto;
        const char* title;
        const char* createType;
        bool channelRow;
    } cases[] = {
        {3, 1, "Infrastructure", "Infrastructure Auto", false},
        {3, 0, "Infrastructure", "Infrastructure Manua|", false},
        {2, 0, "Ad-hoc", "Ad-hoc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.createType);
        // Every case reopens step 5 with its own fields, so no rows carry over from the previous
        // case.
        ASSERT_TRUE(Open(CompletedWizard(c.networkType, c.ipAuto)));
        EXPECT_EQ(Text(IDC_TITLE), c.title);
        EXPECT_EQ(Text(IDC_PROFILE_NAME), "Office");  // the SSID, proposed
        // The rows in list order; the ID and Password rows are listed even with empty values.
        std::vector<std::pair<std::string, std::string>> expected = {
            {"Create Type", c.createType},
            {"SSID", "Office"},
            {"IP", "192.168.1.100"},
            {"Mask", "255.255.255.0"},
            {"Gateway", "192.168.1.254"},
            {"Security", "WPA2-PSK"},
            {"Encryption", "AES"},
            {"Key Type", "ASCII"},
            {"Key", "Secret12"},
            {"Server Type", "Pelu File Server"},
            {"Server IP", "192.168.1.99"},
            {"Server Port", "8000"},
            {"ID", ""},
            {"Password", ""},
            {"Pelu File Server Upload Path", "C:\\Received\\"},
        };
        // The channel row comes last, after the upload path, so it is appended rather than placed
        // in the list above.
        if (c.channelRow) expected.push_back({"RF Channel", "11"});
        EXPECT_EQ(Rows(), expected);

        HWND list = Item(IDC_CONFIRM_LIST);
        char caption[32] = {};
        LVCOLUMNA column = {};
        // Asking for text and width together lets one call per column check both; the same struct
        // and buffer are reused for column 1.
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = caption;
        column.cchTextMax = sizeof caption;
        ASSERT_TRUE(SendMessageA(list, LVM_GETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)));
        EXPECT_STREQ(caption, "Filed");
        EXPECT_EQ(column.cx, 120);
        ASSERT_TRUE(SendMessageA(list, LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&column)));
        EXPECT_STREQ(caption, "Value");
        EXPECT_EQ(column.cx, 240);
        RECT r;
        // The rectangle is in screen coordinates, so only width and height are compared and the
        // window's position doesn't matter.
        GetWindowRect(list, &r);
        EXPECT_EQ(r.right - r.left, 340);
        EXPECT_EQ(r.bottom - r.top, 210);
    }
}

TEST_F(ConfirmStepTest, NameRuleUndoesARefusedChange) {
    // Opened once: every refused change in the loop must fall back to the same 15-character name
    // typed first.
    ASSERT_TRUE(Open(CompletedWizard(3, 0)));
    struct Case {
        std::string typed;
        // Sixteen characters exceed the 15-character limit; the byte above 0x7F is expected to
        // draw the length message, not the alphanumeric one; the rest are the characters Windows
        // forbids in file names, plus a leading blank.
        const char* message;
    } cases[] = {
        {std::string(16, 'n'), kNameLength},
        {"Caf\xE9", kNameLength},
        {"..\\x", kOnlyAlnum},
        {"a/b", kOnlyAlnum},
        {"a:b", kOnlyAlnum},
        {"a*b", kOnlyAlnum},
        {"a?b", kOnlyAlnum},
        {"a\"b", kOnlyAlnum},
        {"a<b", kOnlyAlnum},
        {"a>b", kOnlyAlnum},
        {"a|b", kOnlyAlnum},
        {" lead", kOnlyAlnum},
    };
    // Fifteen characters sit exactly at the limit; NoBox proves the limit includes 15.
    const std::string accepted(15, 'n');
    zel_.Type(kStep5, IDC_PROFILE_NAME, accepted);
    ASSERT_TRUE(zel_.NoBox());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        zel_.Type(kStep5, IDC_PROFILE_NAME, c.typed);
        EXPECT_EQ(Message(), c.message);
        // After each refusal the field holds the last accepted text, not an empty or partly typed
        // one.
        EXPECT_EQ(Text(IDC_PROFILE_NAME), accepted);
    }
    // A blank inside the name, even at its end while typing, is kept.
    zel_.Type(kStep5, IDC_PROFILE_NAME, "My ");
    EXPECT_TRUE(zel_.NoBox());
    EXPECT_EQ(Text(IDC_PROFILE_NAME), "My ");
}

TEST_F(ConfirmStepTest, SaveWritesTheProfileOnTopOfTheOrderAndResetsTheWizard) {
    struct Case {
        const char* name;
        // "Ad hoc 1" shows that blanks inside a name are taken at save.
        WizardProfile fields;
    } cases[] = {
        {"Office2", CompletedWizard(3, 0)},
        {"Ad hoc 1", CompletedWizard(2, 0)},
    };
    ASSERT_TRUE(folder_.Make());
    // A profile already in the folder and listed in the order file, so each new save has something
    // to go ahead of.
    ASSERT_TRUE(WriteWholeFile(folder_ / "Old.txt", "3;Old;0.0.0.0;;;1.1.1.1;;;Old;0;0;2;0.0.0.0;0.0.0.0;0;8000;"));
    ASSERT_TRUE(WriteWholeFile(folder_.OrderFile(), "Old.txt\n"));
    // Mirrors what the order file should hold; each save is inserted at the front, newest first.
    std::vector<std::string> order = {"Old.txt"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open(c.fields));
        // The wizard is creating before the save and must stop creating after it.
        ASSERT_TRUE(zel_.Creating());
        Save(c.name);
        ASSERT_TRUE(Saved());
        // The saved bytes are compared with the profile writer's own output for the same fields,
        // so the file format is not spelled out here.
        EXPECT_EQ(Bytes(folder_ / (std::string(c.name) + ".txt")), WriterBytes(c.fields));
        order.insert(order.begin(), std::string(c.name) + ".txt");
        EXPECT_EQ(folder_.OrderEntries(), order);
        // Back to a new wizard's start.
        WizardProfile after = zel_.Fields();
        EXPECT_EQ(after.ssid, "");
        EXPECT_EQ(after.ipAuto, 1);
        EXPECT_EQ(after.ipAddress, "0.0.0.0");
        EXPECT_EQ(after.serverIp, "0.0.0.0");
        EXPECT_EQ(after.serverPort, "");
        EXPECT_EQ(after.uploadPath, "");
        EXPECT_EQ(after.key, "");
        EXPECT_EQ(after.anonymous, 1);
        // A sum of zero means each done flag is zero, as long as the flags are 0 or 1.
        EXPECT_EQ(after.serverStepDone + after.securityStepDone + after.ipStepDone, 0);
        EXPECT_FALSE(zel_.Creating());
    }
}

TEST_F(ConfirmStepTest, SavingOverAnExistingNameAsksFirst) {
    // Both files hold the same bytes; Home.txt is second in the order, so whether the replaced
    // profile moves to the top can be seen.
    const char* old = "3;Home;0.0.0.0;;;1.1.1.1;;;Home;0;0;2;0.0.0.0;0.0.0.0;0;8000;";
    const std::vector<std::string> order = {"Other.txt", "Home.txt"};
    ASSERT_TRUE(folder_.Make());
    ASSERT_TRUE(WriteWholeFile(folder_ / "Home.txt", old));
    ASSERT_TRUE(WriteWholeFile(folder_ / "Other.txt", old));
    ASSERT_TRUE(WriteWholeFile(folder_.OrderFile(), "Other.txt\nHome.txt\n"));
    WizardProfile w = CompletedWizard(3, 0);
    ASSERT_TRUE(Open(w));

    Save("Home");
    // Answering No to the replace question leaves step 5, the old file and creating mode as they
    // were, with no further box.
    EXPECT_EQ(Message("Warning", IDNO), kReplace);
    EXPECT_TRUE(zel_.NoBox());
    EXPECT_EQ(ShownPage(zel_.Main()), kStep5);
    EXPECT_EQ(Bytes(folder_ / "Home.txt"), old);
    EXPECT_TRUE(zel_.Creating());

    // Clicking Next again asks again; answering Yes writes the new profile over the old one.
    zel_.Click(kStep5, IDC_NEXT);
    EXPECT_EQ(Message("Warning", IDYES), kReplace);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Bytes(folder_ / "Home.txt"), WriterBytes(w));
    // The replaced profile keeps its place.
    EXPECT_EQ(folder_.OrderEntries(), order);
}

TEST_F(ConfirmStepTest, RefusedNamesAtSaveWriteNothing) {
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "Please key the profile name!"},
        {"Home ", kOnlyAlnum},  // the order file can't hold a trailing blank
    };
    ASSERT_TRUE(Open(CompletedWizard(3, 0)));
    // The same page is used for both cases, each of which must leave the wizard on step 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Save(c.name);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(ShownPage(zel_.Main()), kStep5);
    }
    // The folder was never made in this test, so no ".txt", no "Home .txt" and no order file means
    // neither refusal created anything.
    EXPECT_EQ(GetFileAttributesA((folder_ / ".txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((folder_ / "Home .txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(folder_.OrderFile().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ConfirmStepTest, ProfileThatCantBeWrittenIsReportedAndTheStepStays) {
    // The profile's file name is taken by a folder: the file can't be made.
    const char* order = "Blocked.txt\n";
    ASSERT_TRUE(folder_.Make());
    // A folder named like the profile file makes the name count as taken, so the replace question
    // comes before the failure.
    ASSERT_TRUE(CreateDirectoryA((folder_ / "Blocked.txt").c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFile(folder_.OrderFile(), order));
    ASSERT_TRUE(Open(CompletedWizard(3, 0)));
    Save("Blocked");
    EXPECT_EQ(Message("Warning", IDYES), kReplace);
    // The failure message carries the full path of the file that couldn't be made.
    EXPECT_EQ(Message(), "Can not save the profile " + (folder_ / "Blocked.txt") + "!");
    EXPECT_TRUE(zel_.NoBox());
    EXPECT_EQ(ShownPage(zel_.Main()), kStep5);
    EXPECT_TRUE(zel_.Creating());
    // A failed save leaves the order file byte for byte as it was.
    EXPECT_EQ(Bytes(folder_.OrderFile()), order);

    // No profile folder at all: a file stands where it should be.
    ASSERT_TRUE(folder_.Remove());
    // A plain file stands at the profile folder's path; only the failure notice is expected here,
    // with no replace question first.
    ASSERT_TRUE(WriteWholeFile(folder_.Folder(), "not a folder"));
    ASSERT_TRUE(Open(CompletedWizard(3, 0)));
    Save("Office");
    EXPECT_EQ(Message(), "Can not save the profile " + (folder_ / "Office.txt") + "!");
    EXPECT_EQ(ShownPage(zel_.Main()), kStep5);
    // The file standing in the folder's place is left unchanged.
    EXPECT_EQ(Bytes(folder_.Folder()), "not a folder");
}

TEST_F(ConfirmStepTest, UnreadableOrderFileIsReportedAndTheSaveGoesOn) {
    // The order file's name is taken by a folder: it can't be opened.
    ASSERT_TRUE(folder_.Make());
    // A folder at the order file's path makes the order file impossible to open.
    ASSERT_TRUE(CreateDirectoryA(folder_.OrderFile().c_str(), nullptr));
    WizardProfile w = CompletedWizard(3, 0);
    ASSERT_TRUE(Open(w));
    Save("Office");
    // This notice is expected with an empty caption, hence Message("").
    EXPECT_EQ(Message(""), "Open INI File fail!");
    // The existing profiles, shown next, can't read it either and say so.
    std::string listing;
    // A null caption takes the next box whatever its caption; its text must mention the same
    // failure.
    ASSERT_TRUE(zel_.BoxAnswered(nullptr, IDOK, &listing));
    EXPECT_NE(listing.find("Open INI File"), std::string::npos) << listing;
    // Despite both notices, the save finishes and the profile file is written as usual.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Bytes(folder_ / "Office.txt"), WriterBytes(w));
}

TEST_F(ConfirmStepTest, BackSavesNothing) {
    ASSERT_TRUE(Open(CompletedWizard(3, 0)));
    zel_.Click(kStep5, IDC_BACK);
    // Back leads to step 4 and the wizard keeps creating.
    ASSERT_TRUE(WaitUntil([&] { return ShownPage(zel_.Main()) == kStep4; }));
    EXPECT_TRUE(zel_.Creating());
    // "Office" is the SSID the page proposes as the name, so this is the file a save would have
    // made.
    EXPECT_EQ(GetFileAttributesA((folder_ / "Office.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
