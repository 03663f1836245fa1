/*
 * Builds each status report from a state and wait hint, and maps each control to whether the child
 * is stopped and which state is reported. Make records the state it reports, and OutcomeOfControl
 * falls back to that state.
 */
#include "service_status.h"

StatusReport StatusReporter::Make(uint32_t state, uint32_t waitHint) {
  StatusReport r{};
  r.serviceType = kServiceType;
  r.currentState = state;
  // Nothing can be asked of the service before the child runs.
  r.controlsAccepted = state == svcstate::kStartPending ? 0 : kAcceptedControls;
  r.win32ExitCode = 0;
  r.serviceSpecificExitCode = 0;
  // Pending states take increasing checkpoints (1, 2, …) shared across both threads; running and
  // stopped reset to 0.
  r.checkPoint = (state == svcstate::kRunning || state == svcstate::kStopped)
                     ? 0
                     : nextCheckPoint_.fetch_add(1);
  r.waitHint = waitHint;
  current_.store(state);
  return r;
}

ControlOutcome OutcomeOfControl(uint32_t control, uint32_t currentState) {
  switch (control) {
    case svccontrol::kStop:
    case svccontrol::kShutdown:
      return {true, svcstate::kStopped};
    case svccontrol::kPause:
      return {false, svcstate::kPaused};
    case svccontrol::kContinue:
      return {false, svcstate::kRunning};
    default:
      // Interrogate and unknown controls report the last recorded state again.
      return {false, currentState};
  }
}
