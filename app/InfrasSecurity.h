// Wizard step 3: the wireless security of the profile (security mode,
// encryption, key type and the key, typed twice). In "Auto" the choices
// come locked from the network scanned in step 2, and a PC that has not
// joined that network yet joins it here through the network key dialog.
#pragma once

#include "ChildPage.h"

#include <string>

class CInfrasSecurity : public CChildPage {
public:
    explicit CInfrasSecurity(CZELDlg& main);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;

private:
    void PrefillFromScan();
    void RestoreChoices();
    void FirstVisitDefaults();
    void SelectSecurity(int securityCode);
    void SelectEncryption(int encryptionCode);
    void ApplyEncryption(int encryptionCode);
    void ApplyKeyType(int keyTypeCode);
    void EnableKeyEdits(bool enable);
    void ShowLength(int editId, int labelId);
    void Next();
    void Message(const char* text) const;
    // The network key dialog for a network the PC holds no profile for;
    // true when the PC has joined, with its address and mask.
    bool JoinWithNewProfileDialog(const std::string& key, std::string* address, std::string* mask);

    int networkType_;
    int ipAuto_;
    std::string ssid_;
    std::string security_;    // scanned names, as step 2 stored them
    std::string encryption_;
    std::string joinSecurity_;    // the same as the network key dialog takes them
    std::string joinEncryption_;
    CSkinBttn3 back_;
    CSkinBttn3 next_;
};
