// The edit dialog of ZEL.exe, opened from the existing-profiles page for a
// profile placed in the prefix's profile folder and driven from outside by
// its control ids; what Save does is read back from the profile files.
#include "ExistingPageTest.h"
#include "Screenshot.h"
#include "ZelWindows.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kTitle[] = "ZEL PC Kit";
const char kSaveQuestion[] = "Do you want to save your change?";
const char kReplaceQuestion[] = "You already have the same file name! Do you want to replace it?";
const char kLeaveQuestion[] = "Do you want to leave without saving?";

// Infrastructure automatic, WPA2/AES with an ASCII key, the kit's server.
const char kHome[] = "3;Home;0.0.0.0;;;192.168.1.10;D:/Pictures;Secret12;Home;5;3;1;0.0.0.0;0.0.0.0;0;8000;";

// WM_SETTEXT from a thread of its own: the change the edit reports may
// show a box, which holds the sender until it is answered.
struct TextSend {
    HWND window;
    std::string text;
};

DWORD WINAPI SendText(void* param) {
    auto* send = static_cast<TextSend*>(param);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(send->window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(send->text.c_str()), 0, 30000,
                        &ignored);
    delete send;
    return 0;
}

void Type(HWND edit, const std::string& text) {
    HANDLE thread = CreateThread(nullptr, 0, SendText, new TextSend{edit, text}, 0, nullptr);
    if (thread) CloseHandle(thread);
}

class EditDialog : public ExistingPageTest {
protected:
    // Lists the profiles (name and file text), starts ZEL.exe and opens the
    // edit dialog for the row `row`.
    void OpenOn(const std::vector<std::pair<std::string, std::string>>& profiles, int row) {
        std::vector<std::string> order;
        for (const auto& p : profiles) {
            ASSERT_TRUE(folder_.WriteProfile(p.first, p.second));
            order.push_back(p.first);
        }
        ASSERT_TRUE(folder_.WriteOrder(order));
        Start();
        ASSERT_TRUE(ClickRow(row));
        Click(IDC_EDIT);
        ASSERT_TRUE(WaitUntil([&] { return (dialog_ = FindDialogOf(process_.Id(), "Edit Profile")) != nullptr; }))
            << "no edit dialog";
    }

    HWND Item(int id) const { return GetDlgItem(dialog_, id); }
    void Press(int id) const { PostMessageA(Item(id), BM_CLICK, 0, 0); }
    bool Open() const { return IsWindow(dialog_) && IsWindowVisible(dialog_); }
    bool Closed() const { return WaitUntil([&] { return !IsWindow(dialog_); }, 5000); }
    LRESULT Ask(int id, UINT message) const {
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(Item(id), message, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        return static_cast<LRESULT>(answer);
    }
    bool Checked(int id) const { return Ask(id, BM_GETCHECK) == BST_CHECKED; }
    // Types into an edit where no box is expected, and waits for it.
    testing::AssertionResult TypeQuietly(int id, const std::string& text) {
        Type(Item(id), text);
        if (WaitUntil([&] { return TextOf(Item(id)) == text; }, 5000)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the edit " << id << " did not take \"" << text << "\"";
    }
    // Save and its question answered Yes: the dialog closes.
    testing::AssertionResult Saved() {
        Press(IDC_SAVE);
        testing::AssertionResult asked = Box("Warning", kSaveQuestion, IDYES);
        if (!asked) return asked;
        if (Closed()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the dialog stayed after saving";
    }

    HWND dialog_ = nullptr;
};

TEST_F(EditDialog, SaveRefusesWhatTheRulesForbid) {
    const std::string tkip63 = "4;Tk;10.0.0.7;;;10.0.0.1;C:/In;" + std::string(63, 'A') +
                               ";Tk;5;2;0;255.0.0.0;10.0.0.254;0;8000;";
    const struct {
        const char* name;
        std::string file;
        const char* ssid;  // typed before Save; null: as opened
        const char* message;
    } cases[] = {
        {"Tk", tkip63, nullptr, "Please type 64 Hexadecimal digitals! \n(For example\xA1\xA7" "abc12345...\xA1\xA8!)"},
        {"Pathless", "3;Pathless;0.0.0.0;;;192.168.1.10;Pictures;Secret12;Pathless;5;3;1;0.0.0.0;0.0.0.0;0;8000;",
         nullptr, "Update Path illegal, please select a correct path!"},
        {"Manual", "4;Manual;10.0.0.7;;;10.0.0.1;C:/In;;Manual;0;0;2;255.0.0.0;0.0.0.0;0;8000;", nullptr,
         "Please key the Gateway address!"},
        {"Peer", "2;Peer;10.0.0.7;;;10.0.0.1;C:/In;;Peer;0;0;2;255.0.0.0;0.0.0.0;0;8000;11;", nullptr,
         "Please key the Gateway address!"},
        // The SSID names the file: no way out of the profile folder.
        {"Home", kHome, "..\\Home", "Only alphanumeric characters are allowed"},
        {"Home", kHome, "Home ", "Only alphanumeric characters are allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.ssid ? std::string(" as ") + c.ssid : ""));
        ASSERT_NO_FATAL_FAILURE(OpenOn({{c.name, c.file}}, 0));
        if (c.ssid) {
            ASSERT_TRUE(TypeQuietly(IDC_SSID, c.ssid));
        }
        Press(IDC_SAVE);
        EXPECT_TRUE(Box(kTitle, c.message));
        Sleep(300);
        EXPECT_TRUE(Open()) << "the dialog must stay open";
        EXPECT_EQ(folder_.Read(std::string(c.name) + ".txt"), c.file);
        process_.Kill();
        ASSERT_TRUE(folder_.Empty());
    }
}

TEST_F(EditDialog, SavesUnchangedProfilesAsTheyWere) {
    const struct {
        const char* name;
        std::string file;
        std::string written;
        const char* screenshot;
    } cases[] = {
        // WEP with a hexadecimal key of ten digits, FTP with a log-in.
        {"Lab", kLab, kLab, "edit-ftp"},
        // Automatic addressing needs no gateway.
        {"Auto", "3;Auto;0.0.0.0;u;p;192.168.1.10;C:/In;;Auto;0;0;2;0.0.0.0;0.0.0.0;0;8000;",
         "3;Auto;0.0.0.0;u;p;192.168.1.10;C:/In;;Auto;0;0;0;0.0.0.0;0.0.0.0;0;8000;", nullptr},
        // The type no window creates stays what it was.
        {"Old", "1;Old;10.0.0.9;u;p;10.0.0.1;C:/In;;Old;0;0;2;255.0.0.0;10.0.0.1;0;8000;",
         "1;Old;10.0.0.9;u;p;10.0.0.1;C:/In;;Old;0;0;0;255.0.0.0;10.0.0.1;0;8000;", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenOn({{c.name, c.file}}, 0));
        if (c.screenshot) {
            WaitForPainting(dialog_);
            EXPECT_TRUE(Screenshot(dialog_, c.screenshot));
        }
        ASSERT_TRUE(Saved());
        EXPECT_EQ(folder_.Read(std::string(c.name) + ".txt"), c.written);
        process_.Kill();
        ASSERT_TRUE(folder_.Empty());
    }
}

TEST_F(EditDialog, AdHocWithoutChannelOpensOnSix) {
    const struct {
        const char* channel;  // as stored
        const char* screenshot;
    } cases[] = {
        {"", "edit-adhoc"},
        // Channels the list does not hold.
        {"14;", nullptr},
        {"0;", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        ASSERT_NO_FATAL_FAILURE(
            OpenOn({{"Peer", std::string("2;Peer;10.0.0.7;;;10.0.0.1;C:/In;;Peer;0;0;2;255.0.0.0;10.0.0.1;0;8000;") +
                                 c.channel}},
                   0));
        EXPECT_TRUE(Checked(IDC_CREATE_ADHOC));
        EXPECT_TRUE(IsWindowVisible(Item(IDC_RF_CHANNEL)));
        EXPECT_EQ(Ask(IDC_RF_CHANNEL, CB_GETCURSEL), 5);
        if (c.screenshot) {
            WaitForPainting(dialog_);
            EXPECT_TRUE(Screenshot(dialog_, c.screenshot));
        }
        ASSERT_TRUE(Saved());
        EXPECT_EQ(folder_.Read("Peer.txt"),
                  "2;Peer;10.0.0.7;Anonymous;;10.0.0.1;C:/In;;Peer;0;0;0;255.0.0.0;10.0.0.1;0;8000;6;");
        process_.Kill();
        ASSERT_TRUE(folder_.Empty());
    }
}

TEST_F(EditDialog, SsidRuleAsTyped) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({{"Home", kHome}}, 0));
    ASSERT_TRUE(TypeQuietly(IDC_SSID, "My Net"));
    Type(Item(IDC_SSID), "Caf\xE9");
    EXPECT_TRUE(Box(kTitle, "Only alphanumeric characters are allowed"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(Item(IDC_SSID)) == "My Net"; }, 5000)) << TextOf(Item(IDC_SSID));
}

TEST_F(EditDialog, RenameWritesTheNewFileAndListsItFirst) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({{"Lab", kLab}, {"Home", kHome}}, 1));
    ASSERT_TRUE(TypeQuietly(IDC_SSID, "Garage"));
    ASSERT_TRUE(Saved());
    EXPECT_FALSE(folder_.Exists("Home.txt"));
    EXPECT_EQ(folder_.Read("Garage.txt"),
              "3;Garage;0.0.0.0;Anonymous;;192.168.1.10;D:/Pictures;Secret12;Garage;5;3;1;0.0.0.0;0.0.0.0;0;8000;");
    EXPECT_TRUE(WaitUntil([&] { return Listed() == std::vector<std::string>{"Garage", "Lab"}; }, 5000))
        << Join(Listed());
    EXPECT_EQ(folder_.Order(), (std::vector<std::string>{"Garage", "Lab"}));
}

TEST_F(EditDialog, RenameOntoAnotherProfileAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({{"Lab", kLab}, {"Home", kHome}}, 1));
    ASSERT_TRUE(TypeQuietly(IDC_SSID, "Lab"));
    Press(IDC_SAVE);
    EXPECT_TRUE(Box("Warning", kSaveQuestion, IDYES));
    EXPECT_TRUE(Box("Warning", kReplaceQuestion, IDNO));
    Sleep(300);
    EXPECT_TRUE(Open());
    EXPECT_EQ(folder_.Read("Lab.txt"), kLab);
    EXPECT_EQ(folder_.Read("Home.txt"), kHome);

    // Leaving after the change asks; No stays, Yes leaves without saving.
    Press(IDC_CANCEL);
    EXPECT_TRUE(Box("Warning", kLeaveQuestion, IDNO));
    Sleep(300);
    EXPECT_TRUE(Open());
    Press(IDC_CANCEL);
    EXPECT_TRUE(Box("Warning", kLeaveQuestion, IDYES));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(folder_.Read("Lab.txt"), kLab);
    EXPECT_EQ(folder_.Read("Home.txt"), kHome);
}

TEST_F(EditDialog, CancelRightAfterOpeningAsksNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenOn({{"Home", kHome}}, 0));
    Press(IDC_CANCEL);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(MessageBoxOf(process_.Id(), nullptr), nullptr);
}

TEST_F(EditDialog, TargetThatCannotBeWrittenKeepsTheProfile) {
    // A folder where the new file would go: the write fails.
    ASSERT_TRUE(CreateDirectoryA((folder_ / "Garage.txt").c_str(), nullptr));
    ASSERT_NO_FATAL_FAILURE(OpenOn({{"Home", kHome}}, 0));
    ASSERT_TRUE(TypeQuietly(IDC_SSID, "Garage"));
    Press(IDC_SAVE);
    EXPECT_TRUE(Box("Warning", kSaveQuestion, IDYES));
    EXPECT_TRUE(Box("Warning", kReplaceQuestion, IDYES));
    EXPECT_TRUE(Box(kTitle, "Can not save the profile Garage!"));
    Sleep(300);
    EXPECT_TRUE(Open());
    EXPECT_EQ(folder_.Read("Home.txt"), kHome);
}

}  // namespace
