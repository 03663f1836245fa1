// kit_drive: drives a running ZEL.exe through its existing-profiles page by
// control ids, one step per run, so that the caller can look at the screen
// between steps. Prints what it saw; exit code 0 when the step succeeded.
//
//   kit_drive shown               the main window and the existing page are up
//   kit_drive select NAME         click the profile NAME in the list, wait
//                                 for its details
//   kit_drive export              Export; answers "Export to ZEL904 ok!"
//   kit_drive test                Test; waits for the report box, prints its text
//                                 and leaves it open
//   kit_drive close-report        presses OK on the report box
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RemoteListView.h"
#include "ZelWindows.h"
#include "resource.h"

namespace {

constexpr char kReportCaption[] = "ZEL Transmitter inside setting";
constexpr DWORD kStepWait = 60000;

DWORD ZelProcessId() {
    DWORD pid = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, "ZEL.exe") == 0) pid = entry.th32ProcessID;
    CloseHandle(snapshot);
    return pid;
}

int Fail(const std::string& what) {
    std::printf("kit_drive: %s\n", what.c_str());
    return 1;
}

struct Zel {
    DWORD pid = 0;
    HANDLE process = nullptr;
    HWND main = nullptr;
    HWND page = nullptr;

    ~Zel() {
        if (process) CloseHandle(process);
    }
    bool Find(std::string& problem) {
        if (!WaitUntil([&] { return (pid = ZelProcessId()) != 0; }, kStepWait)) {
            problem = "ZEL.exe does not run";
            return false;
        }
        process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
        if (!WaitUntil([&] { return (main = MainWindowOf(pid)) != nullptr; }, kStepWait)) {
            problem = "ZEL.exe shows no main window";
            return false;
        }
        if (!WaitUntil([&] { return ShownPage(main) == kExisting; }, kStepWait)) {
            problem = "the existing-profiles page is not shown";
            return false;
        }
        page = GetDlgItem(main, kExisting);
        return process != nullptr && page != nullptr;
    }
    HWND Control(int id) const { return GetDlgItem(page, id); }
    void Click(int id) const { PostMessageA(Control(id), BM_CLICK, 0, 0); }
    bool ButtonsBack() const {
        return IsWindowVisible(Control(IDC_EXPORT)) && IsWindowVisible(Control(IDC_TEST)) &&
               !IsWindowVisible(Control(IDC_PROGRESS));
    }
};

int Select(Zel& zel, const std::string& name) {
    RemoteListView list(zel.process, zel.Control(IDC_PROFILE_LIST));
    std::vector<std::string> names;
    WaitUntil([&] { return !(names = list.Column(0)).empty(); }, kStepWait);
    int row = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) row = static_cast<int>(i);
    if (row < 0) return Fail("no profile " + name + " in the list");
    RECT rect;
    if (!list.RowRect(row, &rect)) return Fail("the row of " + name + " has no place");
    PostClick(zel.Control(IDC_PROFILE_LIST), rect.left + 60, (rect.top + rect.bottom) / 2);
    const bool selected = WaitUntil([&] {
        std::vector<RemoteRow> rows = list.Rows(1);
        return row < static_cast<int>(rows.size()) && rows[row].selected;
    }, 10000);
    if (!selected) return Fail("the click did not select " + name);
    // The click fills the details list of the profile.
    RemoteListView details(zel.process, zel.Control(IDC_DETAILS_LIST));
    if (!WaitUntil([&] { return details.RowCount() > 0; }, 10000))
        return Fail("the details of " + name + " were not listed");
    std::printf("selected %s, %d details listed\n", name.c_str(), details.RowCount());
    return 0;
}

// The next box of ZEL.exe (with `caption`; any when null): its caption and
// text printed, pressed with OK unless kept open. Fails when its text is not
// `expected` (when given).
int AnswerBox(Zel& zel, const char* caption, bool keepOpen, const char* expected = nullptr) {
    HWND box = nullptr;
    if (!WaitUntil([&] { return (box = MessageBoxOf(zel.pid, caption)) != nullptr; }, kStepWait))
        return Fail(std::string("no box \"") + (caption ? caption : "") + "\" came");
    std::string text = MessageTextOf(box);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    char title[128] = {};
    GetWindowTextA(box, title, sizeof title);
    std::printf("box \"%s\": %s\n", title, text.c_str());
    if (!keepOpen) PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (expected && text != expected) return Fail(std::string("expected \"") + expected + "\"");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: kit_drive shown | select NAME | export | test | close-report");
    const std::string step = argv[1];
    Zel zel;
    std::string problem;
    if (!zel.Find(problem)) return Fail(problem);
    if (step == "shown") {
        std::printf("ZEL.exe shows its existing-profiles page\n");
        return 0;
    }
    if (step == "select" && argc > 2) return Select(zel, argv[2]);
    if (step == "export") {
        zel.Click(IDC_EXPORT);
        const int rc = AnswerBox(zel, nullptr, false, "Export to ZEL904 ok!");
        if (rc == 0 && !WaitUntil([&] { return zel.ButtonsBack(); }, kStepWait))
            return Fail("the page did not come back to its buttons after the export");
        return rc;
    }
    if (step == "test") {
        zel.Click(IDC_TEST);
        return AnswerBox(zel, kReportCaption, true);
    }
    if (step == "close-report") {
        const int rc = AnswerBox(zel, kReportCaption, false);
        if (rc == 0 && !WaitUntil([&] { return zel.ButtonsBack(); }, kStepWait))
            return Fail("the page did not come back to its buttons after the test");
        return rc;
    }
    return Fail("unknown step " + step);
}
