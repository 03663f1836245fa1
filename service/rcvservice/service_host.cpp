#include "service_host.h"

#include <windows.h>

#include "event_log.h"
#include "program_path.h"
#include "service_names.h"
#include "service_ops.h"
#include "service_status.h"

static_assert(svcstate::kStopped == SERVICE_STOPPED && svcstate::kStartPending == SERVICE_START_PENDING &&
                  svcstate::kRunning == SERVICE_RUNNING && svcstate::kPaused == SERVICE_PAUSED,
              "service states");
static_assert(svccontrol::kStop == SERVICE_CONTROL_STOP && svccontrol::kPause == SERVICE_CONTROL_PAUSE &&
                  svccontrol::kContinue == SERVICE_CONTROL_CONTINUE &&
                  svccontrol::kInterrogate == SERVICE_CONTROL_INTERROGATE &&
                  svccontrol::kShutdown == SERVICE_CONTROL_SHUTDOWN,
              "service controls");
static_assert(kServiceType == (SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS), "service type");
static_assert(kAcceptedControls ==
                  (SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE | SERVICE_ACCEPT_SHUTDOWN),
              "accepted controls");

namespace {

constexpr DWORD kWatchIntervalMs = 5000;
constexpr DWORD kQuitGraceMs = 1000;
// A new console of its own, ahead of ordinary programs.
constexpr DWORD kChildCreationFlags = CREATE_NEW_CONSOLE | HIGH_PRIORITY_CLASS;

// Process-wide state. The child's information is written once, before the
// watch thread starts, and only read afterwards.
char g_programPath[MAX_PATH];
SERVICE_STATUS_HANDLE g_statusHandle = nullptr;
PROCESS_INFORMATION g_child{};
StatusReporter g_reporter;

void Report(DWORD state, DWORD waitHint) {
  const StatusReport r = g_reporter.Make(state, waitHint);
  SERVICE_STATUS s{};
  s.dwServiceType = r.serviceType;
  s.dwCurrentState = r.currentState;
  s.dwControlsAccepted = r.controlsAccepted;
  s.dwWin32ExitCode = r.win32ExitCode;
  s.dwServiceSpecificExitCode = r.serviceSpecificExitCode;
  s.dwCheckPoint = r.checkPoint;
  s.dwWaitHint = r.waitHint;
  SetServiceStatus(g_statusHandle, &s);
}

bool StartChild() {
  if (g_programPath[0] == '\0') return false;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWDEFAULT;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(g_programPath, nullptr, nullptr, nullptr, FALSE, kChildCreationFlags, nullptr,
                      nullptr, &si, &pi))
    return false;
  g_child = pi;
  return true;
}

// Asks the child to end, gives it a second, then ends it for certain.
void StopChild() {
  if (!g_child.hProcess) return;
  PostThreadMessageA(g_child.dwThreadId, WM_QUIT, 0, 0);
  Sleep(kQuitGraceMs);
  TerminateProcess(g_child.hProcess, 0);
}

void WINAPI ControlHandler(DWORD control) {
  const ControlOutcome outcome = OutcomeOfControl(control, g_reporter.CurrentState());
  if (outcome.stopChild) StopChild();
  Report(outcome.stateToReport, 0);
}

// Stops the service through the service manager once the child has ended.
// The stop control is sent only to a running service, so a child that ends
// while the service is still starting or is paused is acted on at a later
// pass, once the service runs again, rather than forgotten.
DWORD WINAPI WatchChild(void*) {
  for (;;) {
    DWORD code = 0;
    if (GetExitCodeProcess(g_child.hProcess, &code) && g_child.hProcess && code != STILL_ACTIVE) {
      bool stopSent = false;
      StopServiceOp(kServiceName, &stopSent);
      if (stopSent) break;
    }
    Sleep(kWatchIntervalMs);
  }
  return 0;
}

void WINAPI ServiceMain(DWORD, LPSTR*) {
  g_statusHandle = RegisterServiceCtrlHandlerA(kServiceName, ControlHandler);
  if (!g_statusHandle) {
    LogFailedStep("RegisterServiceCtrlHandler", GetLastError());
    return;
  }
  Report(SERVICE_START_PENDING, kStartPendingWaitHint);
  if (!StartChild()) {
    Report(SERVICE_STOPPED, 0);
    return;
  }
  HANDLE watch = CreateThread(nullptr, 0, WatchChild, nullptr, 0, nullptr);
  if (watch) CloseHandle(watch);
  Report(SERVICE_RUNNING, 0);
}

}  // namespace

int RunAsService() {
  ReadProgramPath(g_programPath, sizeof g_programPath);
  SERVICE_TABLE_ENTRYA table[] = {{const_cast<char*>(kServiceName), ServiceMain}, {nullptr, nullptr}};
  if (!StartServiceCtrlDispatcherA(table))
    LogFailedStep("StartServiceCtrlDispatcher", GetLastError());
  return 0;
}
