/*
 * Drives the security step's three radio groups and the two key edits, keeping the wizard profile
 * in step with every choice the user makes. OnInitDialog fills the page in one of three ways:
 * PrefillFromScan when the address is automatic, RestoreChoices when the step was finished before,
 * and FirstVisitDefaults otherwise. Each button click is looked up in the Choice tables and goes
 * to SelectSecurity, ApplyEncryption or ApplyKeyType. These check the buttons and write both the
 * code and the profile name into the WizardProfile. Next checks the key, may join the network
 * through the key dialog, then marks the step done and posts navigation to step 4.
 */
#include "InfrasSecurity.h"

#include "AppTitle.h"
#include "ClassicLook.h"
#include "FieldRules.h"
#include "Password.h"
#include "SecurityChoices.h"
#include "ZELDlg.h"
#include "resource.h"

#include <cstdio>

namespace {

// Compared with networkType_ only for the page title; any other value titles the page "Ad-hoc".
const int kInfrastructure = 3;

struct Choice {
    int id;
    int code;
};
// Each entry pairs a dialog button id with the code the wizard profile stores. IdOf and ChoiceOf
// search these tables in either direction.
const Choice kSecurityButtons[] = {{IDC_SECURITY_OPEN, kSecurityOpen},
                                   {IDC_SECURITY_SHARED, kSecurityShared},
                                   {IDC_SECURITY_WPA, kSecurityWpa},
                                   {IDC_SECURITY_WPA2, kSecurityWpa2}};
const Choice kEncryptionButtons[] = {{IDC_ENCRYPTION_NONE, kEncryptionNone},
                                     {IDC_ENCRYPTION_WEP, kEncryptionWep},
                                     {IDC_ENCRYPTION_TKIP, kEncryptionTkip},
                                     {IDC_ENCRYPTION_AES, kEncryptionAes}};
const Choice kKeyTypeButtons[] = {{IDC_KEY_HEX, kKeyHex}, {IDC_KEY_ASCII, kKeyAscii}};

// Texts that stand on the background picture (the unnumbered labels too).
const int kTransparentTexts[] = {IDC_TITLE,          IDC_SECURITY_OPEN,  IDC_SECURITY_SHARED, IDC_SECURITY_WPA,
                                 IDC_SECURITY_WPA2,  IDC_ENCRYPTION_NONE, IDC_ENCRYPTION_WEP, IDC_ENCRYPTION_TKIP,
                                 IDC_ENCRYPTION_AES, IDC_KEY_HEX,         IDC_KEY_ASCII,      IDC_KEY_LENGTH,
                                 IDC_KEY_CONFIRM_LENGTH, IDC_SECURITY_TIPS_TEXT, IDC_PASSWORD_ENABLE,
                                 IDC_PASSWORD_DISABLE, IDC_STATIC, 0xFFFF};

// Linear search from code to button id. It returns 0 when no entry has the code, so no button
// matches and every button in the group ends up unchecked.
template <size_t N>
int IdOf(const Choice (&choices)[N], int code) {
    for (const Choice& choice : choices)
        if (choice.code == code) return choice.id;
    return 0;
}

// Returns null when the id is not in the table, which lets OnCommand go on to try the next group.
template <size_t N>
const Choice* ChoiceOf(const Choice (&choices)[N], int id) {
    for (const Choice& choice : choices)
        if (choice.id == id) return &choice;
    return nullptr;
}

}  // namespace

// These members are copies taken at construction. The methods below write later changes to
// main_.Wizard() directly, not to these members.
CInfrasSecurity::CInfrasSecurity(CZELDlg& main)
    : CChildPage(IDD_INFRAS_SECURITY, main),
      networkType_(main.Wizard().networkType),
      ipAuto_(main.Wizard().ipAuto),
      ssid_(main.Wizard().ssid),
      security_(main.Wizard().security),
      encryption_(main.Wizard().encryption) {}

BOOL CInfrasSecurity::OnInitDialog() {
    UseClassicLook(Hwnd(), {IDC_SECURITY_OPEN, IDC_SECURITY_SHARED, IDC_SECURITY_WPA, IDC_SECURITY_WPA2,
                            IDC_ENCRYPTION_NONE, IDC_ENCRYPTION_WEP, IDC_ENCRYPTION_TKIP, IDC_ENCRYPTION_AES,
                            IDC_KEY_HEX, IDC_KEY_ASCII, IDC_PASSWORD_ENABLE, IDC_PASSWORD_DISABLE,
                            IDC_TIPS_FRAME});
    SetItemText(IDC_TITLE, networkType_ == kInfrastructure ? "Infrastructure" : "Ad-hoc");
    // The SSID is shown on this step but never editable here.
    EnableWindow(Item(IDC_SSID), FALSE);

    const WizardProfile& w = main_.Wizard();
    // ipAuto_ is tested first, so in "Auto" the scan results win even when the step was finished
    // before. Only a first visit leaves the key edits unfilled.
    if (ipAuto_ == 1)
        PrefillFromScan();
    else if (w.securityStepDone)
        RestoreChoices();
    else
        FirstVisitDefaults();
    // Sets the length label for the key as filled above.
    ShowLength(IDC_KEY, IDC_KEY_LENGTH);

    skin_.Init("BGSkin");
    back_.SubclassDlgItem(IDC_BACK, Hwnd());
    next_.SubclassDlgItem(IDC_NEXT, Hwnd());
    skin_.SkinButton(back_, 45, 273, 92, 40, ButtonPictures::FromBase("Back", false));
    skin_.SkinButton(next_, 305, 273, 92, 40, ButtonPictures::FromBase("Next", false));
    return TRUE;
}

// Locks the radio groups to what the scan reported. Every security button except the scanned one
// is disabled. A security mode that is not recognised only shows the warning and leaves the
// buttons as they are.
void CInfrasSecurity::PrefillFromScan() {
    WizardProfile& w = main_.Wizard();
    SetItemText(IDC_SSID, ssid_.c_str());

    ScannedSecurity security = FromScannedSecurity(security_);
    if (security.known) {
        joinSecurity_ = security.joinName;
        int chosen = IdOf(kSecurityButtons, security.code);
        for (const Choice& choice : kSecurityButtons) {
            CheckDlgButton(Hwnd(), choice.id, choice.id == chosen ? BST_CHECKED : BST_UNCHECKED);
            if (choice.id != chosen) EnableWindow(Item(choice.id), FALSE);
        }
        // The profile keeps the scanned name; only the code follows.
        w.securityCode = security.code;
    } else {
        Message("Does not support this security mode! Please change your AP setting to avoid errors!");
    }

    // Hex is the default key type on a first visit. A key type stored on an earlier visit is put
    // back further down.
    if (!w.securityStepDone) ApplyKeyType(kKeyHex);

    // A negative code means the scanned encryption was not recognised. In that case this method
    // checks and disables no encryption button, and the join name stays empty.
    int encryption = FromScannedEncryption(encryption_);
    if (encryption >= 0) {
        joinEncryption_ = EncryptionProfileName(encryption);
        ApplyEncryption(encryption);
        for (const Choice& choice : kEncryptionButtons)
            if (choice.code != encryption) EnableWindow(Item(choice.id), FALSE);
        if (encryption == kEncryptionNone) {
            EnableWindow(Item(IDC_KEY_HEX), FALSE);
            EnableWindow(Item(IDC_KEY_ASCII), FALSE);
        }
    }

    // Only a hex or ASCII code is put back. The kKeyNone code that no encryption stores leaves the
    // key type buttons unchecked.
    if (w.keyTypeCode == kKeyHex || w.keyTypeCode == kKeyAscii) ApplyKeyType(w.keyTypeCode);
    SetItemText(IDC_KEY, w.key.c_str());
    SetItemText(IDC_KEY_CONFIRM, w.key.c_str());
}

// Here w.encryptionCode already equals the code passed to ApplyEncryption, so that method applies
// no hex default. The key type is then taken from the profile.
void CInfrasSecurity::RestoreChoices() {
    const WizardProfile& w = main_.Wizard();
    if (!ssid_.empty()) SetItemText(IDC_SSID, ssid_.c_str());
    SelectSecurity(w.securityCode);
    ApplyEncryption(w.encryptionCode);
    if (w.keyTypeCode == kKeyHex || w.keyTypeCode == kKeyAscii) ApplyKeyType(w.keyTypeCode);
    SetItemText(IDC_KEY, w.key.c_str());
    SetItemText(IDC_KEY_CONFIRM, w.key.c_str());
}

// Open security with no encryption. ApplyEncryption(kEncryptionNone) also empties the key edits
// and clears the key type in the profile.
void CInfrasSecurity::FirstVisitDefaults() {
    if (!ssid_.empty()) SetItemText(IDC_SSID, ssid_.c_str());
    SelectSecurity(kSecurityOpen);
    ApplyEncryption(kEncryptionNone);
}

// Stores the code and its profile name even when the code has no button, in which case every
// security button is unchecked.
void CInfrasSecurity::SelectSecurity(int securityCode) {
    WizardProfile& w = main_.Wizard();
    int chosen = IdOf(kSecurityButtons, securityCode);
    for (const Choice& choice : kSecurityButtons)
        CheckDlgButton(Hwnd(), choice.id, choice.id == chosen ? BST_CHECKED : BST_UNCHECKED);
    w.securityCode = securityCode;
    w.security = SecurityProfileName(securityCode);
}

void CInfrasSecurity::SelectEncryption(int encryptionCode) {
    int chosen = IdOf(kEncryptionButtons, encryptionCode);
    for (const Choice& choice : kEncryptionButtons)
        CheckDlgButton(Hwnd(), choice.id, choice.id == chosen ? BST_CHECKED : BST_UNCHECKED);
}

void CInfrasSecurity::EnableKeyEdits(bool enable) {
    EnableWindow(Item(IDC_KEY), enable);
    EnableWindow(Item(IDC_KEY_CONFIRM), enable);
}

// With no encryption, this branch clears the key texts and the profile's key type, disables the
// key type buttons and hides the tips. It returns early so the code below does not enable them
// again.
void CInfrasSecurity::ApplyEncryption(int encryptionCode) {
    WizardProfile& w = main_.Wizard();
    SelectEncryption(encryptionCode);
    if (encryptionCode == kEncryptionNone) {
        EnableKeyEdits(false);
        SetItemText(IDC_KEY, "");
        SetItemText(IDC_KEY_CONFIRM, "");
        w.keyType.clear();
        w.keyTypeCode = kKeyNone;
        w.encryptionCode = kEncryptionNone;
        w.encryption = EncryptionProfileName(kEncryptionNone);
        for (const Choice& choice : kKeyTypeButtons) {
            CheckDlgButton(Hwnd(), choice.id, BST_UNCHECKED);
            EnableWindow(Item(choice.id), FALSE);
        }
        ShowItem(IDC_TIPS_FRAME, false);
        ShowItem(IDC_SECURITY_TIPS_TEXT, false);
        return;
    }
    EnableKeyEdits(true);
    // Reads the old code before it is overwritten below. Coming from no encryption, Hex gets
    // checked, but only WEP also stores hex in the profile here.
    if (w.encryptionCode == kEncryptionNone) {
        CheckDlgButton(Hwnd(), IDC_KEY_HEX, BST_CHECKED);
        if (encryptionCode == kEncryptionWep) ApplyKeyType(kKeyHex);
    }
    // Stored before the final ApplyKeyType because that method reads w.encryptionCode to choose
    // the tip. The call for WEP above still sees the old code.
    w.encryptionCode = encryptionCode;
    w.encryption = EncryptionProfileName(encryptionCode);
    for (const Choice& choice : kKeyTypeButtons) EnableWindow(Item(choice.id), TRUE);
    ShowItem(IDC_TIPS_FRAME, true);
    ShowItem(IDC_SECURITY_TIPS_TEXT, true);
    // Until the step is done, every change of encryption resets the key type to hex. After that,
    // the user's key type stays.
    if (!w.securityStepDone) ApplyKeyType(kKeyHex);
}

void CInfrasSecurity::ApplyKeyType(int keyTypeCode) {
    WizardProfile& w = main_.Wizard();
    for (const Choice& choice : kKeyTypeButtons)
        CheckDlgButton(Hwnd(), choice.id, choice.code == keyTypeCode ? BST_CHECKED : BST_UNCHECKED);
    w.keyTypeCode = keyTypeCode;
    w.keyType = KeyTypeProfileName(keyTypeCode);
    // The tip changes only when KeyTipText gives a text; otherwise the previous tip stays shown.
    if (const char* tip = KeyTipText(w.encryptionCode, keyTypeCode)) SetItemText(IDC_SECURITY_TIPS_TEXT, tip);
}

void CInfrasSecurity::ShowLength(int editId, int labelId) {
    char text[32];
    // Counts bytes of the edit text, so "abcd" shows "4 chars".
    std::snprintf(text, sizeof text, "%d chars", static_cast<int>(ItemText(editId).size()));
    SetItemText(labelId, text);
}

// Changes to the two key edits update their length labels. Any notification other than a click
// goes to the base class. Clicks are tried against the security, encryption and key type groups in
// that order.
bool CInfrasSecurity::OnCommand(WORD id, WORD code, HWND control) {
    if (code == EN_CHANGE && id == IDC_KEY) {
        ShowLength(IDC_KEY, IDC_KEY_LENGTH);
        return true;
    }
    if (code == EN_CHANGE && id == IDC_KEY_CONFIRM) {
        ShowLength(IDC_KEY_CONFIRM, IDC_KEY_CONFIRM_LENGTH);
        return true;
    }
    if (code != BN_CLICKED) return CChildPage::OnCommand(id, code, control);
    if (const Choice* security = ChoiceOf(kSecurityButtons, id)) {
        SelectSecurity(security->code);
        return true;
    }
    if (const Choice* encryption = ChoiceOf(kEncryptionButtons, id)) {
        ApplyEncryption(encryption->code);
        return true;
    }
    if (const Choice* keyType = ChoiceOf(kKeyTypeButtons, id)) {
        ApplyKeyType(keyType->code);
        return true;
    }
    // Posts the close of this step before the request to show step 2.
    if (id == IDC_BACK) {
        main_.PostNavigation(kCloseStep3, this);
        main_.PostNavigation(kShowStep2, this);
        return true;
    }
    if (id == IDC_NEXT) {
        Next();
        return true;
    }
    return CChildPage::OnCommand(id, code, control);
}

void CInfrasSecurity::Message(const char* text) const { MessageBoxA(Hwnd(), text, kAppTitle, MB_OK); }

// The three checks run in order, and the first refusal is shown and ends the attempt. Only a
// failed confirmation clears the confirm edit. The key is stored before any join attempt.
void CInfrasSecurity::Next() {
    WizardProfile& w = main_.Wizard();
    std::string key = ItemText(IDC_KEY);
    if (const char* refusal = CheckKey(w.encryptionCode, w.keyTypeCode, key)) {
        Message(refusal);
        return;
    }
    if (const char* refusal = CheckKeyPresent(w.encryptionCode, key)) {
        Message(refusal);
        return;
    }
    if (const char* refusal = CheckKeyConfirmation(key, ItemText(IDC_KEY_CONFIRM))) {
        Message(refusal);
        SetItemText(IDC_KEY_CONFIRM, "");
        return;
    }
    w.key = key;
    // Joins only in "Auto" and only while the PC has not joined. On success the dialog's address
    // and mask go into the profile, and pcJoined stops a second join on a later pass.
    if (ipAuto_ == 1 && w.pcJoined == 0) {
        std::string address, mask;
        // Cancelled or failed: the step stays open, the key stays stored.
        if (!JoinWithNewProfileDialog(key, &address, &mask)) return;
        w.ipAddress = address;
        w.subnetMask = mask;
        w.pcJoined = 1;
    }
    w.securityStepDone = 1;
    main_.PostNavigation(kCloseStep3, this);
    main_.PostNavigation(kShowStep4, this);
}

// The join names come from PrefillFromScan and stay empty when the scan was not recognised.
bool CInfrasSecurity::JoinWithNewProfileDialog(const std::string& key, std::string* address, std::string* mask) {
    PasswordRequest request;
    request.storedProfile = false;
    request.ssid = ssid_;
    request.networkType = networkType_;
    request.key = key;
    request.encryption = joinEncryption_;
    request.authentication = joinSecurity_;
    return JoinThroughKeyDialog(Hwnd(), request, address, mask);
}

HBRUSH CInfrasSecurity::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Only static controls are coloured. The tips frame gets the caption colour, the listed texts
    // are drawn transparent, and every other control gets null.
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    int id = GetDlgCtrlID(control);
    if (id == IDC_TIPS_FRAME) return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    for (int text : kTransparentTexts)
        if (id == text) return skin_.Transparent(dc);
    return nullptr;
}
