// Wizard step 2: which wireless network the transmitter joins and the
// addresses it uses there. "Auto" picks a network from a scan of the PC's
// own adapter; "Manual" (the only way for ad hoc, and the way on a PC
// without an adapter) takes them typed, starting from a random proposal.
#pragma once

#include "ChildPage.h"

#include <commctrl.h>

#include <string>
#include <vector>

class CInfrasConfig : public CChildPage {
public:
    explicit CInfrasConfig(CZELDlg& main);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

private:
    void OnFirstShown();
    void ApplyAutoView();
    void ApplyManualView();
    void ShowManualFields(bool show);
    void FillManualDefaults();
    void RefreshNetworkList();
    void PlaceList();
    void OnAddressChanged();
    void OnSsidChanged();
    void Next();
    // Each stores what it has checked; false when a check failed and the
    // step stays open. `address` is what the final checks examine.
    bool NextManual(std::string* address);
    bool NextAuto(std::string* address, std::string* securityName);
    void Message(const char* text, const char* caption = nullptr) const;
    // The network key dialog for a network the PC holds a profile for;
    // true when the PC has joined, with its address and mask.
    bool JoinWithStoredProfileDialog(const std::string& ssid, std::string* address, std::string* mask);

    int ipAuto_;
    int networkType_;
    std::string interfaceGuid_;
    std::vector<std::string> matchedNames_;  // kept for the life of the step
    std::string lastSsid_;                   // last accepted SSID text
    bool restoring_ = false;                 // putting back what the wizard stored
    bool shown_ = false;
    UniqueFont titleFont_;
    CSkinBttn3 back_;
    CSkinBttn3 next_;
};
