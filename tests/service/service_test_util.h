#pragma once
// Looking at and cleaning up services and the service host's registry
// setting from a test under Wine's service manager.
#include <windows.h>

#include <string>
#include <vector>

struct InstalledService {
  bool exists = false;
  DWORD type = 0;
  DWORD startType = 0;
  DWORD errorControl = 0;
  std::string binaryPath;
  std::string account;
  std::string displayName;
  std::string dependencies;
  std::string loadOrderGroup;
};

InstalledService QueryInstalled(const char* name);
// The service's state, 0 when it is not installed.
DWORD StateOf(const char* name);
bool WaitForState(const char* name, DWORD state, DWORD timeoutMs);
// Sends a control; false when the service manager refused it.
bool SendControl(const char* name, DWORD control);
// Creates a stopped own-process service running `path`, for tests whose
// subject is not the installation itself.
bool CreateTestService(const char* name, const std::string& path);

// Stops and deletes a service when the test ends, whatever state it is in,
// and ends the stand-in child should it be left running.
class ServiceCleanup {
 public:
  explicit ServiceCleanup(const char* name) : name_(name) { Remove(); }
  ~ServiceCleanup() { Remove(); }
  ServiceCleanup(const ServiceCleanup&) = delete;
  ServiceCleanup& operator=(const ServiceCleanup&) = delete;

 private:
  void Remove();
  std::string name_;
};

// The registry setting the service host reads: changed by the test, put back
// as it was when the test ends.
class ProgramPathSetting {
 public:
  ProgramPathSetting();
  ~ProgramPathSetting();
  ProgramPathSetting(const ProgramPathSetting&) = delete;
  ProgramPathSetting& operator=(const ProgramPathSetting&) = delete;

  // The value as text, or with another registry type when one is given.
  bool Set(const std::string& path, DWORD type = REG_SZ);
  // The key without the value.
  bool SetKeyOnly();
  void Remove();

 private:
  bool hadValue_ = false;
  std::string saved_;
};

// Runs a program to its end; its exit code, or -1 when it had to be ended.
long RunToEnd(const std::string& commandLine, DWORD timeoutMs = 30000);
std::string Quoted(const std::string& s);
// The service installer's command line with these arguments, each quoted
// when it holds a blank.
std::string BuilderCommandLine(const std::vector<std::string>& args);

// The paths of the programs under test, in Wine's view.
std::string RcvServicePath();
std::string SvcBuilderPath();
std::string StandInPath();
constexpr char kStandInExe[] = "svc_stand_in.exe";

// How many processes run the program `exeName` (e.g. "svc_stand_in.exe").
int CountProcessesRunning(const char* exeName);
// The id of the process the service runs in, 0 when it does not run.
DWORD ServiceProcessId(const char* name);
bool SetStartType(const char* name, DWORD startType);
bool FileExists(const std::string& path);
