#pragma once
// What the service host tells the service manager: the fields of each status
// report and the state each control leads to. The numbers are the service
// manager's own (winsvc.h); the Windows side checks that they agree.
#include <atomic>
#include <cstdint>

namespace svcstate {
constexpr uint32_t kStopped = 1;
constexpr uint32_t kStartPending = 2;
constexpr uint32_t kRunning = 4;
constexpr uint32_t kPaused = 7;
}  // namespace svcstate

namespace svccontrol {
constexpr uint32_t kStop = 1;
constexpr uint32_t kPause = 2;
constexpr uint32_t kContinue = 3;
constexpr uint32_t kInterrogate = 4;
constexpr uint32_t kShutdown = 5;
}  // namespace svccontrol

// Own process, allowed to interact with the desktop.
constexpr uint32_t kServiceType = 0x110;
// Stop, pause and continue, shutdown.
constexpr uint32_t kAcceptedControls = 0x7;
constexpr uint32_t kStartPendingWaitHint = 3000;

struct StatusReport {
  uint32_t serviceType;
  uint32_t currentState;
  uint32_t controlsAccepted;
  uint32_t win32ExitCode;
  uint32_t serviceSpecificExitCode;
  uint32_t checkPoint;
  uint32_t waitHint;
};

// Builds the reports and remembers the last state reported, so that controls
// that change nothing (interrogate and the rest) can report it again. Reports
// come from the service main thread and from the control handler, hence atomics.
class StatusReporter {
 public:
  StatusReport Make(uint32_t state, uint32_t waitHint);
  uint32_t CurrentState() const { return current_.load(); }

 private:
  std::atomic<uint32_t> nextCheckPoint_{1};
  std::atomic<uint32_t> current_{svcstate::kStopped};
};

struct ControlOutcome {
  bool stopChild;
  uint32_t stateToReport;
};

ControlOutcome OutcomeOfControl(uint32_t control, uint32_t currentState);
