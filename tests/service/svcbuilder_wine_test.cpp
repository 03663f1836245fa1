// The service installer's command lines against Wine's service manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "service_ops.h"
#include "service_test_util.h"

namespace {

constexpr char kName[] = "ZEL904Svc";

// The installer takes the command, the host's path, the service name and the display name, each
// after a "-". The configuration must match what the host's own install writes.
TEST(SvcBuilder, InstallsTheServiceHostUnderItsUsualNames) {
  ServiceCleanup cleanup(kName);
  ASSERT_EQ(RunToEnd(BuilderCommandLine({"-i", "-" + RcvServicePath(), "-ZEL904Svc",
                                         "-ZEL904 File Transfer Service"})),
            0);
  const InstalledService s = QueryInstalled(kName);
  ASSERT_TRUE(s.exists);
  EXPECT_EQ(s.binaryPath, RcvServicePath());
  EXPECT_EQ(s.displayName, "ZEL904 File Transfer Service");
  EXPECT_EQ(s.type, 0x110u);
  EXPECT_EQ(s.startType, static_cast<DWORD>(SERVICE_AUTO_START));
  EXPECT_EQ(s.errorControl, static_cast<DWORD>(SERVICE_ERROR_NORMAL));
  EXPECT_EQ(s.account, "LocalSystem");
}

enum class Before { Stopped, Running };

// Each case creates a fresh demand-start service that runs the host, and starts it when before is
// Running. It then runs the installer and checks whether the service still exists, its state and
// its start type.
TEST(SvcBuilder, CommandLinesActOnTheNamedService) {
  struct {
    const char* what;
    std::vector<std::string> args;
    const char* service;  // the service set up before and looked at after
    Before before;
    bool existsAfter;
    DWORD stateAfter;
    // Services are made with demand start; starting one sets automatic start.
    DWORD startTypeAfter;
  } cases[] = {
      {"remove", {"-u", "-ZEL904Svc"}, kName, Before::Stopped, false, 0, 0},
      {"remove with slashes", {"/u", "/ZEL904Svc"}, kName, Before::Stopped, false, 0, 0},
      {"unmarked name is ignored", {"-u", "ZEL904Svc"}, kName, Before::Stopped, true, SERVICE_STOPPED,
       SERVICE_DEMAND_START},
      {"start", {"-r", "-ZEL904Svc"}, kName, Before::Stopped, true, SERVICE_RUNNING, SERVICE_AUTO_START},
      {"upper-case S is no command", {"-S", "-ZEL904Svc"}, kName, Before::Running, true, SERVICE_RUNNING,
       SERVICE_AUTO_START},
      {"stop", {"-s", "-ZEL904Svc"}, kName, Before::Running, true, SERVICE_STOPPED, SERVICE_AUTO_START},
      {"no operation", {"ZEL904Svc"}, kName, Before::Running, true, SERVICE_RUNNING, SERVICE_AUTO_START},
      // The value's first letter sets stop as well, and stop comes before remove.
      {"value sets stop", {"-u", "-sample"}, "sample", Before::Running, true, SERVICE_STOPPED,
       SERVICE_AUTO_START},
  };
  ProgramPathSetting setting;
  ASSERT_TRUE(setting.Set(StandInPath()));
  for (const auto& c : cases) {
    // Built per case, so each case starts with no service of that name and leaves none behind.
    ServiceCleanup cleanup(c.service);
    ASSERT_TRUE(CreateTestService(c.service, RcvServicePath())) << c.what;
    if (c.before == Before::Running) {
      ASSERT_EQ(StartServiceOp(c.service), 0u) << c.what;
      ASSERT_TRUE(WaitForState(c.service, SERVICE_RUNNING, 10000)) << c.what;
    }
    EXPECT_EQ(RunToEnd(BuilderCommandLine(c.args)), 0) << c.what;
    const InstalledService after = QueryInstalled(c.service);
    EXPECT_EQ(after.exists, c.existsAfter) << c.what;
    // The installer may return while a stop is still pending, so the state is waited for. The
    // start type comes from the query made before that wait.
    if (c.existsAfter) {
      EXPECT_TRUE(WaitForState(c.service, c.stateAfter, 10000))
          << c.what << ": state " << StateOf(c.service);
      EXPECT_EQ(after.startType, c.startTypeAfter) << c.what;
    }
  }
}

}  // namespace
