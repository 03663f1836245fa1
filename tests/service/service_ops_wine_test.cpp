// The service host's switches and the service installer's command lines,
// against Wine's service manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "service_ops.h"
#include "service_test_util.h"

namespace {

constexpr char kName[] = "ZEL904Svc";

// Running the host with upper-case "-I" installs it. The test checks every configuration field the
// manager reports, while the service stays stopped, and "-u" then removes it again.
TEST(RcvServiceSwitches, InstallWritesTheServiceConfiguration) {
  ServiceCleanup cleanup(kName);
  ASSERT_EQ(RunToEnd(Quoted(RcvServicePath()) + " -I"), 0);
  const InstalledService s = QueryInstalled(kName);
  ASSERT_TRUE(s.exists);
  EXPECT_EQ(s.type, 0x110u);
  EXPECT_EQ(s.startType, static_cast<DWORD>(SERVICE_AUTO_START));
  EXPECT_EQ(s.errorControl, static_cast<DWORD>(SERVICE_ERROR_NORMAL));
  EXPECT_EQ(s.binaryPath, RcvServicePath());  // unquoted, no arguments
  EXPECT_EQ(s.account, "LocalSystem");
  EXPECT_EQ(s.displayName, "ZEL904 File Transfer Service");
  EXPECT_EQ(s.dependencies, "");
  EXPECT_EQ(s.loadOrderGroup, "");
  EXPECT_EQ(StateOf(kName), static_cast<DWORD>(SERVICE_STOPPED));

  ASSERT_EQ(RunToEnd(Quoted(RcvServicePath()) + " -u"), 0);
  EXPECT_FALSE(QueryInstalled(kName).exists);
}

// The host is copied into a folder whose name has a blank, so the installed binary path must come
// back wrapped in quotes. Otherwise the manager could split the path at the blank.
TEST(RcvServiceSwitches, PathWithABlankIsInstalledQuoted) {
  ServiceCleanup cleanup(kName);
  TempFolder folder("svc");
  const std::string dir = folder / "Kit Folder";
  ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
  const std::string copy = dir + "\\RcvService.exe";
  ASSERT_TRUE(CopyFileA(RcvServicePath().c_str(), copy.c_str(), FALSE));
  ASSERT_EQ(RunToEnd(Quoted(copy) + " -i"), 0);
  EXPECT_EQ(QueryInstalled(kName).binaryPath, Quoted(copy));
}

// Every command line must end with exit code 0 and install nothing. " -x -i" shows that a valid
// switch after an unknown one is not acted on, and " /i" and " -install" show that slash and long
// forms do not count.
TEST(RcvServiceSwitches, UnknownSwitchDoesNothing) {
  ServiceCleanup cleanup(kName);
  struct {
    const char* args;
  } cases[] = {{" -x"}, {" -x -i"}, {" /i"}, {" -install"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RunToEnd(Quoted(RcvServicePath()) + c.args), 0) << c.args;
    EXPECT_FALSE(QueryInstalled(kName).exists) << c.args;
  }
}

// A second install under the same name fails with the manager's ERROR_SERVICE_EXISTS, and the
// first binary path and display name stay as they were.
TEST(ServiceOps, InstallingTwiceKeepsTheFirst) {
  ServiceCleanup cleanup(kName);
  ASSERT_EQ(InstallServiceOp("C:\\first\\RcvService.exe", kName, "First"), 0u);
  EXPECT_EQ(InstallServiceOp("C:\\second\\RcvService.exe", kName, "Second"),
            static_cast<DWORD>(ERROR_SERVICE_EXISTS));
  const InstalledService s = QueryInstalled(kName);
  EXPECT_EQ(s.binaryPath, "C:\\first\\RcvService.exe");
  EXPECT_EQ(s.displayName, "First");
}

// The cleanup built first removes any leftover service, so each operation meets a missing service
// and must hand back the manager's error code rather than 0.
TEST(ServiceOps, OperationsOnAMissingServiceReturnTheError) {
  ServiceCleanup cleanup(kName);
  const DWORD missing = ERROR_SERVICE_DOES_NOT_EXIST;
  EXPECT_EQ(RemoveServiceOp(kName), missing);
  EXPECT_EQ(StartServiceOp(kName), missing);
  EXPECT_EQ(StopServiceOp(kName), missing);
}

// sent starts true so that false proves StopServiceOp cleared it. A stopped service gets no stop
// control, and "-k" afterwards also exits 0, leaving the service installed and stopped.
TEST(ServiceOps, StopOnAStoppedServiceSendsNothing) {
  ServiceCleanup cleanup(kName);
  ASSERT_EQ(InstallServiceOp(RcvServicePath().c_str(), kName, "x"), 0u);
  bool sent = true;
  EXPECT_EQ(StopServiceOp(kName, &sent), 0u);
  EXPECT_FALSE(sent);
  EXPECT_EQ(RunToEnd(Quoted(RcvServicePath()) + " -k"), 0);
  EXPECT_EQ(StateOf(kName), static_cast<DWORD>(SERVICE_STOPPED));
  EXPECT_TRUE(QueryInstalled(kName).exists);
}

}  // namespace
