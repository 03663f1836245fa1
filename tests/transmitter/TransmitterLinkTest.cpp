// The transmitter operations under Wine against the virtual transmitter on a
// pty (tools/vtx), started beside this program by with-vtx.sh.
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ChildProcess.h"
#include "LinkFrames.h"
#include "NotifyListener.h"
#include "ReceivingServerStub.h"
#include "RecordingWindow.h"
#include "TempFolder.h"
#include "TransmitterOperations.h"
#include "TransmitterPort.h"
#include "VtxControl.h"
#include "WinePaths.h"

namespace {

const char* const kPlainFirmware = "--version 01020414";
const char* const kFramedFirmware = "--version 01020415";
// The length framing with every reply filling the PC's read, so that no read
// waits out its time-out. For cases where that wait is not the point.
const std::string kPromptFramed = "--version 01020415 --fill-reads --tick-gap 0";
const char* const kDhcpProfile = "3;Office;0.0.0.0;;;127.0.0.1;C:/Pictures;K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;";

std::string Messages(const RecordingWindow& window) {
    std::string all;
    for (const ShownMessage& m : window.messages) all += "[" + m.caption + "] " + m.text + "\n";
    return all;
}

// The virtual transmitter is detached after every test, so each test starts
// without a device and leaves none behind.
class TransmitterLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vtx_.Connected()) << vtx_.Problem();
        vtx_.Ask("clear");
    }
    void TearDown() override { vtx_.Detach(); }

    // Used as ASSERT_TRUE(Attach(...)): a refused attach ends the test at the
    // calling line with the transmitter's answer.
    static ::testing::AssertionResult Attach(const std::string& options) {
        const std::string answer = vtx_.Ask("attach --com 12 " + options);
        if (answer == "ok") return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "attach " << options << ": " << answer;
    }

    static VtxControl vtx_;
};

VtxControl TransmitterLink::vtx_;

// --- Port discovery ---------------------------------------------------------

const char* const kUsbKey = "SYSTEM\\CurrentControlSet\\Enum\\USB";
const char* const kClassKey =
    "SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\{4d36e978-e325-11ce-bfc1-08002be10318}";

struct FakeInstance {
    const char* name;
    const char* portName;  // null: no "PortName" value
    DWORD linked;
};

// Writes device instances into the registry as the USB driver would, and
// removes them (and the parent keys it made) again.
class RegisteredInstances {
public:
    explicit RegisteredInstances(const std::vector<FakeInstance>& instances) {
        madeUsb_ = !KeyExists(kUsbKey);
        madeClass_ = !KeyExists(kClassKey);
        for (const FakeInstance& i : instances) {
            const std::string parameters =
                std::string(kUsbKey) + "\\VID_058F&PID_9720\\" + i.name + "\\Device Parameters";
            HKEY key;
            if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, parameters.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                                nullptr) == ERROR_SUCCESS) {
                if (i.portName)
                    RegSetValueExA(key, "PortName", 0, REG_SZ, reinterpret_cast<const BYTE*>(i.portName),
                                   static_cast<DWORD>(strlen(i.portName) + 1));
                RegCloseKey(key);
            }
            const std::string control = std::string(kClassKey) + "\\##?#USB#Vid_058f&Pid_9720#" + i.name +
                                        "#{4d36e978-e325-11ce-bfc1-08002be10318}\\#\\Control";
            if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, control.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                                nullptr) == ERROR_SUCCESS) {
                RegSetValueExA(key, "Linked", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i.linked), sizeof i.linked);
                RegCloseKey(key);
            }
        }
    }
    ~RegisteredInstances() {
        SHDeleteKeyA(HKEY_LOCAL_MACHINE, madeUsb_ ? kUsbKey : (std::string(kUsbKey) + "\\VID_058F&PID_9720").c_str());
        if (madeClass_) SHDeleteKeyA(HKEY_LOCAL_MACHINE, kClassKey);
    }

private:
    static bool KeyExists(const char* path) {
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }
    bool madeUsb_;
    bool madeClass_;
};

TEST_F(TransmitterLink, FindsThePortOfTheLinkedInstance) {
    struct {
        const char* name;
        std::vector<FakeInstance> instances;
        int port;
    } cases[] = {
        {"no device key", {}, 0},
        {"one linked instance", {{"6&1&0&1", "COM7", 1}}, 7},
        {"the second of two is linked", {{"6&1&0&1", "COM3", 0}, {"6&1&0&2", "COM12", 1}}, 12},
        {"the first of two is linked", {{"6&1&0&1", "COM5", 1}, {"6&1&0&2", "COM12", 0}}, 5},
        {"nothing linked", {{"6&1&0&1", "COM3", 0}, {"6&1&0&2", "COM4", 0}}, 0},
        {"linked instance without a port name", {{"6&1&0&1", "COM3", 0}, {"6&1&0&2", nullptr, 1}}, 0},
        {"linked is not 1", {{"6&1&0&1", "COM9", 2}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegisteredInstances registered(c.instances);
        EXPECT_EQ(FindTransmitterPort(), c.port);
    }
    EXPECT_EQ(TransmitterPortPath(12), "\\\\.\\COM12");
}

TEST_F(TransmitterLink, PortThatCannotBeOpened) {
    // Registered as attached on COM13, but no such port exists.
    RegisteredInstances registered({{"6&1&0&1", "COM13", 1}});
    RecordingWindow window;
    EXPECT_EQ(QueryVersion(window), 0);
    EXPECT_EQ(window.portField, "13");
    ExportProfile(window, "C:\\nowhere.txt");
    std::vector<std::string> shown;
    for (const ShownMessage& m : window.messages) shown.push_back("[" + m.caption + "] " + m.text);
    const std::vector<std::string> expected = {"[] Com port is invalid!", "[] Com port is invalid!",
                                               "[] Get ZEL Version Error!"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(window.events.back(), "normal view");
}

TEST_F(TransmitterLink, FindsTheVirtualTransmitterBehindAnUnlinkedInstance) {
    ASSERT_TRUE(Attach("--extra-instance"));
    EXPECT_EQ(FindTransmitterPort(), 12);
    RecordingWindow window;
    EXPECT_EQ(QueryVersion(window), 1);
    EXPECT_EQ(window.portField, "12");
    EXPECT_EQ(window.state.version, "1.2.4.15");
}

// --- Version query ------------------------------------------------------------

TEST_F(TransmitterLink, QueryVersion) {
    struct {
        const char* options;
        int result;
        const char* version;  // "-" : left as it was
        const char* message;  // shown with the caption "Error!!"
    } cases[] = {
        {kPlainFirmware, 1, "1.2.4.14", nullptr},
        {"--version 01030000", 1, "1.3.0.0", nullptr},
        {"--version 01020415 --fault split:3", 1, "1.2.4.15", nullptr},
        {"--version 01020415 --fault garbage:3", 1, "1.2.4.15", nullptr},
        {"--version 01020415 --fault oversize:3", 1, "1.2.4.15", nullptr},
        // A frame with a line feed behind it in the same read is dropped; the
        // reader gives up after 21 reads, and the transmitter counts as old.
        {"--version 01020415 --fault trailing-lf:3", 1, "-", nullptr},
        {"--version 01020415 --fault no-answer:3", 1, "-", nullptr},
        {"--version 01020415 --fault wrong-code:3", 0, "-", "\x1b@E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(Attach(c.options));
        RecordingWindow window;
        window.state.version = "earlier";
        EXPECT_EQ(QueryVersion(window), c.result);
        EXPECT_EQ(window.state.version, std::string(c.version) == "-" ? "earlier" : c.version);
        if (c.message) {
            ASSERT_EQ(window.messages.size(), 1u);
            EXPECT_EQ(window.messages[0].text, c.message);
            EXPECT_EQ(window.messages[0].caption, "Error!!");
        } else {
            EXPECT_TRUE(window.messages.empty()) << Messages(window);
        }
    }
}

TEST_F(TransmitterLink, EveryOperationWithoutTheDevice) {
    RecordingWindow window;
    EXPECT_EQ(QueryVersion(window), 0);
    EXPECT_EQ(ReadBackProfile(window), 0);
    ExportProfile(window, "C:\\nowhere.txt");
    RunLinkTest(window);
    ASSERT_EQ(window.messages.size(), 4u) << Messages(window);
    for (const ShownMessage& m : window.messages) {
        EXPECT_EQ(m.text, "Can not find any ZEL link!");
        EXPECT_EQ(m.caption, "");
    }
    // The export never left the normal view; the test returned to it.
    const std::vector<std::string> events = {"message", "message", "message", "test view", "message",
                                             "normal view"};
    EXPECT_EQ(window.events, events);
}

// --- Export -----------------------------------------------------------------

TEST_F(TransmitterLink, ExportSendsAtMost253BytesAndCompletesInTenTicks) {
    TempFolder folder("tx");
    std::string profile;
    for (int i = 0; profile.size() < 300; ++i) profile += "field" + std::to_string(i) + ";";
    profile.resize(300);
    ASSERT_TRUE(WriteWholeFile(folder / "Big.txt", profile));

    struct {
        const char* options;
        unsigned interval;
    } cases[] = {
        {kFramedFirmware, 2700},
        {kPlainFirmware, 2500},
        // A transmitter that never answers the version query is talked to
        // in the plain framing; its length-framed answer still starts right.
        {"--version 01020415 --fault no-answer:3", 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(Attach(c.options));
        vtx_.Ask("clear");
        RecordingWindow window;
        ExportProfile(window, folder / "Big.txt");
        EXPECT_TRUE(window.messages.empty()) << Messages(window);
        EXPECT_EQ(vtx_.Received(), "3 1:253");
        EXPECT_EQ(vtx_.Stored(), profile.substr(0, 253));
        ASSERT_EQ(window.timerIntervals, std::vector<unsigned>{c.interval});
        EXPECT_EQ(window.progress, std::vector<int>{10});

        for (int tick = 1; tick <= 9; ++tick) ExportTimerTick(window);
        EXPECT_EQ(window.progress.back(), 100);
        EXPECT_TRUE(window.messages.empty());
        ExportTimerTick(window);
        const std::vector<std::string> events = {"export view", "timer stopped", "normal view", "message"};
        EXPECT_EQ(window.events, events);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0].text, "Export to ZEL904 ok!");
        ExportTimerTick(window);  // a late tick changes nothing
        EXPECT_EQ(window.messages.size(), 1u);
    }
}

TEST_F(TransmitterLink, ExportFailures) {
    TempFolder folder("tx");
    ASSERT_TRUE(WriteWholeFile(folder / "Empty.txt", ""));
    ASSERT_TRUE(WriteWholeFile(folder / "Good.txt", kDhcpProfile));
    struct {
        const char* options;
        std::string file;
        std::vector<std::string> messages;
    } cases[] = {
        {kFramedFirmware, folder / "Empty.txt", {"[] No data!"}},
        {kFramedFirmware, folder / "Missing.txt", {"[] No data!"}},
        {"--version 01020415 --fault no-answer:1", folder / "Good.txt", {"[] No response!"}},
        {"--version 01020414 --fault wrong-code:1", folder / "Good.txt", {"[] No response!"}},
        {"--version 01020415 --fault wrong-code:3", folder / "Good.txt", {"[Error!!] \x1b@E", "[] Get ZEL Version Error!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options + (" " + c.file));
        ASSERT_TRUE(Attach(c.options));
        RecordingWindow window;
        ExportProfile(window, c.file);
        std::vector<std::string> shown;
        for (const ShownMessage& m : window.messages) shown.push_back("[" + m.caption + "] " + m.text);
        EXPECT_EQ(shown, c.messages);
        ASSERT_FALSE(window.events.empty());
        EXPECT_EQ(window.events.front(), "export view");
        EXPECT_EQ(window.events.back(), "normal view");
        EXPECT_TRUE(window.timerIntervals.empty());
    }
}

// --- Read-back --------------------------------------------------------------

TEST_F(TransmitterLink, ReadBackFillsTheCurrentProfile) {
    // The longest profile a transmitter holds (253 bytes) comes back whole,
    // its last field included.
    std::string full = "4;Office;192.168.1.20;" + std::string(200, 'i') + ";pw;127.0.0.1;C:/Pictures;";
    const std::string fullKey(253 - full.size() - 1, 'k');
    full += fullKey + ";";
    struct {
        const char* options;
        bool lengthFraming;
        std::string stored;
        const char* createType;
        const char* ssid;
        const char* serverIp;
        std::string key;
    } cases[] = {
        {kFramedFirmware, true, "3;Office;0.0.0.0;;;127.0.0.1;", "3", "Office", "127.0.0.1", ""},
        {kPlainFirmware, false, "3;Office;0.0.0.0;;;127.0.0.1;", "3", "Office", "127.0.0.1", ""},
        {"--version 01020415 --fault split:2", true, "2;AdHoc;1.2.3.4;", "2", "AdHoc", "", ""},
        {kFramedFirmware, true, full, "4", "Office", "127.0.0.1", fullKey},
        {kPlainFirmware, false, full, "4", "Office", "127.0.0.1", fullKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(Attach(c.options));
        ASSERT_TRUE(vtx_.Store(c.stored));
        RecordingWindow window;
        window.state.lengthFraming = c.lengthFraming;
        window.profile.key = "from before";
        window.profile.rfChannel = "6";
        EXPECT_EQ(ReadBackProfile(window), 1);
        EXPECT_TRUE(window.messages.empty()) << Messages(window);
        EXPECT_EQ(window.profile.createType, c.createType);
        EXPECT_EQ(window.profile.ssid, c.ssid);
        EXPECT_EQ(window.profile.serverIp, c.serverIp);
        EXPECT_EQ(window.profile.key, c.key);
        EXPECT_EQ(window.profile.serverPort, "");
        EXPECT_EQ(window.profile.rfChannel, "6");
    }
}

TEST_F(TransmitterLink, ReadBackFailure) {
    ASSERT_TRUE(Attach("--version 01020415 --fault no-answer:2"));
    ASSERT_TRUE(vtx_.Store(kDhcpProfile));
    RecordingWindow window;
    window.state.lengthFraming = true;
    window.profile.ssid = "unchanged";
    EXPECT_EQ(ReadBackProfile(window), 0);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].text, "Load profile fail!!\n or \nTry to press test button again! ");
    EXPECT_EQ(window.messages[0].caption, "Error!!");
    EXPECT_EQ(window.profile.ssid, "unchanged");
}

// --- Link test ----------------------------------------------------------------

TEST_F(TransmitterLink, LinkTestSendsAnImageToTheServer) {
    const char* const framedReport =
        "Transmitter IP: DHCP \n\nPelu File Server IP: 127.0.0.1\n\nStatus: Success!\n\nFW Version: 1.2.4.15";
    struct {
        std::string options;
        const char* report;
        int beeps;
    } cases[] = {
        // Each reply ends a read by its time-out, as with the device (the
        // ticks are the third case's point).
        {std::string(kFramedFirmware) + " --ticks 0", framedReport, 0},
        {kPlainFirmware, "Transmitter IP: DHCP \n\nPelu File Server IP: 127.0.0.1\n\nStatus: Success!", 0},
        // More ticks than the framed reader's 21 reads: ticks keep the test
        // waiting without a limit of its own, and every tick beeps.
        {kPromptFramed + " --ticks 22", framedReport, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(Attach(c.options));
        ASSERT_TRUE(vtx_.Store(kDhcpProfile));
        vtx_.Ask("clear");
        ReceivingServerStub server(8000);
        ASSERT_TRUE(server.Listening());
        RecordingWindow window;
        RunLinkTest(window);
        server.Finish();

        ASSERT_EQ(window.messages.size(), 1u) << Messages(window);
        EXPECT_EQ(window.messages[0].caption, "ZEL Transmitter inside setting");
        EXPECT_EQ(window.messages[0].text, c.report);
        std::printf("link test report (%s):\n%s\n", c.options.c_str(), window.messages[0].text.c_str());
        const std::vector<std::string> events = {"test view", "normal view", "message"};
        EXPECT_EQ(window.events, events);
        EXPECT_EQ(window.progress, (std::vector<int>{10, 10, 90}));
        EXPECT_EQ(window.beeps, c.beeps);
        // Version, read-back, start, and each progress reply acknowledged.
        EXPECT_EQ(vtx_.Received(), "3 2 5 6 6");
        EXPECT_EQ(window.profile.uploadPath, "C:/Pictures");

        EXPECT_EQ(server.announcement, "NtfyImg;ZEL904;");
        EXPECT_EQ(server.header, "SendImg;TestImg.jpg;2048;C:/Pictures;");
        EXPECT_EQ(server.data.size(), 2048u);
    }
}

TEST_F(TransmitterLink, LinkTestReportsWhatWentWrong) {
    // Nothing listens on the servers' ports, so the transmitter need not
    // wait for one to start (--connect-wait 0). Where the PC ends the test
    // on a reply that it does not acknowledge, the transmitter stops waiting
    // for the acknowledgement at once (--ack-wait 100).
    struct {
        std::string options;
        std::string profile;
        const char* caption;
        const char* text;
    } cases[] = {
        {kPromptFramed + " --connect-wait 0",
         "4;Office;192.168.1.20;;;127.0.0.1;C:/Pictures;K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;",
         "ZEL Transmitter inside setting",
         "Transmitter IP: 192.168.1.20 \n\nPelu File Server IP: 127.0.0.1\n\nStatus: Fail! \n\n"
         "Reason: Connection refused! Please open Pelu's server!\n\nFW Version: 1.2.4.15"},
        {kPromptFramed + " --connect-wait 0",
         "4;Office;192.168.1.20;user;pw;127.0.0.1;/;K;Office;5;3;1;0.0.0.0;0.0.0.0;1;8000;",
         "ZEL Transmitter inside setting",
         "Transmitter IP: 192.168.1.20 \n\nFTP IP: 127.0.0.1\n\nStatus: Fail! \n\n"
         "Reason: FTP Connection refused! Please check port no.\n\nFW Version: 1.2.4.15"},
        {kPromptFramed + " --no-wifi", kDhcpProfile, "ZEL Transmitter inside setting",
         "Transmitter IP: DHCP \n\nPelu File Server IP: 127.0.0.1\n\nStatus: Fail! \n\n"
         "Reason: SSID connection failed!\n\nFW Version: 1.2.4.15"},
        // Plain framing: a progress reply later than the 5000 ms read.
        {"--version 01020414 --slow-progress 6000 --ack-wait 100", kDhcpProfile, "Error!!",
         "Please check ZEL link! \n or \nTry to disable your firewall setting!"},
        {kPromptFramed + " --fault wrong-code:5", kDhcpProfile, "Error!!", " Wrong command"},
        // Length framing: 21 reads without a frame.
        {kPromptFramed + " --fault noise:6 --ack-wait 100", kDhcpProfile, "Error!!", "Please check ZEL link!"},
        // Plain framing: the reply from its fifth byte.
        {"--version 01020414 --fault wrong-code:6 --ack-wait 100", kDhcpProfile, "Error!!", "Wrong command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(Attach(c.options));
        ASSERT_TRUE(vtx_.Store(c.profile));
        RecordingWindow window;
        RunLinkTest(window);
        ASSERT_EQ(window.messages.size(), 1u) << Messages(window);
        EXPECT_EQ(window.messages[0].caption, c.caption);
        EXPECT_EQ(window.messages[0].text, c.text);
        ASSERT_FALSE(window.events.empty());
        EXPECT_EQ(window.events[window.events.size() - 2], "normal view");
    }
}

#ifdef ZEL_RECEIVER_DIR
// The whole road of one image: the transmitter announces it, the notify
// listener starts the receiving server, and the server stores the file in
// the folder of the profile.
TEST_F(TransmitterLink, LinkTestThroughTheReceivingPrograms) {
    TempFolder folder("rx");
    const std::string upload = WithForwardSlashes(folder.Path());
    NotifyListener notify(ZEL_RECEIVER_DIR);
    ASSERT_TRUE(notify.Listening()) << "RcvNotify does not listen";

    // The server is started on the announcement; the transmitter keeps
    // trying to connect meanwhile.
    ASSERT_TRUE(Attach(kPromptFramed + " --connect-wait 30000"));
    ASSERT_TRUE(vtx_.Store("3;Office;0.0.0.0;;;127.0.0.1;" + upload + ";K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;"));
    RecordingWindow window;
    RunLinkTest(window);
    notify.Stop();

    ASSERT_EQ(window.messages.size(), 1u) << Messages(window);
    EXPECT_EQ(window.messages[0].text,
              "Transmitter IP: DHCP \n\nPelu File Server IP: 127.0.0.1\n\nStatus: Success!\n\nFW Version: 1.2.4.15");
    std::string stored;
    ASSERT_TRUE(ReadWholeFile(folder / "TestImg.jpg", &stored));
    EXPECT_EQ(stored.size(), 2048u);
    EXPECT_EQ(stored.substr(0, 2), "\xFF\xD8");
}
#endif

}  // namespace
