// The whole receiving side as it ships: the service installed and started by
// the service installer runs the notify listener, an announcement on UDP
// 8001 starts the receiving server, a file sent over TCP 8000 is stored, and
// the service is stopped and removed again.
// Sockets before windows.h.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "TransferPeer.h"
#include "WinePaths.h"
#include "received_through_ports.h"
#include "service_test_util.h"

namespace {

constexpr char kName[] = "ZEL904Svc";
constexpr DWORD kWait = 20000;

void Step(const std::string& what) { std::printf("-- %s\n", what.c_str()); }

bool NoProcessNamedWithin(const char* exe, DWORD timeoutMs) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50))
    if (CountProcessesRunning(exe) == 0) return true;
  return false;
}

class ReceivingService : public ::testing::Test {
 protected:
  void TearDown() override {
    KillProcessesNamed("RcvNotify.exe");
    KillProcessesNamed("PlRcv.exe");
  }

  // One announcement and one file through whatever listens on the ports.
  void ReceiveOneFile(const std::string& name, const std::string& data) {
    ASSERT_TRUE(FileReceivedThroughPorts(scratch_.Path(), name, data, kWait));
    Step("received " + scratch_ / name + " (" + std::to_string(data.size()) + " bytes)");
  }

  ServiceCleanup cleanup_{kName};
  ProgramPathSetting setting_;
  TempFolder scratch_{"svc"};
};

TEST_F(ReceivingService, InstalledStartedReceivesAndStops) {
  const std::string listener = WinPathOf(ZEL_RCVNOTIFY_EXE);
  ASSERT_TRUE(setting_.Set(listener));
  Step("RSV_Path = " + listener);

  ASSERT_EQ(RunToEnd(BuilderCommandLine({"-i", "-" + RcvServicePath(), "-ZEL904Svc",
                                         "-ZEL904 File Transfer Service"})),
            0);
  ASSERT_TRUE(QueryInstalled(kName).exists);
  Step("installed by SvcBuilder: " + QueryInstalled(kName).binaryPath);

  ASSERT_EQ(RunToEnd(BuilderCommandLine({"-r", "-ZEL904Svc"})), 0);
  ASSERT_TRUE(WaitForState(kName, SERVICE_RUNNING, kWait)) << "state " << StateOf(kName);
  ASSERT_TRUE(WaitForUdpPort(8001, kWait)) << "the notify listener does not listen";
  EXPECT_EQ(CountProcessesRunning("RcvNotify.exe"), 1);
  Step("started by SvcBuilder: SERVICE_RUNNING, RcvNotify.exe listening on UDP 8001");

  ASSERT_NO_FATAL_FAILURE(
      ReceiveOneFile("IMG_0001.JPG", std::string(5000, 'a') + "\r\n\x1a" + std::string(3000, '\0')));

  // Paused, the service leaves its child at work.
  ASSERT_TRUE(SendControl(kName, SERVICE_CONTROL_PAUSE));
  ASSERT_TRUE(WaitForState(kName, SERVICE_PAUSED, kWait));
  Step("paused: SERVICE_PAUSED");
  ASSERT_NO_FATAL_FAILURE(ReceiveOneFile("IMG_0002.JPG", "while paused"));
  ASSERT_TRUE(SendControl(kName, SERVICE_CONTROL_CONTINUE));
  ASSERT_TRUE(WaitForState(kName, SERVICE_RUNNING, kWait));
  Step("continued: SERVICE_RUNNING");

  ASSERT_EQ(RunToEnd(BuilderCommandLine({"-s", "-ZEL904Svc"})), 0);
  EXPECT_TRUE(WaitForState(kName, SERVICE_STOPPED, kWait)) << "state " << StateOf(kName);
  EXPECT_TRUE(NoProcessNamedWithin("RcvNotify.exe", kWait));
  Step("stopped by SvcBuilder: SERVICE_STOPPED, RcvNotify.exe ended");

  ASSERT_EQ(RunToEnd(BuilderCommandLine({"-u", "-ZEL904Svc"})), 0);
  for (DWORD start = GetTickCount(); QueryInstalled(kName).exists && GetTickCount() - start < kWait;)
    Sleep(100);
  EXPECT_FALSE(QueryInstalled(kName).exists);
  Step("removed by SvcBuilder");
}

}  // namespace
