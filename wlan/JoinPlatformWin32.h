// The join procedures' platform in the application: the wireless wrapper,
// the template "Profile.xml" beside the executable, the document
// "SetProfile.xml" in <application data>\Pelu\ZEL, and waits that keep
// the calling thread's windows painting.
#pragma once

#include "JoinProcedures.h"

#include <windows.h>

class WlanJoinPlatform : public JoinPlatform {
public:
    std::string FindInterface() override;
    std::vector<SeenNetwork> Networks(const std::string& guid) override;
    bool SameSsid(const std::string& a, const std::string& b) override;
    void Connect(const std::string& guid, const std::wstring& ssid, int bssType,
                 const std::wstring& profileName) override;
    bool WriteDocument(const std::string& ssid, const std::string& authentication, const std::string& encryption,
                       const std::string& key) override;
    void StoreDocument(const std::string& guid) override;
    void Scan(const std::string& guid) override;
    void Disconnect(const std::string& guid) override;
    void DeleteProfile(const std::string& guid, const std::string& name) override;
    bool InterfaceAddress(const std::string& guid, std::string* address, std::string* mask) override;
    void Wait(unsigned milliseconds) override;

private:
    std::string document_;  // the document written last
};

// "<folder of the executable>\Profile.xml".
std::string ProfileTemplatePath();
// "<application data>\Pelu\ZEL\SetProfile.xml", making the two folders;
// empty when the application-data folder can't be had.
std::string ProfileDocumentPath();

// Sleeps for `milliseconds` while dispatching the thread's messages, so
// that its windows repaint (their input is the caller's to block).
void PumpingWait(DWORD milliseconds);
