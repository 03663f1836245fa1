// setup.exe run silently as an administrator deploys it: the kit's files,
// the service's setting, the event source, the service itself (running the
// notify listener, which receives a file), the firewall exceptions, the
// Start-menu entry and the uninstall entry; an upgrade over the running
// service; the uninstaller leaving only the user's data; a failing step
// undoing the installation; an upgrade over a file in use changing nothing.
// Sockets before windows.h.
#include <winsock2.h>

#include <gtest/gtest.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempFolder.h"
#include "TransferPeer.h"
#include "WinePaths.h"
#include "received_through_ports.h"
#include "service_test_util.h"

namespace {

constexpr char kService[] = "ZEL904Svc";
constexpr DWORD kWait = 30000;
constexpr DWORD kSetupWait = 120000;
constexpr char kRsvKey[] = "SOFTWARE\\Pelu\\ZEL PC Kit 1.0\\RSV_Path";
constexpr char kKitKey[] = "SOFTWARE\\Pelu\\ZEL PC Kit 1.0";
constexpr char kEventKey[] = "SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\ZEL904Svc";
constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZEL PC Kit";
constexpr char kBlankFolder[] = "C:\\Zel Kit Test\\Kit Folder";
// Where a service path left unquoted would lead the service manager first.
constexpr char kDecoy[] = "C:\\Zel.exe";

// The files every installation holds, beside the skin pictures.
const char* const kInstalledFiles[] = {
    "ZEL.exe",        "PLSkin3.dll",    "PlRcv.exe",           "RcvNotify.exe", "RcvService.exe",
    "SvcBuilder.exe", "PLImgRW3.dll",   "hand.cur",            "Profile.xml",   "BG\\BgSkin.ini",
    "Button\\BttnSkin.ini", "uninstall.exe", "setup.log",
};

void Step(const std::string& what) { std::printf("-- %s\n", what.c_str()); }

std::string Folder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetSpecialFolderPathA(nullptr, path, csidl, TRUE);
  return path;
}

std::string DefaultFolder() { return Folder(CSIDL_PROGRAM_FILES) + "\\Pelu\\ZEL PC Kit"; }
std::string MenuFolder() { return Folder(CSIDL_COMMON_PROGRAMS) + "\\ZEL PC Kit"; }
std::string MenuLink() { return MenuFolder() + "\\ZEL PC Kit.lnk"; }
std::string StagedFile(const std::string& name) { return WinPathOf(ZEL_STAGE_DIR) + "\\" + name; }

bool KeyExists(const char* key) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  RegCloseKey(h);
  return true;
}

// A text value (REG_SZ or REG_EXPAND_SZ, unexpanded); "<missing>" without it.
std::string TextValue(const char* key, const char* value) {
  char data[1024] = {};
  DWORD size = sizeof data - 1;
  DWORD type = 0;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return "<missing>";
  const LONG rc = RegQueryValueExA(h, value, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(h);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return "<missing>";
  return data;
}

DWORD NumberValue(const char* key, const char* value) {
  DWORD data = 0xFFFFFFFF, size = sizeof data, type = 0;
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return data;
  RegQueryValueExA(h, value, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
  RegCloseKey(h);
  return data;
}

std::string FileText(const std::string& path) {
  std::string text;
  ReadWholeFile(path, &text);
  return text;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string TempPath() {
  char path[MAX_PATH] = {};
  GetTempPathA(sizeof path, path);
  return path;
}

long RunSetup(const std::string& arguments) {
  return RunToEnd("\"" + WinPathOf(ZEL_SETUP_EXE) + "\" /S" + arguments, kSetupWait);
}

// Everything an installation may have left, removed whatever state it is in.
void RemoveAnyInstallation() {
  { ServiceCleanup service(kService); }
  KillProcessesNamed("RcvNotify.exe");
  KillProcessesNamed("PlRcv.exe");
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, kKitKey);
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, kEventKey);
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
  RemoveTree(DefaultFolder());
  RemoveTree("C:\\Zel Kit Test");
  RemoveTree(MenuFolder());
  DeleteFileA(MenuFolder().c_str());
  DeleteFileA(kDecoy);
}

class Setup : public ::testing::Test {
 protected:
  void SetUp() override { RemoveAnyInstallation(); }
  void TearDown() override { RemoveAnyInstallation(); }

  // An installation as setup leaves it in `folder`, service running.
  void ExpectInstalledIn(const std::string& folder) {
    for (const char* name : kInstalledFiles)
      EXPECT_TRUE(FileExists(folder + "\\" + name)) << folder << "\\" << name;
    EXPECT_EQ(TextValue(kRsvKey, "RSV_Path"), folder + "\\RcvNotify.exe");
    EXPECT_EQ(TextValue(kEventKey, "EventMessageFile"), folder + "\\RcvService.exe");
    EXPECT_EQ(NumberValue(kEventKey, "TypesSupported"), 7u);

    const InstalledService s = QueryInstalled(kService);
    ASSERT_TRUE(s.exists);
    EXPECT_EQ(s.type, static_cast<DWORD>(SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS));
    EXPECT_EQ(s.startType, static_cast<DWORD>(SERVICE_AUTO_START));
    EXPECT_EQ(s.errorControl, static_cast<DWORD>(SERVICE_ERROR_NORMAL));
    EXPECT_EQ(s.binaryPath, "\"" + folder + "\\RcvService.exe\"");
    EXPECT_EQ(s.displayName, "ZEL904 File Transfer Service");
    EXPECT_EQ(s.account, "LocalSystem");
    EXPECT_EQ(StateOf(kService), static_cast<DWORD>(SERVICE_RUNNING));
    EXPECT_TRUE(WaitForUdpPort(8001, kWait)) << "the notify listener does not listen";
    EXPECT_EQ(CountProcessesRunning("RcvNotify.exe"), 1);

    EXPECT_TRUE(FileExists(MenuLink())) << MenuLink();
    EXPECT_EQ(TextValue(kUninstallKey, "DisplayName"), "ZEL PC Kit");
    EXPECT_EQ(TextValue(kUninstallKey, "DisplayVersion"), "1.0.2.3");
    EXPECT_EQ(TextValue(kUninstallKey, "UninstallString"), "\"" + folder + "\\uninstall.exe\"");
    EXPECT_EQ(TextValue(kUninstallKey, "InstallLocation"), folder);
    ExpectFirewallAsked(FileText(folder + "\\setup.log"), folder, "add", RunsOnVistaOrLater());
  }

  static bool RunsOnVistaOrLater() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version.dwMajorVersion >= 6;
  }

  // Wine has no firewall to look at: what setup asked netsh for is read
  // from its log, in the form the Windows version calls for.
  static void ExpectFirewallAsked(const std::string& log, const std::string& folder, const char* verb,
                                  bool vista) {
    struct Rule {
      const char* name;
      const char* program;
      const char* protocol;
      const char* port;
    };
    const Rule rules[] = {
        {"ZEL904 notify listener", "RcvNotify.exe", "UDP", "8001"},
        {"ZEL904 receiving server", "PlRcv.exe", "TCP", "8000"},
    };
    for (const Rule& r : rules) {
      const std::string program = folder + "\\" + r.program;
      std::string asked;
      if (std::string(verb) == "add")
        asked = vista ? std::string("netsh advfirewall firewall add rule name=\"") + r.name +
                            "\" dir=in action=allow program=\"" + program + "\" protocol=" + r.protocol +
                            " localport=" + r.port + " remoteip=localsubnet profile=any enable=yes"
                      : "netsh firewall add allowedprogram program=\"" + program + "\" name=\"" + r.name +
                            "\" mode=ENABLE scope=SUBNET profile=ALL";
      else
        asked = vista ? std::string("netsh advfirewall firewall delete rule name=\"") + r.name + "\""
                      : "netsh firewall delete allowedprogram program=\"" + program + "\"";
      EXPECT_TRUE(Contains(log, asked)) << "not asked for: " << asked << "\nlog:\n" << log;
    }
  }

  // Runs the uninstaller, which copies itself away and returns at once, and
  // waits for its copy to finish: the uninstall entry goes last.
  void Uninstall(const std::string& folder) {
    ASSERT_EQ(RunToEnd("\"" + folder + "\\uninstall.exe\" /S", kSetupWait), 0);
    const DWORD start = GetTickCount();
    while (KeyExists(kUninstallKey) && GetTickCount() - start < kWait) Sleep(200);
    ASSERT_FALSE(KeyExists(kUninstallKey)) << "the uninstaller did not finish\n"
                                           << FileText(TempPath() + "ZEL PC Kit uninstall.log");
  }

  void ExpectNothingLeftOf(const std::string& folder) {
    EXPECT_FALSE(QueryInstalled(kService).exists);
    EXPECT_EQ(CountProcessesRunning("RcvNotify.exe"), 0);
    EXPECT_FALSE(KeyExists(kKitKey));
    EXPECT_FALSE(KeyExists(kEventKey));
    EXPECT_FALSE(KeyExists(kUninstallKey));
    EXPECT_FALSE(FileExists(MenuLink()));
    EXPECT_FALSE(FileExists(MenuFolder()));
    EXPECT_FALSE(FileExists(folder)) << folder << " is left";
  }

  TempFolder received_{"inst"};
};

TEST_F(Setup, InstallsReceivesUpgradesAndUninstallsKeepingUserData) {
  const std::string folder = DefaultFolder();
  // The user's own data, which neither upgrade nor removal may touch.
  const std::string profileFolder = Folder(CSIDL_APPDATA) + "\\Pelu\\ZEL\\Profile";
  SHCreateDirectoryExA(nullptr, profileFolder.c_str(), nullptr);
  const std::string profile = profileFolder + "\\InstallerTestProfile.txt";
  const std::string profileText = "InstallerTestProfile;0;1;;";
  ASSERT_TRUE(WriteWholeFile(profile, profileText));

  ASSERT_EQ(RunSetup(""), 0) << FileText(folder + "\\setup.log");
  ASSERT_NO_FATAL_FAILURE(ExpectInstalledIn(folder));
  Step("installed into " + folder + ", service running " + QueryInstalled(kService).binaryPath);
  const std::string first(3000, '\x5a');
  ASSERT_TRUE(FileReceivedThroughPorts(received_.Path(), "IMG_0001.JPG", first, kWait));
  Step("a file arrived through the installed service");

  // Upgrade over the running service: a damaged file comes back whole.
  const std::string skin = folder + "\\BG\\BgSkin.ini";
  ASSERT_TRUE(WriteWholeFile(skin, "damaged"));
  const DWORD oldServiceProcess = ServiceProcessId(kService);
  ASSERT_EQ(RunSetup(""), 0) << FileText(folder + "\\setup.log");
  const std::string log = FileText(folder + "\\setup.log");
  EXPECT_TRUE(Contains(log, "upgrading")) << log;
  EXPECT_TRUE(Contains(log, "The service ZEL904Svc is stopped")) << log;
  EXPECT_EQ(FileText(skin), FileText(StagedFile("BG\\BgSkin.ini")));
  ASSERT_NO_FATAL_FAILURE(ExpectInstalledIn(folder));
  EXPECT_NE(ServiceProcessId(kService), oldServiceProcess) << "the service was not started anew";
  EXPECT_EQ(FileText(profile), profileText);
  EXPECT_EQ(FileText(received_ / "IMG_0001.JPG"), first);
  ASSERT_TRUE(FileReceivedThroughPorts(received_.Path(), "IMG_0002.JPG",
                                       std::string(1000, '\0') + "after the upgrade", kWait));
  Step("upgraded over the running service; files replaced, a file arrived again");

  ASSERT_NO_FATAL_FAILURE(Uninstall(folder));
  ExpectNothingLeftOf(folder);
  ExpectFirewallAsked(FileText(TempPath() + "ZEL PC Kit uninstall.log"), folder, "delete",
                      RunsOnVistaOrLater());
  EXPECT_EQ(FileText(profile), profileText);
  EXPECT_EQ(FileText(received_ / "IMG_0001.JPG"), first);
  Step("uninstalled; profile and received files kept");
  DeleteFileA(profile.c_str());
}

// "C:\Zel Kit Test\..." unquoted would start C:\Zel.exe: the service must run
// the kit's own service host all the same.
TEST_F(Setup, FolderWithBlanksStartsTheKitsServiceHost) {
  ASSERT_TRUE(CopyFileA(StagedFile("SvcBuilder.exe").c_str(), kDecoy, FALSE));
  ASSERT_EQ(RunSetup(std::string(" /D=") + kBlankFolder), 0)
      << FileText(std::string(kBlankFolder) + "\\setup.log");
  ASSERT_NO_FATAL_FAILURE(ExpectInstalledIn(kBlankFolder));
  ASSERT_TRUE(FileReceivedThroughPorts(received_.Path(), "IMG_0003.JPG", "blank folder", kWait));
  ASSERT_NO_FATAL_FAILURE(Uninstall(kBlankFolder));
  ExpectNothingLeftOf(kBlankFolder);
  EXPECT_TRUE(FileExists("C:\\Zel Kit Test")) << "the folder above the kit's own is not the kit's";
}

// The Windows version that Wine reports to programs started from now on,
// put back when the test ends.
class ReportedWindows {
 public:
  explicit ReportedWindows(const char* version) {
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                    nullptr);
    char data[64] = {};
    DWORD size = sizeof data - 1;
    had_ = RegQueryValueExA(key_, "Version", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size) ==
           ERROR_SUCCESS;
    saved_ = data;
    RegSetValueExA(key_, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), lstrlenA(version) + 1);
  }
  ~ReportedWindows() {
    if (had_)
      RegSetValueExA(key_, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(saved_.c_str()),
                     static_cast<DWORD>(saved_.size() + 1));
    else
      RegDeleteValueA(key_, "Version");
    RegCloseKey(key_);
  }
  ReportedWindows(const ReportedWindows&) = delete;
  ReportedWindows& operator=(const ReportedWindows&) = delete;

 private:
  HKEY key_ = nullptr;
  bool had_ = false;
  std::string saved_;
};

// Windows 2000 is refused before anything is done; XP SP3 gets the kit with
// the firewall commands of its own netsh.
TEST_F(Setup, WindowsVersionDecidesWhetherAndHow) {
  {
    ReportedWindows windows("win2k");
    EXPECT_EQ(RunSetup(std::string(" /D=") + kBlankFolder), 3);
    EXPECT_FALSE(FileExists(kBlankFolder)) << "setup refused Windows 2000 only after it began";
    EXPECT_FALSE(QueryInstalled(kService).exists);
  }
  ReportedWindows windows("winxp");
  ASSERT_EQ(RunSetup(std::string(" /D=") + kBlankFolder), 0)
      << FileText(std::string(kBlankFolder) + "\\setup.log");
  ExpectFirewallAsked(FileText(std::string(kBlankFolder) + "\\setup.log"), kBlankFolder, "add", false);
  EXPECT_EQ(StateOf(kService), static_cast<DWORD>(SERVICE_RUNNING));
  ASSERT_NO_FATAL_FAILURE(Uninstall(kBlankFolder));
  ExpectFirewallAsked(FileText(TempPath() + "ZEL PC Kit uninstall.log"), kBlankFolder, "delete", false);
  ExpectNothingLeftOf(kBlankFolder);
}

// A step that fails ends setup with its own exit code and message in the
// log, and undoes what it did: no service, no settings, no programs.
TEST_F(Setup, FailedStepLeavesNothingInstalled) {
  struct Case {
    const char* what;
    std::string blocker;  // a folder where setup has to write a file
    const char* logged;
    const char* outcome;
  };
  const Case cases[] = {
      {"a program file cannot be written (found before anything is copied)",
       std::string(kBlankFolder) + "\\RcvNotify.exe",
       "FAILED: C:\\Zel Kit Test\\Kit Folder\\RcvNotify.exe could not be written", "nothing was changed"},
      {"the Start-menu entry cannot be made (after the service was installed)", MenuLink(),
       "FAILED: the Start-menu entry", "Setup failed; the kit is not installed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveAnyInstallation();
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, c.blocker.c_str(), nullptr), ERROR_SUCCESS) << c.blocker;
    EXPECT_EQ(RunSetup(std::string(" /D=") + kBlankFolder), 4);
    const std::string log = FileText(std::string(kBlankFolder) + "\\setup.log");
    EXPECT_TRUE(Contains(log, c.logged)) << log;
    EXPECT_TRUE(Contains(log, c.outcome)) << log;
    EXPECT_FALSE(QueryInstalled(kService).exists) << "a service is left";
    EXPECT_EQ(CountProcessesRunning("RcvNotify.exe"), 0);
    EXPECT_FALSE(KeyExists(kKitKey));
    EXPECT_FALSE(KeyExists(kEventKey));
    EXPECT_FALSE(KeyExists(kUninstallKey));
    for (const char* name : {"ZEL.exe", "RcvService.exe", "uninstall.exe"})
      EXPECT_FALSE(FileExists(std::string(kBlankFolder) + "\\" + name)) << name;
  }
}

// A kit file in use (here held open the way a running program holds its
// own file) ends an upgrade before anything is replaced: the installed kit
// stays whole, its service runs again and still receives.
TEST_F(Setup, UpgradeOverAFileInUseKeepsTheInstalledKit) {
  const std::string folder = DefaultFolder();
  ASSERT_EQ(RunSetup(""), 0) << FileText(folder + "\\setup.log");
  ASSERT_NO_FATAL_FAILURE(ExpectInstalledIn(folder));

  const std::string busy = folder + "\\ZEL.exe";
  const std::string before = FileText(busy);
  HANDLE held = CreateFileA(busy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(RunSetup(""), 4);
  CloseHandle(held);

  const std::string log = FileText(folder + "\\setup.log");
  EXPECT_TRUE(Contains(log, "FAILED: " + busy + " could not be written; nothing was changed")) << log;
  EXPECT_TRUE(Contains(log, "Starting the service ZEL904Svc again")) << log;
  EXPECT_FALSE(Contains(log, "Copying the kit's files")) << log;
  for (const char* name : kInstalledFiles)
    EXPECT_TRUE(FileExists(folder + "\\" + name)) << folder << "\\" << name;
  EXPECT_EQ(FileText(busy), before);
  EXPECT_TRUE(QueryInstalled(kService).exists);
  EXPECT_EQ(TextValue(kRsvKey, "RSV_Path"), folder + "\\RcvNotify.exe");
  EXPECT_EQ(TextValue(kUninstallKey, "DisplayName"), "ZEL PC Kit");
  EXPECT_TRUE(FileExists(MenuLink())) << MenuLink();
  const DWORD start = GetTickCount();
  while (StateOf(kService) != SERVICE_RUNNING && GetTickCount() - start < kWait) Sleep(200);
  ASSERT_EQ(StateOf(kService), static_cast<DWORD>(SERVICE_RUNNING));
  ASSERT_TRUE(WaitForUdpPort(8001, kWait)) << "the notify listener does not listen";
  EXPECT_TRUE(FileReceivedThroughPorts(received_.Path(), "IMG_0004.JPG", "after a refused upgrade", kWait));
}

}  // namespace
