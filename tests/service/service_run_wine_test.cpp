// The service host run by Wine's service manager, with a stand-in child that
// waits for WM_QUIT in place of the notify listener.
#include <gtest/gtest.h>

#include <string>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "service_ops.h"
#include "service_test_util.h"

namespace {

constexpr char kName[] = "ZEL904Svc";
// The watch thread looks every 5000 ms and the stop operation then waits
// 4000 ms; the rest is room for a slow machine.
constexpr DWORD kChildEndNoticedMs = 5000 + 4000 + 6000;

class RunningServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteMarkers();
    ASSERT_EQ(InstallServiceOp(RcvServicePath().c_str(), kName, "ZEL904 File Transfer Service"), 0u);
  }
  void TearDown() override { DeleteMarkers(); }

  static std::string QuitMarker() { return StandInPath() + ".quit"; }
  static std::string ReadyMarker() { return StandInPath() + ".ready"; }
  static void DeleteMarkers() {
    DeleteFileA(QuitMarker().c_str());
    DeleteFileA(ReadyMarker().c_str());
  }

  // Starts the service with the stand-in as its program, through "-s".
  void StartWithStandIn() {
    ASSERT_TRUE(setting_.Set(StandInPath()));
    ASSERT_EQ(RunToEnd(Quoted(RcvServicePath()) + " -s"), 0);
    ASSERT_TRUE(WaitForState(kName, SERVICE_RUNNING, 10000)) << "state " << StateOf(kName);
    ASSERT_EQ(CountProcessesRunning(kStandInExe), 1);
    for (int i = 0; i < 100 && !FileExists(ReadyMarker()); ++i) Sleep(50);
    ASSERT_TRUE(FileExists(ReadyMarker()));
  }

  ServiceCleanup cleanup_{kName};
  ProgramPathSetting setting_;
};

TEST_F(RunningServiceTest, RunsTheRecordedProgramUntilStopped) {
  ASSERT_NO_FATAL_FAILURE(StartWithStandIn());
  ASSERT_EQ(RunToEnd(Quoted(RcvServicePath()) + " -k"), 0);
  EXPECT_EQ(StateOf(kName), static_cast<DWORD>(SERVICE_STOPPED));
  EXPECT_EQ(CountProcessesRunning(kStandInExe), 0);
  // The child was asked to end through its primary thread before it was ended.
  std::string started;
  ASSERT_TRUE(ReadWholeFile(QuitMarker(), &started));
  // Wine takes no priority class from the creation flags, so only the show
  // state can be seen here.
  EXPECT_EQ(started, "show=10");  // SW_SHOWDEFAULT
}

TEST_F(RunningServiceTest, StartOnARunningServiceOnlySetsAutomaticStart) {
  ASSERT_NO_FATAL_FAILURE(StartWithStandIn());
  const DWORD pid = ServiceProcessId(kName);
  ASSERT_NE(pid, 0u);
  ASSERT_TRUE(SetStartType(kName, SERVICE_DEMAND_START));
  EXPECT_EQ(RunToEnd(Quoted(RcvServicePath()) + " -S"), 0);
  EXPECT_EQ(StateOf(kName), static_cast<DWORD>(SERVICE_RUNNING));
  EXPECT_EQ(ServiceProcessId(kName), pid);
  EXPECT_EQ(CountProcessesRunning(kStandInExe), 1);
  EXPECT_EQ(QueryInstalled(kName).startType, static_cast<DWORD>(SERVICE_AUTO_START));
}

TEST_F(RunningServiceTest, PauseKeepsTheChildAndContinueResumes) {
  ASSERT_NO_FATAL_FAILURE(StartWithStandIn());
  struct {
    DWORD control;
    DWORD state;
  } steps[] = {
      {SERVICE_CONTROL_PAUSE, SERVICE_PAUSED},
      {SERVICE_CONTROL_INTERROGATE, SERVICE_PAUSED},
      {SERVICE_CONTROL_CONTINUE, SERVICE_RUNNING},
      {SERVICE_CONTROL_INTERROGATE, SERVICE_RUNNING},
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(SendControl(kName, s.control)) << "control " << s.control;
    EXPECT_TRUE(WaitForState(kName, s.state, 5000)) << "control " << s.control;
    EXPECT_EQ(CountProcessesRunning(kStandInExe), 1) << "control " << s.control;
  }
  EXPECT_FALSE(FileExists(QuitMarker()));
}

TEST_F(RunningServiceTest, ChildEndingStopsTheService) {
  ASSERT_NO_FATAL_FAILURE(StartWithStandIn());
  ASSERT_EQ(KillProcessesNamed(kStandInExe), 1);
  EXPECT_TRUE(WaitForState(kName, SERVICE_STOPPED, kChildEndNoticedMs)) << "state " << StateOf(kName);
}

// A child that ends while the service is paused must not leave the service
// paused, or running once continued, with nothing behind it.
TEST_F(RunningServiceTest, ChildEndingWhilePausedStopsTheServiceOnceContinued) {
  ASSERT_NO_FATAL_FAILURE(StartWithStandIn());
  ASSERT_TRUE(SendControl(kName, SERVICE_CONTROL_PAUSE));
  ASSERT_TRUE(WaitForState(kName, SERVICE_PAUSED, 5000));
  ASSERT_EQ(KillProcessesNamed(kStandInExe), 1);
  Sleep(6000);  // one pass of the watch thread
  EXPECT_EQ(StateOf(kName), static_cast<DWORD>(SERVICE_PAUSED));
  ASSERT_TRUE(SendControl(kName, SERVICE_CONTROL_CONTINUE));
  EXPECT_TRUE(WaitForState(kName, SERVICE_STOPPED, kChildEndNoticedMs)) << "state " << StateOf(kName);
}

TEST_F(RunningServiceTest, WithoutARunnableProgramTheServiceStopsAtOnce) {
  struct {
    const char* what;
    bool key;
    const char* value;
  } cases[] = {
      {"no key", false, nullptr},
      {"key without value", true, nullptr},
      {"program missing", true, "C:\\nowhere\\RcvNotify.exe"},
  };
  for (const auto& c : cases) {
    setting_.Remove();
    if (c.value) {
      ASSERT_TRUE(setting_.Set(c.value));
    } else if (c.key) {
      ASSERT_TRUE(setting_.SetKeyOnly());
    }
    StartServiceOp(kName);
    EXPECT_TRUE(WaitForState(kName, SERVICE_STOPPED, 5000)) << c.what << ": state " << StateOf(kName);
    EXPECT_EQ(CountProcessesRunning(kStandInExe), 0) << c.what;
  }
}

// The recorded path may fill the 260-byte buffer with its terminator; a
// longer one is not cut to a program that happens to exist, and a value that
// is not text is not run.
TEST_F(RunningServiceTest, ProgramPathIsRunOnlyWhenItIsWholeText) {
  TempFolder folder("svc");
  const std::string exeName = kStandInExe;
  const size_t padding = MAX_PATH - 1 - folder.Path().size() - 1 - 1 - exeName.size();
  ASSERT_LT(padding, 256u);
  const std::string dir = folder / std::string(padding, 'd');
  ASSERT_TRUE(CreateDirectoryA(dir.c_str(), nullptr));
  const std::string longest = dir + "\\" + exeName;
  ASSERT_EQ(longest.size(), static_cast<size_t>(MAX_PATH - 1));
  ASSERT_TRUE(CopyFileA(StandInPath().c_str(), longest.c_str(), FALSE));

  struct {
    const char* what;
    std::string value;
    DWORD type;
    DWORD state;
  } cases[] = {
      {"stored as binary", longest + '\0', REG_BINARY, SERVICE_STOPPED},
      {"one character too long", longest + "x", REG_SZ, SERVICE_STOPPED},
      {"259 characters", longest, REG_SZ, SERVICE_RUNNING},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(setting_.Set(c.value, c.type)) << c.what;
    StartServiceOp(kName);
    EXPECT_TRUE(WaitForState(kName, c.state, 10000)) << c.what << ": state " << StateOf(kName);
    EXPECT_EQ(CountProcessesRunning(kStandInExe), c.state == SERVICE_RUNNING ? 1 : 0) << c.what;
    StopServiceOp(kName);
    ASSERT_TRUE(WaitForState(kName, SERVICE_STOPPED, 10000)) << c.what;
  }
  // The copy is removed with its folder once it no longer runs.
  KillProcessesNamed(kStandInExe);
}

TEST(RcvServiceConsole, WithoutArgumentOutsideTheServiceManagerEndsWithZero) {
  EXPECT_EQ(RunToEnd(Quoted(RcvServicePath())), 0);
}

// An event viewer finds the text of the failed-step entry in the program.
TEST(RcvServiceMessages, FailedStepEntryReadsAsASentence) {
  HMODULE module = LoadLibraryExA(RcvServicePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  const char* strings[] = {"ZEL904Svc", "StartServiceCtrlDispatcher failed with 1063"};
  char text[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, module,
                           0xC0020001, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text,
                           reinterpret_cast<va_list*>(const_cast<char**>(strings)));
  FreeLibrary(module);
  ASSERT_NE(n, 0u) << "error " << GetLastError();
  EXPECT_STREQ(text,
               "The service ZEL904Svc could not go on: StartServiceCtrlDispatcher failed with 1063.\r\n");
}

}  // namespace
