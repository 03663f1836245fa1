/*
 * Helpers for tests run under Wine's service manager. They read a service's configuration and
 * status, send it controls, create services and tear them down, and count processes by name. They
 * also save and restore the registry value that names the program the service host runs. Every
 * manager and service handle lives in an Sc, so it is closed when its scope ends. ServiceCleanup
 * and ProgramPathSetting act when they are built and again when they are destroyed, so a test
 * creates them before it changes anything.
 */
#include "service_test_util.h"

#include <tlhelp32.h>

#include "ChildProcess.h"
#include "WinePaths.h"

namespace {

// The value sits in a subkey that has the value's own name. Remove deletes that subkey first and
// then tries its two parents.
constexpr char kKey[] = "SOFTWARE\\Pelu\\ZEL PC Kit 1.0\\RSV_Path";
constexpr char kValue[] = "RSV_Path";

// Owns one manager or service handle and closes it once on destruction; copying is deleted so that
// no handle is closed twice. A null handle means the open failed, which operator bool tests.
class Sc {
 public:
  explicit Sc(SC_HANDLE h) : h_(h) {}
  ~Sc() {
    if (h_) CloseServiceHandle(h_);
  }
  Sc(const Sc&) = delete;
  Sc& operator=(const Sc&) = delete;
  SC_HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  SC_HANDLE h_;
};

// Walks a list of strings ending in an empty string and joins them with a ';' after each one, e.g.
// "A\0B\0\0" gives "A;B;". A null or empty list gives "".
std::string MultiSz(const char* p) {
  std::string s;
  while (p && *p) {
    s += p;
    s += ';';
    p += lstrlenA(p) + 1;
  }
  return s;
}

// Opens with connect and query-status rights only. It returns false when the manager, the service
// or the query fails, and in each of those cases *status is not filled.
bool QueryStatus(const char* name, SERVICE_STATUS_PROCESS* status) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (!manager) return false;
  Sc service(OpenServiceA(manager.get(), name, SERVICE_QUERY_STATUS));
  if (!service) return false;
  DWORD needed = 0;
  return QueryServiceStatusEx(service.get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(status),
                              sizeof *status, &needed) != FALSE;
}

}  // namespace

InstalledService QueryInstalled(const char* name) {
  InstalledService out;
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (!manager) return out;
  Sc service(OpenServiceA(manager.get(), name, SERVICE_QUERY_CONFIG));
  if (!service) return out;
  DWORD needed = 0;
  // The first call with no buffer only learns the size needed; 16 extra bytes are room to spare.
  // Any failure leaves exists false, so a missing service and a refused query look alike.
  QueryServiceConfigA(service.get(), nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed + 16);
  auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
  if (!QueryServiceConfigA(service.get(), config, static_cast<DWORD>(buffer.size()), &needed))
    return out;
  out.exists = true;
  out.type = config->dwServiceType;
  out.startType = config->dwStartType;
  out.errorControl = config->dwErrorControl;
  out.binaryPath = config->lpBinaryPathName ? config->lpBinaryPathName : "";
  out.account = config->lpServiceStartName ? config->lpServiceStartName : "";
  out.displayName = config->lpDisplayName ? config->lpDisplayName : "";
  out.dependencies = MultiSz(config->lpDependencies);
  out.loadOrderGroup = config->lpLoadOrderGroup ? config->lpLoadOrderGroup : "";
  return out;
}

// Service states start at 1, so 0 can only mean that the status could not be read.
DWORD StateOf(const char* name) {
  SERVICE_STATUS_PROCESS status{};
  return QueryStatus(name, &status) ? status.dwCurrentState : 0;
}

// The state is checked before the timeout, so a state already reached returns true even with a
// zero timeout. Subtracting unsigned tick counts stays right when GetTickCount wraps.
bool WaitForState(const char* name, DWORD state, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (StateOf(name) == state) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(100);
  }
}

bool SendControl(const char* name, DWORD control) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (!manager) return false;
  // All-access rights cover stop, pause, continue and interrogate; the status the control returns
  // is discarded.
  Sc service(OpenServiceA(manager.get(), name, SERVICE_ALL_ACCESS));
  if (!service) return false;
  SERVICE_STATUS status{};
  return ControlService(service.get(), control, &status) != FALSE;
}

// A demand-start, own-process service whose display name is its name. Null account means
// LocalSystem. The handle closes at once, leaving the service stopped.
bool CreateTestService(const char* name, const std::string& path) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  if (!manager) return false;
  Sc service(CreateServiceA(manager.get(), name, name, SERVICE_ALL_ACCESS,
                            SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                            path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
  return static_cast<bool>(service);
}

void ServiceCleanup::Remove() {
  {
    Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager) return;
    Sc service(OpenServiceA(manager.get(), name_.c_str(), SERVICE_ALL_ACCESS));
    if (!service) {
      KillProcessesNamed(kStandInExe);
      return;
    }
    SERVICE_STATUS status{};
    if (QueryServiceStatus(service.get(), &status) && status.dwCurrentState != SERVICE_STOPPED) {
      // A service still starting gets up to 5 s to reach running before it is sent the stop
      // control.
      if (status.dwCurrentState == SERVICE_START_PENDING)
        WaitForState(name_.c_str(), SERVICE_RUNNING, 5000);
      // The service process may still hold the service open after it has
      // reported the stop; the service is gone only once that process is.
      HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ServiceProcessId(name_.c_str()));
      ControlService(service.get(), SERVICE_CONTROL_STOP, &status);
      WaitForState(name_.c_str(), SERVICE_STOPPED, 10000);
      // process is null when the service reported no process id (0), so the wait is skipped then.
      if (process) {
        WaitForSingleObject(process, 10000);
        CloseHandle(process);
      }
    }
    // Deletion is asked for even when the stop failed or timed out.
    DeleteService(service.get());
  }
  KillProcessesNamed(kStandInExe);
  // Deletion completes when the last handle to the service is closed.
  const DWORD start = GetTickCount();
  while (QueryInstalled(name_.c_str()).exists && GetTickCount() - start < 10000) Sleep(100);
}

// Only a REG_SZ value counts as saved. size is one less than the buffer, so the terminator written
// at buffer[size] stays in bounds. A longer value fails the query and counts as absent, so the
// destructor would then remove the key.
ProgramPathSetting::ProgramPathSetting() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  char buffer[1024];
  DWORD size = sizeof buffer - 1, type = 0;
  if (RegQueryValueExA(key, kValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
          ERROR_SUCCESS &&
      type == REG_SZ) {
    buffer[size] = '\0';
    hadValue_ = true;
    saved_ = buffer;
  }
  RegCloseKey(key);
}

// Puts back the saved text, or removes the key when there was no text value when the setting was
// built.
ProgramPathSetting::~ProgramPathSetting() {
  if (hadValue_) Set(saved_);
  else Remove();
}

// Removing first ensures the key is created without any earlier value.
bool ProgramPathSetting::SetKeyOnly() {
  Remove();
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

bool ProgramPathSetting::Set(const std::string& path, DWORD type) {
  if (!SetKeyOnly()) return false;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return false;
  // The size passed is path.size() + 1, so the terminator is stored too. A path that already ends
  // in '\0' therefore ends up with two nulls.
  LONG rc = RegSetValueExA(key, kValue, 0, type, reinterpret_cast<const BYTE*>(path.c_str()),
                           static_cast<DWORD>(path.size() + 1));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

void ProgramPathSetting::Remove() {
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey);
  // The folders above the key belong to the kit alone; drop them when empty.
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Pelu\\ZEL PC Kit 1.0");
  // RegDeleteKeyA fails on a key that still has subkeys, so each parent is removed only when it is
  // empty.
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Pelu");
}

long RunToEnd(const std::string& commandLine, DWORD timeoutMs) {
  ChildProcess p;
  // -2 means the process never started; anything else is what Wait returns.
  if (!p.Start(commandLine)) return -2;
  return p.Wait(timeoutMs);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string BuilderCommandLine(const std::vector<std::string>& args) {
  std::string line = Quoted(SvcBuilderPath());
  // Only arguments that hold a blank are quoted, e.g. "-ZEL904 File Transfer Service" is quoted
  // while "-i" is not.
  for (const auto& a : args) line += " " + (a.find(' ') == std::string::npos ? a : Quoted(a));
  return line;
}

std::string RcvServicePath() { return WinPathOf(ZEL_RCVSERVICE_EXE); }
std::string SvcBuilderPath() { return WinPathOf(ZEL_SVCBUILDER_EXE); }
std::string StandInPath() { return WinPathOf(ZEL_STAND_IN_EXE); }

// Compares only the executable's file name, ignoring case; a failed snapshot also gives 0.
int CountProcessesRunning(const char* exeName) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  int count = 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, exeName) == 0) ++count;
  CloseHandle(snapshot);
  return count;
}

DWORD ServiceProcessId(const char* name) {
  SERVICE_STATUS_PROCESS status{};
  return QueryStatus(name, &status) ? status.dwProcessId : 0;
}

// Only the start type changes: SERVICE_NO_CHANGE and null strings keep every other field.
bool SetStartType(const char* name, DWORD startType) {
  Sc manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT));
  if (!manager) return false;
  Sc service(OpenServiceA(manager.get(), name, SERVICE_CHANGE_CONFIG));
  if (!service) return false;
  return ChangeServiceConfigA(service.get(), SERVICE_NO_CHANGE, startType, SERVICE_NO_CHANGE, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != FALSE;
}

// True for folders as well as files.
bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
