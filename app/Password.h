// The network key dialog "Connect": joins the PC to the wireless network
// the wizard is making a profile for, with the PC's stored WLAN profile
// (from step 2) or with a new one written from the key of step 3. On OK
// the PC's address and mask are in Address() and Mask().
#pragma once

#include "Dialog.h"
#include "JoinProcedures.h"
#include "SkinBttn3.h"
#include "WindowSkin.h"

#include <string>

struct PasswordRequest {
    bool storedProfile = false;  // step 2: the PC holds a profile for the network
    std::string ssid;
    int networkType = 3;         // 3 infrastructure, 2 ad hoc
    std::string key;             // step 3 only, as are the two values below
    std::string encryption;      // "none", "WEP", "TKIP" or "AES"
    std::string authentication;  // "open", "shared", "WPAPSK" or "WPA2PSK"
};

class CPassword : public CDialog, private JoinView {
public:
    explicit CPassword(PasswordRequest request);

    const std::string& Address() const { return address_; }
    const std::string& Mask() const { return mask_; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnEraseBkgnd(HDC dc) override { return skin_.EraseBackground(dc); }
    void OnDestroy() override { skin_.Destroy(); }
    // Enter does not end the dialog: only a joined network does.
    void OnOK() override {}
    // Cancel, Escape and the system menu's Close, except while joining.
    void OnCancel() override;

private:
    void Connect();
    void SetJoining(bool joining);
    void RepaintStatusLine();

    // JoinView
    void SetStatus(const std::string& text) override;
    void ShowMessage(const char* text) override;
    void EnableButtons() override;
    void ShowConnecting() override;
    void EndWithOk(const std::string& address, const std::string& mask) override;

    PasswordRequest request_;
    WindowSkin skin_;
    CSkinBttn3 connect_;
    CSkinBttn3 cancel_;
    bool joining_ = false;
    std::string address_;
    std::string mask_;
};

// Runs the dialog for `request` over `owner`: true when the PC has joined,
// with its address and mask.
bool JoinThroughKeyDialog(HWND owner, const PasswordRequest& request, std::string* address, std::string* mask);
