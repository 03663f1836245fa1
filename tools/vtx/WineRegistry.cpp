/*
 * Writes the transmitter's USB instance and class entries into a Wine prefix as REGEDIT4 text. It
 * imports that text through Wine's reg tool, run with the prefix in its environment. Register
 * first queries whether the two parent keys already exist. Unregister then deletes either a whole
 * parent key it created or only the entries that were added. Calling Register again first removes
 * the earlier registration.
 */
#include "WineRegistry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

const char* const kClassGuid = "{4d36e978-e325-11ce-bfc1-08002be10318}";
const char* const kUsbKey = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\USB";
const char* const kClassesKey = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses";
const char* const kDeviceKey = "VID_058F&PID_9720";
// Instance names sort in this order, as the registry lists them.
const char* const kExtraInstance = "5&2f1b6c3&0&1";
const char* const kLinkedInstance = "5&2f1b6c3&0&2";

// The DeviceClasses subkey for one instance: the interface name built from the device path and the
// instance, under the class GUID.
std::string ClassEntry(const char* instance) {
    return std::string(kClassesKey) + "\\" + kClassGuid + "\\##?#USB#Vid_058f&Pid_9720#" + instance + "#" +
           kClassGuid;
}

// Two sections per instance: its PortName under the USB device key, and Linked under its class
// entry. The dword is built by appending one digit, which the 0 and 1 passed here fit.
std::string InstanceText(const char* instance, const std::string& portName, int linked) {
    return "[" + std::string(kUsbKey) + "\\" + kDeviceKey + "\\" + instance + "\\Device Parameters]\r\n" +
           "\"PortName\"=\"" + portName + "\"\r\n\r\n[" + ClassEntry(instance) + "\\#\\Control]\r\n" +
           "\"Linked\"=dword:0000000" + std::to_string(linked) + "\r\n\r\n";
}

// "/tmp/zel-vtx-ab12" becomes "Z:\tmp\zel-vtx-ab12".
std::string WindowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace

// Returns the shell's exit status, or -1 if the spawn failed or the shell did not exit normally.
// The Wine path is passed in an environment variable and quoted in the shell, so a path with
// spaces still works.
int WineRegistry::RunReg(const std::string& args) {
    // Through a shell so that the reg tool gets its arguments unchanged;
    // nothing of Wine may inherit our output.
    const std::string command = "\"$ZEL_VTX_WINE\" reg " + args + " >/dev/null 2>&1 </dev/null";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back("WINEPREFIX=" + prefix_);
    env.push_back("ZEL_VTX_WINE=" + wine_);
    env.push_back("WINEDEBUG=-all");
    std::vector<char*> envp;
    // These pointers point into the strings of `env`, which stays alive until the spawn has
    // returned.
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), envp.data()) != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The scratch file is unlinked whether or not the import succeeded. A short write skips the import
// and reports -1.
bool WineRegistry::Import(const std::string& text, std::string& error) {
    char path[] = "/tmp/zel-vtx-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        error = "no scratch file for the registry";
        return false;
    }
    const std::string file = "REGEDIT4\r\n\r\n" + text;
    const bool written = write(fd, file.data(), file.size()) == static_cast<ssize_t>(file.size());
    close(fd);
    const int rc = written ? RunReg("import '" + WindowsPath(path) + "'") : -1;
    unlink(path);
    if (rc != 0) error = "wine reg import failed (" + std::to_string(rc) + ")";
    return rc == 0;
}

bool WineRegistry::Register(int comNumber, bool extraInstance, std::string& error) {
    if (registered_ && !Unregister(error)) return false;
    // A failed query means the key is absent, so this import will create it and Unregister must
    // delete the whole key.
    createdUsbKey_ = RunReg(std::string("query '") + kUsbKey + "'") != 0;
    createdClassKey_ = RunReg(std::string("query '") + kClassesKey + "\\" + kClassGuid + "'") != 0;
    std::string text;
    // The extra instance goes on COM3, or on COM4 when the linked port is COM3, so it never shares
    // the linked port.
    if (extraInstance) text += InstanceText(kExtraInstance, "COM" + std::to_string(comNumber == 3 ? 4 : 3), 0);
    text += InstanceText(kLinkedInstance, "COM" + std::to_string(comNumber), 1);
    registered_ = true;  // whatever part got in is removed again
    return Import(text, error);
}

bool WineRegistry::Unregister(std::string& error) {
    if (!registered_) return true;
    std::string text;
    // In REGEDIT4 a "[-key]" section deletes that key. When the USB key already existed, only the
    // VID/PID device key beneath it is deleted.
    text += "[-" + std::string(createdUsbKey_ ? kUsbKey : std::string(kUsbKey) + "\\" + kDeviceKey) + "]\r\n\r\n";
    if (createdClassKey_) {
        text += "[-" + std::string(kClassesKey) + "\\" + kClassGuid + "]\r\n\r\n";
    } else {
        text += "[-" + ClassEntry(kExtraInstance) + "]\r\n\r\n";
        text += "[-" + ClassEntry(kLinkedInstance) + "]\r\n\r\n";
    }
    // Cleared before the import, so a removal that fails is not tried again by a later Register.
    registered_ = false;
    return Import(text, error);
}
