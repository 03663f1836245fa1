/*
 * Runs RcvNotify.exe hidden from a build folder and counts it as listening once UDP 8001 shows up.
 * Stop ends the listener and every PlRcv.exe process.
 */
#include "NotifyListener.h"

#include "PortWait.h"
#include "WinePaths.h"

NotifyListener::NotifyListener(const std::string& folder) {
    const std::string windowsFolder = WinPathOf(folder);
    listening_ = process_.Start("\"" + windowsFolder + "\\RcvNotify.exe\"", windowsFolder.c_str(), true) &&
                 WaitForUdpPort(8001, 30000);
}

void NotifyListener::Stop() {
    process_.Kill();
    KillProcessesNamed("PlRcv.exe");
    listening_ = false;
}

std::string WithForwardSlashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}
