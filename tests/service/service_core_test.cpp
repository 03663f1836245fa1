// The service host's and the service installer's rules that need no Windows API.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder_args.h"
#include "failure_text.h"
#include "service_status.h"
#include "service_switch.h"

namespace {

// argv for a parser: the program name, then the given arguments.
struct Argv {
  // The strings are moved in before any pointer is taken, and the pointers in ptrs point into
  // strings, which is not changed afterwards; ptrs[0] is the program name, so argc is one more
  // than the number of arguments.
  explicit Argv(std::vector<std::string> args) : strings(std::move(args)) {
    ptrs.push_back("prog.exe");
    for (const auto& s : strings) ptrs.push_back(s.c_str());
  }
  int argc() const { return static_cast<int>(ptrs.size()); }
  const char* const* argv() const { return ptrs.data(); }
  std::vector<std::string> strings;
  std::vector<const char*> ptrs;
};

// An empty list means run as a service; a first argument counts only as a dash and one of i, u, s
// or k in either case, and anything else gives Nothing whatever follows it.
TEST(ServiceSwitch, OnlyTheFirstArgumentCountsWithoutRegardToCase) {
  struct {
    std::vector<std::string> args;
    ServiceSwitch expected;
  } cases[] = {
      {{}, ServiceSwitch::RunAsService},
      {{"-i"}, ServiceSwitch::Install},
      {{"-I"}, ServiceSwitch::Install},
      {{"-u"}, ServiceSwitch::Remove},
      {{"-U"}, ServiceSwitch::Remove},
      {{"-s"}, ServiceSwitch::Start},
      {{"-S"}, ServiceSwitch::Start},
      {{"-k"}, ServiceSwitch::Stop},
      {{"-K"}, ServiceSwitch::Stop},
      {{"-i", "-u"}, ServiceSwitch::Install},
      {{"-x", "-i"}, ServiceSwitch::Nothing},
      {{"-install"}, ServiceSwitch::Nothing},
      {{"/i"}, ServiceSwitch::Nothing},
      {{"i"}, ServiceSwitch::Nothing},
      {{"-"}, ServiceSwitch::Nothing},
      {{""}, ServiceSwitch::Nothing},
      // A code-page byte that some case mapping would fold onto a letter.
      {{"-\xC9"}, ServiceSwitch::Nothing},
  };
  // A failure reports the case's first argument, or "(none)" for an empty list.
  for (const auto& c : cases) {
    Argv a(c.args);
    EXPECT_EQ(ParseServiceSwitch(a.argc(), a.argv()), c.expected)
        << "first argument: " << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

TEST(BuilderArgs, MarkedParametersSetOperationsAndValuesByPosition) {
  // Worked case: for -x -i -path -name every marked parameter is counted, so -x takes the first
  // position and -i the second, which makes "i" the path; install is still chosen because "i"
  // begins one of the values.
  struct {
    std::vector<std::string> args;
    // Where no operation is found, all three values are expected empty, even when a marked
    // parameter that could be a value is present.
    BuilderOperation op;
    // For install the second, third and fourth marked parameters give path, name and display; for
    // remove, start and stop the second gives the name, and path and display stay empty.
    std::string path, name, display;
  } cases[] = {
      {{"-i", "-C:\\Kit\\RcvService.exe", "-ZEL904Svc", "-ZEL904 File Transfer Service"},
       BuilderOperation::Install, "C:\\Kit\\RcvService.exe", "ZEL904Svc",
       "ZEL904 File Transfer Service"},
      {{"/I", "/C:\\Kit\\RcvService.exe", "/ZEL904Svc", "/Display"},
       BuilderOperation::Install, "C:\\Kit\\RcvService.exe", "ZEL904Svc", "Display"},
      {{"-u", "-ZEL904Svc"}, BuilderOperation::Remove, "", "ZEL904Svc", ""},
      {{"/u", "/ZEL904Svc"}, BuilderOperation::Remove, "", "ZEL904Svc", ""},
      {{"-U", "-ZEL904Svc"}, BuilderOperation::Remove, "", "ZEL904Svc", ""},
      {{"-r", "-ZEL904Svc"}, BuilderOperation::Start, "", "ZEL904Svc", ""},
      {{"-s", "-ZEL904Svc"}, BuilderOperation::Stop, "", "ZEL904Svc", ""},
      // Start and stop take lower case only.
      {{"-S", "-ZEL904Svc"}, BuilderOperation::None, "", "", ""},
      {{"-R", "-ZEL904Svc"}, BuilderOperation::None, "", "", ""},
      // A value's first letter is an operation letter too: stop wins over remove.
      {{"-u", "-sample"}, BuilderOperation::Stop, "", "sample", ""},
      // Start wins over stop, install over everything.
      {{"-s", "-rpc"}, BuilderOperation::Start, "", "rpc", ""},
      {{"-i", "-s.exe", "-name", "-disp"}, BuilderOperation::Install, "s.exe", "name", "disp"},
      // An unmarked parameter is passed over and does not move the positions.
      {{"-u", "ZEL904Svc"}, BuilderOperation::Remove, "", "", ""},
      {{"-u", "x", "-ZEL904Svc"}, BuilderOperation::Remove, "", "ZEL904Svc", ""},
      // Positions count every marked parameter from the first, whatever it is,
      // so the operation's own parameter can become a value.
      {{"-ZEL904Svc", "-u"}, BuilderOperation::Remove, "", "u", ""},
      {{"-x", "-i", "-path", "-name"}, BuilderOperation::Install, "i", "path", "name"},
      // Only the first value after the operation is the service name.
      {{"-u", "-one", "-two"}, BuilderOperation::Remove, "", "one", ""},
      {{}, BuilderOperation::None, "", "", ""},
      {{"-", "-"}, BuilderOperation::None, "", "", ""},
      {{""}, BuilderOperation::None, "", "", ""},
  };
  for (const auto& c : cases) {
    Argv a(c.args);
    const BuilderArgs got = ParseBuilderArgs(a.argc(), a.argv());
    std::string line;
    // Brackets around each argument let a failing case show empty and dash-only arguments plainly.
    for (const auto& s : c.args) line += "[" + s + "]";
    EXPECT_EQ(got.Operation(), c.op) << line;
    EXPECT_EQ(got.programPath, c.path) << line;
    EXPECT_EQ(got.serviceName, c.name) << line;
    EXPECT_EQ(got.displayName, c.display) << line;
  }
}

// One reporter serves every step because checkpoints carry across reports: they run 1, 0, 2, 0, 3,
// 0, so the count does not start over after a running report.
TEST(StatusReporter, ControlsCheckpointsAndWaitHints) {
  StatusReporter r;
  struct {
    uint32_t state, waitHint;
    // No controls are accepted while start is pending, and 7 in running, paused and stopped.
    uint32_t controls, checkPoint;
  } steps[] = {
      {svcstate::kStartPending, 3000, 0, 1},
      {svcstate::kRunning, 0, 7, 0},
      {svcstate::kPaused, 0, 7, 2},
      {svcstate::kRunning, 0, 7, 0},
      {svcstate::kPaused, 0, 7, 3},
      {svcstate::kStopped, 0, 7, 0},
  };
  for (const auto& s : steps) {
    const StatusReport got = r.Make(s.state, s.waitHint);
    // The service type stays 0x110 and both exit codes stay 0 in every report, whatever the state.
    EXPECT_EQ(got.serviceType, 0x110u);
    EXPECT_EQ(got.currentState, s.state);
    EXPECT_EQ(got.controlsAccepted, s.controls) << "state " << s.state;
    EXPECT_EQ(got.checkPoint, s.checkPoint) << "state " << s.state;
    EXPECT_EQ(got.waitHint, s.waitHint);
    EXPECT_EQ(got.win32ExitCode, 0u);
    EXPECT_EQ(got.serviceSpecificExitCode, 0u);
    // After each Make the reporter holds the state it has just reported.
    EXPECT_EQ(r.CurrentState(), s.state);
  }
}

// Stop and shutdown end the child and report stopped from running or paused; pause and continue
// report their target state; interrogate and the unknown control 128 report the current state
// unchanged.
TEST(ControlOutcome, StopAndShutdownEndTheChildOthersReportAState) {
  struct {
    uint32_t control, current;
    bool stopChild;
    uint32_t reported;
  } cases[] = {
      {svccontrol::kStop, svcstate::kRunning, true, svcstate::kStopped},
      {svccontrol::kShutdown, svcstate::kRunning, true, svcstate::kStopped},
      {svccontrol::kStop, svcstate::kPaused, true, svcstate::kStopped},
      {svccontrol::kPause, svcstate::kRunning, false, svcstate::kPaused},
      {svccontrol::kContinue, svcstate::kPaused, false, svcstate::kRunning},
      {svccontrol::kInterrogate, svcstate::kPaused, false, svcstate::kPaused},
      {svccontrol::kInterrogate, svcstate::kRunning, false, svcstate::kRunning},
      {128, svcstate::kRunning, false, svcstate::kRunning},
  };
  for (const auto& c : cases) {
    const ControlOutcome got = OutcomeOfControl(c.control, c.current);
    EXPECT_EQ(got.stopChild, c.stopChild) << "control " << c.control;
    EXPECT_EQ(got.stateToReport, c.reported) << "control " << c.control;
  }
}

TEST(FailureText, NamesTheCallAndCodeAndFitsItsBuffer) {
  EXPECT_EQ(FailureText("StartServiceCtrlDispatcher", 1063),
            "StartServiceCtrlDispatcher failed with 1063");
  // A 400-character call name is cut so that the whole text is 255 characters.
  const std::string longName(400, 'x');
  EXPECT_EQ(FailureText(longName.c_str(), 5).size(), 255u);
}

}  // namespace
