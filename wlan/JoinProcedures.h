// The two ways the network key dialog joins the PC to a wireless network:
// with the WLAN profile the PC already holds for it, or with a profile
// document written from the shipped template. Both report progress on the
// dialog's status line, wait by polling the platform's network list and end
// with the PC's address and mask, or with a message and the dialog's
// buttons enabled again so that the user can try again or leave.
//
// The procedures are plain rules over two small interfaces: the platform
// (the wireless operations, the profile document and the waits) and the
// dialog. JoinPlatformWin32.h gives the platform of the real application.
#pragma once

#include <string>
#include <vector>

// One entry of the platform's network list as the procedures see it.
struct SeenNetwork {
    std::string ssid;          // ANSI text of the SSID
    std::wstring ssidText;     // the SSID as wide text (one character per byte)
    std::wstring profileName;  // the PC's WLAN profile for it, if any
    unsigned flags = 0;        // 1 connected, 2 the PC holds a profile
};

class JoinPlatform {
public:
    virtual ~JoinPlatform() = default;
    // GUID text of the interface to use; empty when there is none.
    virtual std::string FindInterface() = 0;
    // A fresh network list (empty on any failure).
    virtual std::vector<SeenNetwork> Networks(const std::string& guid) = 0;
    // Two SSID texts name the same network (case ignored).
    virtual bool SameSsid(const std::string& a, const std::string& b) = 0;
    // Connection request with a stored profile; bssType 1 or 2.
    virtual void Connect(const std::string& guid, const std::wstring& ssid, int bssType,
                         const std::wstring& profileName) = 0;
    // Writes the profile document from the template; false when one of the
    // two files cannot be opened.
    virtual bool WriteDocument(const std::string& ssid, const std::string& authentication,
                               const std::string& encryption, const std::string& key) = 0;
    // Stores the document written last as a WLAN profile of the interface.
    virtual void StoreDocument(const std::string& guid) = 0;
    virtual void Scan(const std::string& guid) = 0;
    virtual void Disconnect(const std::string& guid) = 0;
    virtual void DeleteProfile(const std::string& guid, const std::string& name) = 0;
    // The interface's address and mask; false when the adapter is unknown.
    virtual bool InterfaceAddress(const std::string& guid, std::string* address, std::string* mask) = 0;
    // Waits, keeping the dialog alive.
    virtual void Wait(unsigned milliseconds) = 0;
};

class JoinView {
public:
    virtual ~JoinView() = default;
    virtual void SetStatus(const std::string& text) = 0;
    // A message box owned by the dialog; returns when it was answered.
    virtual void ShowMessage(const char* text) = 0;
    // Both buttons back in their enabled look and enabled.
    virtual void EnableButtons() = 0;
    // The new profile is stored: the key controls go, the status line is shown anew.
    virtual void ShowConnecting() = 0;
    // Success: the PC's address and mask for the opener; the dialog ends with OK.
    virtual void EndWithOk(const std::string& address, const std::string& mask) = 0;
};

// Network type of the wizard: 3 infrastructure, 2 ad hoc.
bool JoinWithStoredProfile(JoinPlatform& platform, JoinView& view, const std::string& ssid, int networkType);
// authentication "open", "shared", "WPAPSK" or "WPA2PSK"; encryption
// "none", "WEP", "TKIP" or "AES".
bool JoinWithNewProfile(JoinPlatform& platform, JoinView& view, const std::string& ssid,
                        const std::string& authentication, const std::string& encryption, const std::string& key);

// The texts and limits the procedures use.
extern const char kConnectingStatus[];      // "Please wait a minute, connecting"
extern const char kReconnectStatus[];       // "Reconnect or Back to change password!"
extern const char kCheckSettingMessage[];   // stored profile: no connection
extern const char kCheckPasswordMessage[];  // new profile: absent, or no connection
extern const char kTryAgainMessage[];       // new profile: listed without flags
extern const char kNoTemplateMessage[];     // "Without profile.xml"
const int kMaxPolls = 200;        // a poll counter above this ends the wait
const int kMaxScanTries = 201;    // waits for a non-empty network list
const unsigned kPollWaitMs = 300;
const unsigned kScanWaitMs = 500;
const unsigned kStoreWaitMs = 500;
const unsigned kStoredSuccessWaitMs = 2000;
