// PlRcv and RcvNotify as they run: real programs under Wine, a peer on
// loopback in the part of the transmitter, real files in a scratch folder.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "MessageBoxWatcher.h"
#include "ReceiverBounds.h"
#include "TempFolder.h"
#include "TransferPeer.h"
#include "WinePaths.h"
#include "Winsock.h"

namespace {

const DWORD kWait = 20000;

std::string PlRcvPath() { return WinPathOf(PLRCV_PATH); }
std::string RcvNotifyPath() { return WinPathOf(RCVNOTIFY_PATH); }

std::string DatedPrefix() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d_", now.wYear, now.wMonth, now.wDay);
    return text;
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsEmptyFolder(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool empty = true;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..") empty = false;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return empty;
}

int CountProcessesNamed(const char* exeName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    int count = 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, exeName) == 0) ++count;
    CloseHandle(snapshot);
    return count;
}

// Deterministic file contents that no shifted or truncated copy matches.
std::string Pattern(size_t size, unsigned seed = 1) {
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 16);
    }
    return bytes;
}

// Sum of the counts in a run of "%d;Receiving bytes" replies, or -1 when
// the text is anything else.
long long ProgressTotal(const std::string& replies) {
    static const std::string kTail = ";Receiving bytes";
    long long total = 0;
    size_t at = 0;
    while (at < replies.size()) {
        size_t tail = replies.find(kTail, at);
        if (tail == std::string::npos || tail == at) return -1;
        for (size_t i = at; i < tail; ++i)
            if (replies[i] < '0' || replies[i] > '9') return -1;
        total += std::stoll(replies.substr(at, tail - at));
        at = tail + kTail.size();
    }
    return total;
}

std::string ReadFileOrMark(const std::string& path) {
    std::string bytes;
    return ReadWholeFile(path, &bytes) ? bytes : std::string("<missing>");
}

// A port held on every address, as by another program.
class PortTaken {
public:
    PortTaken(int type, unsigned short port) {
        WSADATA data;
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        if (!started_) return;
        s_ = socket(AF_INET, type, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        held_ = bind(s_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                (type != SOCK_STREAM || listen(s_, 1) == 0);
    }
    ~PortTaken() {
        if (s_ != INVALID_SOCKET) closesocket(s_);
        if (started_) WSACleanup();
    }
    PortTaken(const PortTaken&) = delete;
    PortTaken& operator=(const PortTaken&) = delete;
    bool Held() const { return held_; }

private:
    bool started_ = false;
    SOCKET s_ = INVALID_SOCKET;
    bool held_ = false;
};

// Runs `commandLine` to its end with its standard output and error in
// files; its exit code, or -1 when it is still running after `timeoutMs`.
long RunCapturingStreams(const std::string& commandLine, std::string* output, std::string* errors,
                         DWORD timeoutMs) {
    TempFolder folder("rcvs");
    const std::string outPath = folder / "out.txt", errPath = folder / "err.txt";
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, 0, nullptr);
    HANDLE err = CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION info = {};
    std::string line = commandLine;
    bool started = out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                   CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &info);
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
    if (!started) return -1;
    DWORD code = 0;
    if (WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, 5000);
        code = static_cast<DWORD>(-1);
    } else {
        GetExitCodeProcess(info.hProcess, &code);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    *output = ReadFileOrMark(outPath);
    *errors = ReadFileOrMark(errPath);
    return static_cast<long>(code);
}

// A set-up failure names the call, then ": " and the system's text for it.
::testing::AssertionResult NamesFailedCall(const std::string& call, const std::string& errors) {
    const std::string head = call + ": ";
    if (errors.compare(0, head.size(), head) == 0 && errors.size() > head.size() + 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "standard error: " << errors;
}

// A test setting of the receiving server (one of its shortened waits), in
// the environment of the programs the test starts until the owner goes.
class ServerSetting {
public:
    ServerSetting(const char* name, const char* milliseconds) : name_(name) {
        SetEnvironmentVariableA(name, milliseconds);
    }
    ~ServerSetting() { SetEnvironmentVariableA(name_, nullptr); }
    ServerSetting(const ServerSetting&) = delete;
    ServerSetting& operator=(const ServerSetting&) = delete;

private:
    const char* name_;
};

class ReceivingServer : public ::testing::Test {
protected:
    // No program is left behind, and no box is shown that the test did not expect.
    void TearDown() override {
        KillProcessesNamed("RcvNotify.exe");
        KillProcessesNamed("PlRcv.exe");
        for (const auto& box : boxes_.Seen())
            ADD_FAILURE() << "unexpected box " << box.caption << ": " << box.text;
    }

    // Every box is answered, so that none is left hanging, unless a test
    // wants to see it close by itself; a test that expects one clears what
    // it has checked.
    std::atomic<bool> answerBoxes_{true};
    MessageBoxWatcher boxes_{[this](const std::string&, const std::string&) {
        return answerBoxes_ ? IDOK : 0;
    }};

    bool StartServer() { return server_.Start(PlRcvPath()); }

    // Connects, sends the header and returns the server's first answer.
    std::string Open(const std::string& header) {
        if (!peer_.Connect(kWait)) return "<no connection>";
        peer_.Send(header);
        return peer_.ReadAnswer(kWait);
    }

    TempFolder scratch_{"rcv"};
    ChildProcess server_;
    TransferPeer peer_;
};

}  // namespace

// Files of one connection each, stored where their name says.
TEST_F(ReceivingServer, StoresTheFileWhereTheNameSays) {
    const std::string dated = DatedPrefix();
    struct {
        const char* name;
        size_t size;
        size_t piece;          // bytes per send
        bool folderExists;
        const char* stored;      // relative to the folder, "@" for the dated prefix; null: no file
        const char* madeFolder;  // likewise; null: the folder itself
    } cases[] = {
        // A missing folder is made when its parent exists.
        {"IMG_0001.JPG", 12345, 12345, false, "IMG_0001.JPG", nullptr},
        {"IMG_0001.JPG", 12345, 12345, true, "IMG_0001.JPG", nullptr},
        {"AB12@IMG_0001.JPG", 10, 10, true, "@AB12\\IMG_0001.JPG", "@AB12"},
        // The fifth character is "@": tag "user", file "example.com".
        {"user@example.com", 1, 1, true, "@user\\example.com", "@user"},
        {"AB12@Sub.fld", 5, 5, true, nullptr, "@AB12"},
        {"many.bin", 70000, 100, true, "many.bin", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root("rcv");
        const std::string folder = root / "in";
        if (c.folderExists) {
            ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        }
        auto local = [&](std::string relative) {
            if (relative[0] == '@') relative = dated + relative.substr(1);
            return folder + "\\" + relative;
        };
        const std::string data = Pattern(c.size);
        ASSERT_TRUE(StartServer());
        EXPECT_EQ("ReadyImg;" + std::string(c.name) + ";" + std::to_string(c.size) + ";",
                  Open(TransferHeaderText(c.name, c.size, folder)));
        std::string replies = peer_.SendAndCollect(data, c.piece, kWait);
        EXPECT_EQ(static_cast<long long>(c.size), ProgressTotal(replies)) << replies;
        EXPECT_EQ(0, server_.Wait(kWait));
        EXPECT_TRUE(IsFolder(c.madeFolder ? local(c.madeFolder) : folder));
        if (c.stored) {
            EXPECT_TRUE(ReadFileOrMark(local(c.stored)) == data) << local(c.stored);
        } else {
            EXPECT_TRUE(IsEmptyFolder(local(c.madeFolder)));
        }
    }
}

TEST_F(ReceivingServer, AcknowledgesEachReceiveWithItsCount) {
    ASSERT_TRUE(StartServer());
    std::string folder = scratch_.Path();
    ASSERT_EQ("ReadyImg;IMG_0001.JPG;10000;",
              Open(TransferHeaderText("IMG_0001.JPG", 10000, folder)));
    const std::string data = Pattern(10000);
    // Each piece waits for its reply, so that each arrives in a receive of its own.
    const size_t pieces[] = {4000, 4000, 2000};
    size_t at = 0;
    for (size_t piece : pieces) {
        ASSERT_TRUE(peer_.Send(data.substr(at, piece)));
        std::string expected = std::to_string(piece) + ";Receiving bytes";
        EXPECT_EQ(expected, peer_.Read(expected.size(), kWait));
        at += piece;
    }
    EXPECT_EQ("", peer_.ReadToEnd(kWait));
    EXPECT_EQ(0, server_.Wait(kWait));
    EXPECT_TRUE(ReadFileOrMark(scratch_ / "IMG_0001.JPG") == data);
}

TEST_F(ReceivingServer, ReplacesAnExistingFile) {
    ASSERT_TRUE(WriteWholeFile(scratch_ / "a.jpg", std::string(5000, 'o')));
    ASSERT_TRUE(StartServer());
    ASSERT_EQ("ReadyImg;a.jpg;3;", Open(TransferHeaderText("a.jpg", 3, scratch_.Path())));
    peer_.SendAndCollect("new", 3, kWait);
    EXPECT_EQ(0, server_.Wait(kWait));
    EXPECT_EQ("new", ReadFileOrMark(scratch_ / "a.jpg"));
}

// Bytes sent with the header are dropped; the server waits for the full count.
TEST_F(ReceivingServer, DropsDataSentWithTheHeader) {
    ASSERT_TRUE(StartServer());
    std::string header = TransferHeaderText("a.bin", 6, scratch_.Path());
    ASSERT_EQ("ReadyImg;a.bin;6;", Open(header + "xyz"));
    EXPECT_EQ("6;Receiving bytes", peer_.SendAndCollect("123456", 6, kWait));
    EXPECT_EQ(0, server_.Wait(kWait));
    EXPECT_EQ("123456", ReadFileOrMark(scratch_ / "a.bin"));
}

// Headers as the transmitter may send them: without the final ";", and with
// the upload path in the profile's form, "/" for every "\".
TEST_F(ReceivingServer, AcceptsHeadersAsTheTransmitterSendsThem) {
    std::string slashed = scratch_.Path();
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::string headers[] = {
        "SendImg;AB12@IMG_0001.JPG;4;" + scratch_.Path(),
        "SendImg;AB12@IMG_0001.JPG;4;" + slashed + ";",
    };
    const std::string stored = scratch_ / (DatedPrefix() + "AB12\\IMG_0001.JPG");
    for (const auto& header : headers) {
        SCOPED_TRACE(header);
        DeleteFileA(stored.c_str());
        ASSERT_TRUE(StartServer());
        ASSERT_EQ("ReadyImg;AB12@IMG_0001.JPG;4;", Open(header));
        peer_.SendAndCollect("data", 4, kWait);
        EXPECT_EQ(0, server_.Wait(kWait));
        EXPECT_EQ("data", ReadFileOrMark(stored));
    }
}

// Dated folders follow the UTC date even where the local date differs. The
// test runs in a zone of UTC+14 (set by its test entry), whose date differs
// from the UTC date from 10:00 to 24:00 UTC; at other hours it cannot tell.
TEST_F(ReceivingServer, DatesTheFolderInUtc) {
    SYSTEMTIME utc, local;
    GetSystemTime(&utc);
    GetLocalTime(&local);
    if (utc.wDay == local.wDay) GTEST_SKIP() << "local and UTC date are the same now";
    ASSERT_TRUE(StartServer());
    ASSERT_EQ("ReadyImg;AB12@a.jpg;1;", Open(TransferHeaderText("AB12@a.jpg", 1, scratch_.Path())));
    peer_.SendAndCollect("z", 1, kWait);
    EXPECT_EQ(0, server_.Wait(kWait));
    EXPECT_EQ("z", ReadFileOrMark(scratch_ / (DatedPrefix() + "AB12\\a.jpg")));
}

// The file holds exactly what arrived when the peer stops early.
TEST_F(ReceivingServer, StoresOnlyWhatArrivedWhenThePeerStopsEarly) {
    ASSERT_TRUE(StartServer());
    ASSERT_EQ("ReadyImg;part.jpg;10;", Open(TransferHeaderText("part.jpg", 10, scratch_.Path())));
    ASSERT_TRUE(peer_.Send("abcd"));
    EXPECT_EQ("4;Receiving bytes", peer_.Read(17, kWait));
    peer_.EndSending();
    EXPECT_EQ("", peer_.ReadToEnd(kWait));
    EXPECT_EQ(0, server_.Wait(kWait));
    EXPECT_EQ("abcd", ReadFileOrMark(scratch_ / "part.jpg"));
}

TEST_F(ReceivingServer, StoresNothingForAnEmptyFile) {
    struct {
        const char* header;  // the folder follows
        const char* reply;
    } cases[] = {
        {"SendImg;IMG_0001.JPG;0;", "ReadyImg;IMG_0001.JPG;0;"},
        {"SendImg;IMG_0001.JPG;none;", "ReadyImg;IMG_0001.JPG;none;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        std::string folder = scratch_ / "new";
        ASSERT_TRUE(StartServer());
        EXPECT_EQ(c.reply, Open(c.header + folder + ";"));
        EXPECT_EQ("", peer_.ReadToEnd(kWait));
        EXPECT_EQ(0, server_.Wait(kWait));
        EXPECT_FALSE(Exists(folder));
    }
}

// Refused headers are answered "RecvErr;error;error;" and nothing is stored,
// above all nothing outside the folder the transmitter names.
TEST_F(ReceivingServer, RefusesBadHeadersAndStoresNothing) {
    const std::string folder = scratch_ / "box\\in";
    ASSERT_TRUE(CreateDirectoryA((scratch_ / "box").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string longFolder = folder + "\\" + std::string(119, 'f');
    struct {
        std::string header;
        const char* escaped;  // where an unsafe name would have written, relative to box
    } cases[] = {
        {"sendimg;a.jpg;1;" + folder + ";", nullptr},
        {"SendImg;a.jpg;1;", nullptr},
        {"SendImg;a.jpg;-5;" + folder + ";", nullptr},
        {"SendImg;..\\out.jpg;1;" + folder + ";", "out.jpg"},
        {"SendImg;../out.jpg;1;" + folder + ";", "out.jpg"},
        {"SendImg;AB12@..;1;" + folder + ";", nullptr},
        {"SendImg;a/..@out.jpg;1;" + folder + ";", nullptr},
        {"SendImg;AB12@x:y;1;" + folder + ";", nullptr},
        {"SendImg;a.jpg;1;" + longFolder + ";", nullptr},
        {"SendImg;" + std::string(32, 'n') + ";1;" + folder + ";", nullptr},
        // More than a 32-bit process can hold at once.
        {"SendImg;a.jpg;3000000000;" + folder + ";", nullptr},
        {"SendImg;a.jpg;99999999999;" + folder + ";", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        ASSERT_TRUE(StartServer());
        EXPECT_EQ("RecvErr;error;error;", Open(c.header));
        // A transmitter that sends its file anyway changes nothing.
        peer_.Send("x");
        EXPECT_EQ("", peer_.ReadToEnd(kWait));
        EXPECT_EQ(0, server_.Wait(kWait));
        EXPECT_TRUE(IsEmptyFolder(folder));
        if (c.escaped) {
            EXPECT_FALSE(Exists(scratch_ / "box\\" + c.escaped));
        }
    }
}

TEST_F(ReceivingServer, AnswersAPeerThatSendsNoHeader) {
    ASSERT_TRUE(StartServer());
    ASSERT_TRUE(peer_.Connect(kWait));
    peer_.EndSending();
    EXPECT_EQ("RecvErr;error;error;", peer_.ReadToEnd(kWait));
    EXPECT_EQ(0, server_.Wait(kWait));
}

// The box is shown after the connection is closed, with the path as built.
TEST_F(ReceivingServer, ShowsCannotSaveWhenTheFileCannotBeStored) {
    ASSERT_TRUE(CreateDirectoryA((scratch_ / "taken").c_str(), nullptr));
    struct {
        std::string folder, name, path;
    } cases[] = {
        // Only the last level is made.
        {scratch_ / "No\\Such", "IMG_0001.JPG", scratch_ / "No\\Such/IMG_0001.JPG"},
        {scratch_ / "No\\Such", "AB12@Sub.fld", scratch_ / "No\\Such/" + DatedPrefix() + "AB12/Sub.fld"},
        // A folder stands where the file would go.
        {scratch_.Path(), "taken", scratch_.Path() + "/taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.Clear();
        ASSERT_TRUE(StartServer());
        ASSERT_EQ("ReadyImg;" + c.name + ";3;", Open(TransferHeaderText(c.name, 3, c.folder)));
        EXPECT_EQ("3;Receiving bytes", peer_.SendAndCollect("abc", 3, kWait));
        ASSERT_TRUE(boxes_.WaitForCount(1, kWait));
        EXPECT_EQ(0, server_.Wait(kWait));
        auto seen = boxes_.Seen();
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("Pelu server", seen[0].caption);
        EXPECT_EQ("Cannot save " + c.path + "!!", seen[0].text);
    }
    boxes_.Clear();
    EXPECT_FALSE(Exists(scratch_ / "No"));
    EXPECT_TRUE(IsEmptyFolder(scratch_ / "taken"));
}

// A server that nobody contacts gives up and ends as after a transfer,
// leaving the port to the next one.
TEST_F(ReceivingServer, EndsByItselfWhenNoPeerComes) {
    ServerSetting accept(receiver::kAcceptSetting, "1000");
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(0, server_.Wait(kWait));
    ASSERT_TRUE(StartServer());
    ASSERT_EQ("ReadyImg;a.jpg;1;", Open(TransferHeaderText("a.jpg", 1, scratch_.Path())));
    EXPECT_EQ("1;Receiving bytes", peer_.SendAndCollect("a", 1, kWait));
    EXPECT_EQ(0, server_.Wait(kWait));
    EXPECT_EQ("a", ReadFileOrMark(scratch_ / "a.jpg"));
}

// A peer that goes silent ends the transfer as one that closed would: the
// file holds exactly what arrived, and the server closes and ends.
TEST_F(ReceivingServer, EndsAStalledTransferWithWhatArrived) {
    ServerSetting idle(receiver::kIdleSetting, "1000");
    struct {
        const char* what;
        bool header;       // sent before the silence
        const char* data;  // sent after the "ReadyImg" reply
        const char* replies;
        const char* stored;  // null: nothing stored, not even the folder
    } cases[] = {
        {"silent before its header", false, "", "RecvErr;error;error;", nullptr},
        {"silent after its header", true, "", "", nullptr},
        {"silent within the file", true, "abcd", "4;Receiving bytes", "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root("rcv");
        const std::string folder = root / "in";
        ASSERT_TRUE(StartServer());
        ASSERT_TRUE(peer_.Connect(kWait));
        if (c.header) {
            ASSERT_TRUE(peer_.Send(TransferHeaderText("part.jpg", 10, folder)));
            ASSERT_EQ("ReadyImg;part.jpg;10;", peer_.ReadAnswer(kWait));
            ASSERT_TRUE(peer_.Send(c.data));
        }
        // The peer keeps its connection open and sends nothing more.
        EXPECT_EQ(c.replies, peer_.ReadToEnd(kWait));
        EXPECT_EQ(0, server_.Wait(kWait));
        if (c.stored) {
            EXPECT_EQ(c.stored, ReadFileOrMark(folder + "\\part.jpg"));
        } else {
            EXPECT_FALSE(Exists(folder));
        }
    }
}

// The "Cannot save" box, which under the service may be shown where nobody
// sees it, closes by itself, and the server then ends.
TEST_F(ReceivingServer, CannotSaveBoxClosesByItself) {
    ServerSetting box(receiver::kBoxSetting, "2000");
    answerBoxes_ = false;
    ASSERT_TRUE(StartServer());
    ASSERT_EQ("ReadyImg;a.jpg;3;", Open(TransferHeaderText("a.jpg", 3, scratch_ / "No\\Such")));
    EXPECT_EQ("3;Receiving bytes", peer_.SendAndCollect("abc", 3, kWait));
    ASSERT_TRUE(boxes_.WaitForCount(1, kWait));
    // Shown, not closed at once.
    EXPECT_EQ(-1, server_.Wait(0));
    EXPECT_EQ(0, server_.Wait(kWait));
    auto seen = boxes_.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("Pelu server", seen[0].caption);
    EXPECT_EQ("Cannot save " + scratch_ / "No\\Such/a.jpg!!", seen[0].text);
    boxes_.Clear();
}

TEST_F(ReceivingServer, EndsWithOneWhenThePortIsTaken) {
    PortTaken taken(SOCK_STREAM, 8000);
    ASSERT_TRUE(taken.Held());
    std::string output, errors;
    EXPECT_EQ(1, RunCapturingStreams(PlRcvPath(), &output, &errors, kWait));
    EXPECT_TRUE(NamesFailedCall("call to bind", errors));
    EXPECT_EQ("", output);
}

TEST_F(ReceivingServer, TakesALargeFileWhole) {
    const size_t size = 50u * 1024 * 1024;
    const std::string data = Pattern(size, 7);
    ASSERT_TRUE(StartServer());
    ASSERT_EQ("ReadyImg;big.bin;52428800;", Open(TransferHeaderText("big.bin", size, scratch_.Path())));
    std::string replies = peer_.SendAndCollect(data, 1 << 20, 60000);
    EXPECT_EQ(static_cast<long long>(size), ProgressTotal(replies));
    EXPECT_EQ(0, server_.Wait(60000));
    EXPECT_TRUE(ReadFileOrMark(scratch_ / "big.bin") == data);
}

namespace {

class NotifyListener : public ReceivingServer {
protected:
    bool StartListener() { return listener_.Start(RcvNotifyPath()) && WaitForUdpPort(8001, kWait); }

    // Waits until no receiving server runs, so that the next announcement
    // is not dropped as one that came while a server was busy.
    bool NoServerWithin(DWORD timeoutMs) {
        for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(20))
            if (CountProcessesNamed("PlRcv.exe") == 0) return true;
        return false;
    }

    // Sends one small file to the server the announcement started.
    ::testing::AssertionResult Transfer(const std::string& name, const std::string& data) {
        if (!peer_.Connect(kWait)) return ::testing::AssertionFailure() << "no server started";
        peer_.Send(TransferHeaderText(name, data.size(), scratch_.Path()));
        std::string answer = peer_.ReadAnswer(kWait);
        if (answer != "ReadyImg;" + name + ";" + std::to_string(data.size()) + ";")
            return ::testing::AssertionFailure() << "answer " << answer;
        std::string replies = peer_.SendAndCollect(data, data.size(), kWait);
        if (ProgressTotal(replies) != static_cast<long long>(data.size()))
            return ::testing::AssertionFailure() << "replies " << replies;
        peer_.Close();
        if (!NoServerWithin(kWait)) return ::testing::AssertionFailure() << "the server did not end";
        if (ReadFileOrMark(scratch_ / name) != data)
            return ::testing::AssertionFailure() << name << " differs from what was sent";
        return ::testing::AssertionSuccess();
    }

    ChildProcess listener_;
};

}  // namespace

// The whole road: announcement, server start, transfer, stored file.
TEST_F(NotifyListener, StartsAServerForEachAnnouncement) {
    const std::string announcements[] = {
        "NtfyImg;ZEL904;",
        "NtfyImg;ZEL904",
        "NtfyImg;ZEL904;extra",
        ";;NtfyImg;;ZEL904",
        // As long as an announcement may be: 100 bytes.
        "NtfyImg;ZEL904;" + std::string(85, 'x'),
    };
    ASSERT_TRUE(StartListener());
    unsigned seed = 0;
    for (const auto& announcement : announcements) {
        SCOPED_TRACE(announcement);
        ++seed;
        ASSERT_TRUE(SendDatagram(announcement));
        EXPECT_TRUE(Transfer("IMG_" + std::to_string(seed) + ".JPG", Pattern(3000 + seed, seed)));
    }
    EXPECT_EQ(-1, listener_.Wait(0));
}

TEST_F(NotifyListener, IgnoresWhatIsNoAnnouncement) {
    const std::string ignored[] = {
        "NtfyImg;zel904;",
        "ntfyimg;ZEL904;",
        "",
        "NtfyImg",
        "NtfyImg;" + std::string(20, 'Z') + ";",
        std::string("NtfyImg\0;ZEL904;", 16),
        // Longer than any announcement; it must not end the listener.
        "NtfyImg;ZEL904;" + std::string(86, 'x'),
        "NtfyImg;ZEL904;" + std::string(150, 'x'),
    };
    ASSERT_TRUE(StartListener());
    for (const auto& datagram : ignored) ASSERT_TRUE(SendDatagram(datagram));
    // Give a wrongly started server the time to show up.
    Sleep(1000);
    EXPECT_EQ(0, CountProcessesNamed("PlRcv.exe"));
    EXPECT_EQ(-1, listener_.Wait(0));
    // Still listening.
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    EXPECT_TRUE(Transfer("after.jpg", "after"));
}

TEST_F(NotifyListener, DropsAnAnnouncementWhileAServerRuns) {
    ASSERT_TRUE(StartListener());
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    ASSERT_TRUE(peer_.Connect(kWait));
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    // A second server would show up for a moment before failing at bind.
    for (int i = 0; i < 75; ++i, Sleep(20)) ASSERT_EQ(1, CountProcessesNamed("PlRcv.exe"));
    peer_.Close();
    ASSERT_TRUE(NoServerWithin(kWait));
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    EXPECT_TRUE(Transfer("next.jpg", "next"));
}

// A server that nobody contacted ends by itself, and the next announcement
// starts a new one.
TEST_F(NotifyListener, ServesTheNextAnnouncementAfterAServerGaveUp) {
    ServerSetting accept(receiver::kAcceptSetting, "1000");
    ASSERT_TRUE(StartListener());
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    bool started = false;
    for (DWORD start = GetTickCount(); !started && GetTickCount() - start < kWait; Sleep(20))
        started = CountProcessesNamed("PlRcv.exe") == 1;
    ASSERT_TRUE(started) << "no server was started";
    ASSERT_TRUE(NoServerWithin(kWait)) << "the server did not give up";
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    EXPECT_TRUE(Transfer("late.jpg", "late"));
}

TEST_F(NotifyListener, EndsWithZeroWhenNoServerCanBeStarted) {
    TempFolder alone("rcvn");
    const std::string copy = alone / "RcvNotify.exe";
    ASSERT_TRUE(CopyFileA(RcvNotifyPath().c_str(), copy.c_str(), FALSE));
    ASSERT_TRUE(listener_.Start(copy, alone.Path().c_str()));
    ASSERT_TRUE(WaitForUdpPort(8001, kWait));
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    EXPECT_EQ(0, listener_.Wait(kWait));
}

// The server is found by its bare name in the listener's own folder (not in
// its working folder) and started hidden.
TEST_F(NotifyListener, StartsTheServerBesideItselfHidden) {
    TempFolder alone("rcvn");
    ASSERT_TRUE(CopyFileA(RcvNotifyPath().c_str(), (alone / "RcvNotify.exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(WinPathOf(STAND_IN_PATH).c_str(), (alone / "PlRcv.exe").c_str(), FALSE));
    ChildProcess listener;  // ended before its folder goes
    ASSERT_TRUE(listener.Start(alone / "RcvNotify.exe", scratch_.Path().c_str()));
    ASSERT_TRUE(WaitForUdpPort(8001, kWait));
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    std::string started;
    for (DWORD start = GetTickCount(); GetTickCount() - start < kWait; Sleep(20))
        if (ReadWholeFile(alone / "PlRcv.exe.started", &started)) break;
    EXPECT_EQ("show=0", started);  // SW_HIDE
    EXPECT_EQ(-1, listener.Wait(0));
}

TEST_F(NotifyListener, EndsWithOneWhenThePortIsTaken) {
    PortTaken taken(SOCK_DGRAM, 8001);
    ASSERT_TRUE(taken.Held());
    std::string output, errors;
    EXPECT_EQ(1, RunCapturingStreams(RcvNotifyPath(), &output, &errors, kWait));
    EXPECT_TRUE(NamesFailedCall("call to bind", errors));
    EXPECT_EQ("", output);
}

// A server left waiting must not hold the listener's port: a listener
// started again after the first one was ended still gets it.
TEST_F(NotifyListener, LeavesItsPortToTheNextListener) {
    ASSERT_TRUE(StartListener());
    ASSERT_TRUE(SendDatagram("NtfyImg;ZEL904;"));
    ASSERT_TRUE(peer_.Connect(kWait));
    listener_.Kill();
    ASSERT_TRUE(StartListener());
    EXPECT_EQ(-1, listener_.Wait(1500));
}

namespace {

// Both ends of one loopback connection, the sending end non-blocking as the
// server's, with small buffers so that a peer that does not read holds up
// the sender after a few sends.
class ConnectedPair {
public:
    ConnectedPair() {
        WSADATA data;
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof address;
        const int small = 4096;
        peer_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        setsockopt(peer_, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&small),
                   sizeof small);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(listener, 1) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            connect(peer_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            sender_ = accept(listener, nullptr, nullptr);
        setsockopt(sender_, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&small),
                   sizeof small);
        if (!receiver::MakeNonBlocking(sender_)) {
            closesocket(sender_);
            sender_ = INVALID_SOCKET;
        }
        closesocket(listener);
    }
    ~ConnectedPair() {
        ClosePeer();
        if (sender_ != INVALID_SOCKET) closesocket(sender_);
        if (started_) WSACleanup();
    }
    ConnectedPair(const ConnectedPair&) = delete;
    ConnectedPair& operator=(const ConnectedPair&) = delete;

    bool Connected() const { return sender_ != INVALID_SOCKET; }
    SOCKET Sender() const { return sender_; }
    SOCKET Peer() const { return peer_; }
    void ClosePeer() {
        if (peer_ != INVALID_SOCKET) closesocket(peer_);
        peer_ = INVALID_SOCKET;
    }

private:
    bool started_ = false;
    SOCKET sender_ = INVALID_SOCKET;
    SOCKET peer_ = INVALID_SOCKET;
};

}  // namespace

// The server's replies are sent with the same bound as its receives: a
// peer that sends but never reads fills the buffers and would otherwise
// hold the server in a send for good.
TEST(BoundedSend, GivesUpOnAPeerThatTakesNothing) {
    const unsigned idleMs = 500;
    const std::string piece(16384, 'r');
    enum class Peer { kReads, kNeverReads, kCloses };
    struct {
        const char* what;
        Peer peer;
        receiver::SendResult ends;  // what ends the run of sends, or kSent
    } cases[] = {
        {"peer reads", Peer::kReads, receiver::SendResult::kSent},
        {"peer never reads", Peer::kNeverReads, receiver::SendResult::kStalled},
        {"peer closed", Peer::kCloses, receiver::SendResult::kFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectedPair pair;
        ASSERT_TRUE(pair.Connected());
        std::atomic<bool> reading{c.peer == Peer::kReads};
        std::thread reader([&] {
            char buffer[65536];
            while (reading && recv(pair.Peer(), buffer, sizeof buffer, 0) > 0) {
            }
        });
        if (c.peer == Peer::kCloses) pair.ClosePeer();
        // Far more than the buffers of both ends hold.
        receiver::SendResult result = receiver::SendResult::kSent;
        DWORD lastStart = GetTickCount();
        for (int i = 0; i < 512 && result == receiver::SendResult::kSent; ++i) {
            lastStart = GetTickCount();
            result = receiver::SendWithin(pair.Sender(), piece, idleMs);
        }
        DWORD lastTook = GetTickCount() - lastStart;
        EXPECT_EQ(c.ends, result);
        // Given up after the bound, not at the first full buffer.
        if (result == receiver::SendResult::kStalled) {
            EXPECT_GE(lastTook, idleMs - 50);
        }
        reading = false;
        shutdown(pair.Sender(), SD_BOTH);
        reader.join();
    }
}
