/*
 * Gives the wireless tests their fixtures. WlanWorld owns a temporary folder holding world.txt and
 * calls.log, publishes both paths through environment variables, and reads the log back line by
 * line to check calls, stored profiles and handle balance. AdapterGuid reads adapters through
 * GetAdaptersInfo. AdapterAddressSet writes a request file and waits for it to disappear.
 * DialogHost copies the host program, the simulated library and optional files into its own
 * folder. Start launches the host and finds its "Connect" dialog, which must happen before the
 * dialog methods are used; the other methods then post messages to the dialog until Ended reads
 * the host's result file.
 */
#include <winsock2.h>

#include "WlanTestWorld.h"

#include "WinePaths.h"
#include "ZelWindows.h"

#include <iphlpapi.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

const char kAppTitle[] = "ZEL PC Kit";
// Control identifiers in the "Connect" dialog, passed to GetDlgItem for the status text and the
// two buttons.
const int kStatusLine = 1058;
const int kConnect = 1055;
const int kCancel = 1057;

// getline removes '\n' but keeps a '\r', so lines written with CR-LF would otherwise not compare
// equal to the expected text.
std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

}  // namespace

// ---- world and log

WlanWorld::WlanWorld() {
    // The environment variables are set before anything uses the simulated library, so both this
    // process and programs started later find this folder's files.
    SetEnvironmentVariableA("ZEL_WLAN_WORLD", (folder_ / "world.txt").c_str());
    SetEnvironmentVariableA("ZEL_WLAN_LOG", (folder_ / "calls.log").c_str());
    // Writes an empty world so the file exists before any test describes one.
    Describe("");
}

WlanWorld::~WlanWorld() {
    // A null value deletes the variable, so code that runs later does not find paths into this
    // world's folder.
    SetEnvironmentVariableA("ZEL_WLAN_WORLD", nullptr);
    SetEnvironmentVariableA("ZEL_WLAN_LOG", nullptr);
}

void WlanWorld::Describe(const std::string& text) { WriteWholeFile(folder_ / "world.txt", text); }

std::vector<std::string> WlanWorld::Log() const {
    std::string bytes;
    // The result of ReadWholeFile is not checked; with no log yet, bytes stays empty and no lines
    // come back.
    ReadWholeFile(folder_ / "calls.log", &bytes);
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) lines.push_back(Trimmed(line));
    return lines;
}

std::vector<std::string> WlanWorld::Calls(const std::string& call) const {
    std::vector<std::string> found;
    // The call name must be the whole first word. "WlanConnect" matches "WlanConnect" and
    // "WlanConnect handle=1", but not "WlanConnectEx ...".
    for (const std::string& line : Log())
        if (line.compare(0, call.size(), call) == 0 &&
            (line.size() == call.size() || line[call.size()] == ' '))
            found.push_back(line);
    return found;
}

std::vector<std::string> WlanWorld::StoredDocuments() const {
    std::vector<std::string> documents;
    std::string current;
    bool inside = false;
    // Lines between "profile {" and a line that begins with "} profile" are joined with '\n'. A
    // block that is never closed is not returned.
    for (const std::string& line : Log()) {
        if (!inside && line == "profile {") {
            inside = true;
            current.clear();
        } else if (inside && line.compare(0, 9, "} profile") == 0) {
            inside = false;
            documents.push_back(current);
        } else if (inside) {
            current += line + "\n";
        }
    }
    return documents;
}

testing::AssertionResult WlanWorld::HandlesBalanced() const {
    std::vector<std::string> opened, closed;
    for (const std::string& line : Log()) {
        // 10 is the length of "-> handle=" and 23 that of "WlanCloseHandle handle=", so each list
        // gets the handle text, for example "7".
        size_t at = line.find("-> handle=");
        if (line.compare(0, 15, "WlanOpenHandle ") == 0 && at != std::string::npos) opened.push_back(line.substr(at + 10));
        if (line.compare(0, 23, "WlanCloseHandle handle=") == 0) closed.push_back(line.substr(23));
    }
    // After sorting, the two lists are compared as multisets: the order of closing doesn't matter,
    // but any handle opened or closed without a match makes them differ.
    std::sort(opened.begin(), opened.end());
    std::sort(closed.begin(), closed.end());
    if (opened == closed) return testing::AssertionSuccess() << opened.size() << " handles";
    return testing::AssertionFailure() << opened.size() << " handles opened, " << closed.size() << " closed";
}

// The file is deleted rather than emptied; until the library writes again, Log returns no lines.
void WlanWorld::ClearLog() { DeleteFileA((folder_ / "calls.log").c_str()); }

// ---- adapters

std::string AdapterGuid(const char* adapter) {
    ULONG size = 0;
    // The first call, with no buffer, only reports the size needed. A buffer of at least one byte
    // keeps data() usable when that size is 0.
    GetAdaptersInfo(nullptr, &size);
    std::vector<unsigned char> buffer(size ? size : 1);
    if (GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size) != ERROR_SUCCESS) return "";
    for (auto* a = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()); a; a = a->Next) {
        std::string name = a->AdapterName;
        // Adapters are matched by Description. AdapterName holds the GUID in braces, so the first
        // and last characters are cut off and the rest is lower-cased.
        if (std::string(a->Description) != adapter || name.size() < 2) continue;
        std::string guid = name.substr(1, name.size() - 2);
        for (char& c : guid) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return guid;
    }
    return "";
}

testing::AssertionResult AdapterAddressSet(const char* adapter, const char* address) {
    char folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableA("ZEL_NETNS_REQUESTS", folder, sizeof folder))
        return testing::AssertionFailure() << "ZEL_NETNS_REQUESTS is not set: run through in-wifi-netns.sh";
    // The request is "<folder>\<adapter>.address" and holds the address. Its deletion by the other
    // side is the only sign that the change was made, checked for up to 5000 ms.
    std::string request = std::string(folder) + "\\" + adapter + ".address";
    if (!WriteWholeFile(request, address)) return testing::AssertionFailure() << "cannot write " << request;
    if (!WaitUntil([&] { return GetFileAttributesA(request.c_str()) == INVALID_FILE_ATTRIBUTES; }, 5000))
        return testing::AssertionFailure() << "the address " << address << " of " << adapter << " was not set";
    return testing::AssertionSuccess();
}

// ---- the dialog host

DialogHost::DialogHost(HostParts parts) {
    const std::string& to = folder_.Path();
    // Later steps put staged_ after their copy, so each copy is still tried after an earlier one
    // failed; any failure leaves staged_ false.
    staged_ = CopyInto(WLAN_DIALOG_HOST, to, "wlan_dialog_host.exe") && CopyInto(WLAN_SIM_LIBRARY, to, "wlanapi.dll");
    if (parts.profileTemplate) staged_ = CopyInto(ZEL_PROFILE_TEMPLATE, to, "Profile.xml") && staged_;
#ifdef ZEL_SKIN_ART
    std::string art = WinPathOf(ZEL_SKIN_ART);
    staged_ = CopyInto(ZEL_SKIN_LIBRARY, to, "PLSkin3.dll") && CopyInto(ZEL_IMAGE_LIBRARY, to, "PLImgRW3.dll") &&
              CopyTree(art + "\\BG", to + "\\BG") && CopyTree(art + "\\Button", to + "\\Button") &&
              CopyFileA((art + "\\hand.cur").c_str(), (to + "\\hand.cur").c_str(), FALSE) && staged_;
#endif
}

testing::AssertionResult DialogHost::Start(const std::string& arguments) {
    // Removing the old result keeps Ended from reading a file left by an earlier run.
    DeleteFileA((folder_ / "result.txt").c_str());
    // The host gets the result path as its first argument; the request arguments follow unquoted,
    // so each word of them becomes its own argument.
    std::string line = "\"" + folder_ / "wlan_dialog_host.exe" + "\" \"" + folder_ / "result.txt" + "\" " + arguments;
    if (!process_.Start(line, folder_.Path().c_str())) return testing::AssertionFailure() << "cannot start " << line;
    // The wait stops early if the host exits. The extra !dialog_ test makes an exit without a
    // dialog a failure instead of a success.
    if (!WaitUntil([&] { return (dialog_ = FindDialogOf(process_.Id(), "Connect")) != nullptr || !process_.Running(); },
                   15000) ||
        !dialog_)
        return testing::AssertionFailure() << "no \"Connect\" dialog from " << line;
    return testing::AssertionSuccess();
}

std::string DialogHost::Status() const {
    // Asked of the dialog itself (with a time-out): it answers while it waits.
    return TextOf(GetDlgItem(dialog_, kStatusLine));
}

bool DialogHost::ButtonsEnabled() const {
    return IsWindowEnabled(GetDlgItem(dialog_, kConnect)) && IsWindowEnabled(GetDlgItem(dialog_, kCancel));
}

void DialogHost::PressConnect() const {
    // A posted BN_CLICKED with the button's handle as lParam acts like a click without blocking
    // the test while the dialog works.
    PostMessageA(dialog_, WM_COMMAND, MAKEWPARAM(kConnect, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog_, kConnect)));
}

// Sends the same command as choosing Close from the window's system menu.
void DialogHost::CloseFromSystemMenu() const { PostMessageA(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0); }

testing::AssertionResult DialogHost::MessageAnswered(std::string* text, DWORD timeoutMs) {
    HWND box = nullptr;
    if (!WaitUntil([&] { return (box = MessageBoxOf(process_.Id(), kAppTitle)) != nullptr || !process_.Running(); },
                   timeoutMs) ||
        !box)
        return testing::AssertionFailure() << "no message box within " << timeoutMs << " ms; status \"" << Status()
                                           << "\"";
    *text = MessageTextOf(box);
    // The box is answered with OK. The wait for it to close is limited to 5 s, and its result is
    // not checked.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    WaitUntil([&] { return !IsWindow(box); }, 5000);
    return testing::AssertionSuccess();
}

testing::AssertionResult DialogHost::Ended(std::string* result, DWORD timeoutMs) {
    // A negative result from Wait means the host is still running when the time runs out; the
    // result file is read only after it has exited.
    if (process_.Wait(timeoutMs) < 0)
        return testing::AssertionFailure() << "the dialog is still open after " << timeoutMs << " ms; status \""
                                           << Status() << "\"";
    if (!ReadWholeFile(folder_ / "result.txt", result)) return testing::AssertionFailure() << "the host wrote no result";
    return testing::AssertionSuccess();
}
