/*
 * Implements the service operations over owned handles, so every early return closes what was
 * opened. Remove, start and stop share OpenWithFullAccess and return the error of its first failed
 * step. Install needs only the right to create services.
 */
#include "service_ops.h"

#include "sc_handle.h"

namespace {

// Own process, allowed to interact with the desktop.
constexpr DWORD kInstalledType = SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS;
// StopServiceOp waits this long after sending the control, whether or not the control was taken.
constexpr DWORD kStopGraceMs = 4000;

// The manager and the service, both with full access, or the error of the
// step that failed.
struct OpenedService {
  ScHandle manager;
  ScHandle service;
  DWORD error = 0;
};

// On a failed manager open the service handle stays null and error holds that step's code.
OpenedService OpenWithFullAccess(const char* serviceName) {
  OpenedService o;
  o.manager = ScHandle(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!o.manager) {
    o.error = GetLastError();
    return o;
  }
  o.service = ScHandle(OpenServiceA(o.manager.get(), serviceName, SERVICE_ALL_ACCESS));
  if (!o.service) o.error = GetLastError();
  return o;
}

// Must be called right after the call it judges, before anything else changes the last error.
DWORD ResultOf(BOOL ok) { return ok ? 0 : GetLastError(); }

}  // namespace

DWORD InstallServiceOp(const char* programPath, const char* serviceName, const char* displayName) {
  ScHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE));
  if (!manager) return GetLastError();
  ScHandle service(CreateServiceA(manager.get(), serviceName, displayName, SERVICE_ALL_ACCESS,
                                  kInstalledType, SERVICE_AUTO_START, SERVICE_ERROR_NORMAL,
                                  programPath, nullptr, nullptr, nullptr, nullptr, nullptr));
  // The new service's handle is closed at once; only success matters.
  return service ? 0 : GetLastError();
}

DWORD RemoveServiceOp(const char* serviceName) {
  OpenedService o = OpenWithFullAccess(serviceName);
  if (o.error) return o.error;
  return ResultOf(DeleteService(o.service.get()));
}

DWORD StartServiceOp(const char* serviceName) {
  OpenedService o = OpenWithFullAccess(serviceName);
  if (o.error) return o.error;
  SetLastError(0);
  SERVICE_STATUS status{};
  // The query's result is not checked; on failure the status stays zeroed, so its state reads as
  // not running.
  QueryServiceStatus(o.service.get(), &status);
  DWORD result = 0;
  if (status.dwCurrentState != SERVICE_RUNNING)
    result = ResultOf(StartServiceA(o.service.get(), 0, nullptr));
  // Whether it was started now or ran already, it is to start with the system.
  ChangeServiceConfigA(o.service.get(), SERVICE_NO_CHANGE, SERVICE_AUTO_START, SERVICE_NO_CHANGE,
                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return result;
}

DWORD StopServiceOp(const char* serviceName, bool* stopSent) {
  if (stopSent) *stopSent = false;
  OpenedService o = OpenWithFullAccess(serviceName);
  if (o.error) return o.error;
  SetLastError(0);
  SERVICE_STATUS status{};
  QueryServiceStatus(o.service.get(), &status);
  // Returns 0 and leaves stopSent false when the service is not running; WatchChild relies on this
  // to try again at a later pass.
  if (status.dwCurrentState != SERVICE_RUNNING) return 0;
  SERVICE_STATUS after{};
  const BOOL sent = ControlService(o.service.get(), SERVICE_CONTROL_STOP, &after);
  const DWORD result = ResultOf(sent);
  if (stopSent) *stopSent = sent != FALSE;
  Sleep(kStopGraceMs);
  return result;
}
