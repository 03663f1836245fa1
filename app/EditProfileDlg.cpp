/*
 * Modal editor for one saved profile, opened by the existing-file page. OnInitDialog copies the
 * shown profile into work_ and sets every control from it, turning file codes into radio buttons
 * through the CodeButton tables. After that, clicks update work_'s codes, and edits that have a
 * rule are checked on each change and put back to their last accepted text. Save checks the
 * fields, asks, copies the controls into work_, writes the file named by the SSID, removes the
 * opened file when the target differs, and tells the owner which name to select. initialising_
 * keeps text written at start from setting modified_ or being checked; restoring_ keeps text that
 * is put back from being checked again.
 */
#include "EditProfileDlg.h"

#include "AppTitle.h"
#include "ClassicLook.h"
#include "EditProfileForm.h"
#include "ExistingFile.h"
#include "FieldRules.h"
#include "IpAddressControl.h"
#include "ProfileFiles.h"
#include "ProfileFormat.h"
#include "resource.h"

#include <shlobj.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char kSection[] = "EditBGSkin";
const int kWidth = 400;
const int kHeight = 550;
const int kRfChannels = 11;
const int kDefaultRfPosition = 5;  // channel 6
const char kFtpAnonymousId[] = "Anonymous";
const char kKitServerPort[] = "8000";
const char kFtpServerPort[] = "21";
const UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;  // 9

const int kFrames[] = {IDC_EDIT_CREATE_FRAME, IDC_EDIT_IP_FRAME, IDC_EDIT_SECURITY_FRAME, IDC_EDIT_UPLOAD_FRAME};
// Every radio button plus the Anonymous box: a click on any of them counts as a change, and each
// is drawn in the classic look.
const int kChoices[] = {IDC_CREATE_INFRA_AUTO, IDC_CREATE_INFRA_MANUAL, IDC_CREATE_ADHOC,  IDC_SECURITY_OPEN,
                        IDC_SECURITY_SHARED,   IDC_SECURITY_WPA,        IDC_SECURITY_WPA2, IDC_ENCRYPTION_NONE,
                        IDC_ENCRYPTION_WEP,    IDC_ENCRYPTION_TKIP,     IDC_ENCRYPTION_AES, IDC_KEY_HEX,
                        IDC_KEY_ASCII,         IDC_SERVER_KIT,          IDC_SERVER_FTP,    IDC_ANONYMOUS};
const int kIpControls[] = {IDC_IP_ADDRESS, IDC_SUBNET_MASK, IDC_GATEWAY, IDC_SERVER_IP};
// The edits whose rule is applied on every change.
const int kRuledEdits[] = {IDC_SSID, IDC_EDIT_FTP_ID, IDC_EDIT_FTP_PASSWORD, IDC_UPLOAD_PATH};

// Links a code, as the profile file stores it, to its radio button; ButtonOf and CodeOf read the
// tables in either direction.
struct CodeButton {
    const char* code;
    int id;
};
const CodeButton kCreateTypes[] = {{"3", IDC_CREATE_INFRA_AUTO}, {"4", IDC_CREATE_INFRA_MANUAL}, {"2", IDC_CREATE_ADHOC}};
const CodeButton kSecurities[] = {
    {"0", IDC_SECURITY_OPEN}, {"1", IDC_SECURITY_SHARED}, {"3", IDC_SECURITY_WPA}, {"5", IDC_SECURITY_WPA2}};
const CodeButton kEncryptions[] = {
    {"0", IDC_ENCRYPTION_NONE}, {"1", IDC_ENCRYPTION_WEP}, {"2", IDC_ENCRYPTION_TKIP}, {"3", IDC_ENCRYPTION_AES}};
const CodeButton kKeyTypes[] = {{"0", IDC_KEY_HEX}, {"1", IDC_KEY_ASCII}};

// 0 for a code the table lacks, such as an unknown one, so that no button gets checked.
template <size_t N>
int ButtonOf(const CodeButton (&table)[N], const std::string& code) {
    for (const CodeButton& entry : table)
        if (code == entry.code) return entry.id;
    return 0;
}

// Null when the button is not in the table, which lets OnCommand try one table after another.
template <size_t N>
const char* CodeOf(const CodeButton (&table)[N], int id) {
    for (const CodeButton& entry : table)
        if (id == entry.id) return entry.code;
    return nullptr;
}

bool IsOneOf(int id, const int* ids, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (ids[i] == id) return true;
    return false;
}

template <size_t N>
bool IsOneOf(int id, const int (&ids)[N]) { return IsOneOf(id, ids, N); }

// E.g. 13 gives "13 chars".
std::string CharsText(size_t length) {
    char text[32];
    std::snprintf(text, sizeof text, "%d chars", static_cast<int>(length));
    return text;
}

}  // namespace

CEditProfileDlg::CEditProfileDlg(CExistingFile& owner, const std::string& folder, const std::string& openedPath,
                                 const Profile& profile)
    : CDialog(IDD_EDIT_PROFILE), owner_(owner), folder_(folder), openedPath_(openedPath), shownFrom_(profile) {}

// work_ must be filled before the Init helpers, which read it and overwrite its codes from the
// shown texts.
BOOL CEditProfileDlg::OnInitDialog() {
    initialising_ = true;
    const Profile& p = shownFrom_;
    work_ = p;
    PlaceAndSize();
    InitCreateType(CreateTypeText(p.createType));

    openedSsid_ = p.ssid;
    SetItemText(IDC_SSID, p.ssid.c_str());
    WriteIpAddress(Item(IDC_IP_ADDRESS), p.ipAddress);
    WriteIpAddress(Item(IDC_SUBNET_MASK), p.subnetMask);
    WriteIpAddress(Item(IDC_GATEWAY), p.gateway);

    InitSecurity(SecurityText(p.securityCode));
    InitEncryption(EncryptionText(p.encryptionCode));
    InitKeyType(KeyTypeText(p.keyTypeCode, p.encryptionCode));
    SetItemText(IDC_KEY, p.key.c_str());
    SetItemText(IDC_KEY_CONFIRM, p.key.c_str());

    InitServer(ServerTypeText(p.ftpServer));
    WriteIpAddress(Item(IDC_SERVER_IP), p.serverIp);
    SetItemText(IDC_EDIT_SERVER_PORT, p.serverPort.c_str());
    SetItemText(IDC_UPLOAD_PATH, p.uploadPath.c_str());
    SetItemText(IDC_EDIT_FTP_ID, p.ftpId.c_str());
    SetItemText(IDC_EDIT_FTP_PASSWORD, p.ftpPassword.c_str());
    // No FTP id and no password opens with Anonymous ticked, which writes the id "Anonymous".
    if (p.ftpId.empty() && p.ftpPassword.empty()) {
        Check(IDC_ANONYMOUS, true);
        ApplyAnonymous(true);
    }
    // The texts as loaded are the first accepted ones that a rejected edit returns to.
    for (int id : kRuledEdits) accepted_[id] = ItemText(id);

    SkinButtons();
    modified_ = false;
    initialising_ = false;
    return TRUE;
}

void CEditProfileDlg::PlaceAndSize() {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Centred in the work area; a negative position is clamped to 0.
    const int x = work.left + ((work.right - work.left) - kWidth) / 2;
    const int y = work.top + ((work.bottom - work.top) - kHeight) / 2;
    SetWindowPos(Hwnd(), nullptr, x > 0 ? x : 0, y > 0 ? y : 0, kWidth, kHeight, SWP_NOZORDER);
    HWND channels = Item(IDC_RF_CHANNEL);
    // Channels 1 to 11 sit at list positions 0 to 10, so a channel's position is its number minus
    // 1.
    for (int channel = 1; channel <= kRfChannels; ++channel)
        SendMessageA(channels, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(channel).c_str()));
    // Themed frames, radio buttons and check boxes would keep the theme's
    // colours instead of standing on the picture.
    for (int id : kFrames) UseClassicLook(Item(id));
    for (int id : kChoices) UseClassicLook(Item(id));
}

void CEditProfileDlg::InitCreateType(const std::string& shown) {
    work_.createType = CreateTypeCodeOfText(shown);
    const int button = ButtonOf(kCreateTypes, work_.createType);
    if (button) Check(button, true);
    if (work_.createType == "2") {
        ShowItem(IDC_RF_CHANNEL_LABEL, true);
        ShowItem(IDC_RF_CHANNEL, true);
        // E.g. "11" gives position 10. "12" gives 11, and a text that is no number gives -1; the
        // list refuses both, so both fall back to position 5.
        const int position = work_.rfChannel.empty() ? kDefaultRfPosition : std::atoi(work_.rfChannel.c_str()) - 1;
        // A channel the list does not hold opens on the default as well:
        // with nothing selected, Save would write channel 0.
        if (SendMessageA(Item(IDC_RF_CHANNEL), CB_SETCURSEL, position, 0) == CB_ERR)
            SendMessageA(Item(IDC_RF_CHANNEL), CB_SETCURSEL, kDefaultRfPosition, 0);
    }
}

void CEditProfileDlg::InitSecurity(const std::string& shown) {
    work_.securityCode = SecurityCodeOfText(shown);
    if (const int button = ButtonOf(kSecurities, work_.securityCode)) Check(button, true);
}

void CEditProfileDlg::InitEncryption(const std::string& shown) {
    work_.encryptionCode = EncryptionCodeOfText(shown);
    const int button = ButtonOf(kEncryptions, work_.encryptionCode);
    if (button) Check(button, true);
    // Only "no encryption" is applied here, because ApplyEncryption for any other code would reset
    // the key type to hex before InitKeyType sets the file's.
    if (work_.encryptionCode == "0") ApplyEncryption("0");
}

void CEditProfileDlg::InitKeyType(const std::string& shown) {
    work_.keyTypeCode = KeyTypeCodeOfText(shown);
    if (const int button = ButtonOf(kKeyTypes, work_.keyTypeCode)) {
        Check(button, true);
    } else {
        Enable(IDC_KEY_HEX, false);
        Enable(IDC_KEY_ASCII, false);
    }
}

void CEditProfileDlg::InitServer(const std::string& shown) {
    // A server text other than the two names checks neither button and leaves the template's
    // layout.
    ftpFlag_ = std::atoi(work_.ftpServer.c_str());
    if (shown == "Pelu File Server") {
        Check(IDC_SERVER_KIT, true);
        ApplyServer(0);
    } else if (shown == "FTP Server") {
        Check(IDC_SERVER_FTP, true);
        ApplyServer(1);
    }
}

void CEditProfileDlg::SkinButtons() {
    skin_.Init(kSection);
    cancel_.SubclassDlgItem(IDC_CANCEL, Hwnd());
    save_.SubclassDlgItem(IDC_SAVE, Hwnd());
    browse_.SubclassDlgItem(IDC_BROWSE, Hwnd());
    skin_.SkinButton(cancel_, 25, 485, 84, 34, ButtonPictures::FromBase("Cancel", false));
    skin_.SkinButton(save_, 285, 485, 84, 34, ButtonPictures::FromBase("Save", false));
    skin_.SkinButton(browse_, 339, 448, 30, 22, ButtonPictures::FromBase("Open", false));
}

// ---- the controls

void CEditProfileDlg::Check(int id, bool checked) const {
    SendMessageA(Item(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CEditProfileDlg::Checked(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CEditProfileDlg::Warn(const char* text) const { MessageBoxA(Hwnd(), text, kAppTitle, MB_OK); }

bool CEditProfileDlg::OnCommand(WORD id, WORD code, HWND control) {
    // Escape, the close box and the Cancel button all go through OnCancel's question; Enter (IDOK)
    // is swallowed, so it ends nothing.
    if (id == IDCANCEL || (id == IDC_CANCEL && code == BN_CLICKED)) {
        OnCancel();
        return true;
    }
    if (id == IDOK) return true;  // Enter
    if (id == IDC_SAVE && code == BN_CLICKED) {
        Save();
        return true;
    }
    if (id == IDC_BROWSE && code == BN_CLICKED) {
        Browse();
        return true;
    }
    // Typed text, a list selection, or a click on one of kChoices counts as a change; other
    // commands go to the base class.
    const bool change = code == EN_CHANGE || code == CBN_SELCHANGE || (code == BN_CLICKED && IsOneOf(id, kChoices));
    if (!change) return CDialog::OnCommand(id, code, control);
    // Text written during initialisation is not a user change.
    if (!initialising_) modified_ = true;

    // The tables are tried in turn, and the first that knows the button decides.
    if (code == BN_CLICKED) {
        if (const char* type = CodeOf(kCreateTypes, id)) SetCreateType(type);
        else if (const char* security = CodeOf(kSecurities, id)) SetSecurity(security);
        else if (const char* encryption = CodeOf(kEncryptions, id)) ApplyEncryption(encryption);
        else if (const char* keyType = CodeOf(kKeyTypes, id)) ApplyKeyType(keyType);
        else if (id == IDC_SERVER_KIT || id == IDC_SERVER_FTP) ApplyServer(id == IDC_SERVER_FTP ? 1 : 0);
        else if (id == IDC_ANONYMOUS) ApplyAnonymous(Checked(IDC_ANONYMOUS));
        return true;
    }
    if (code == EN_CHANGE) {
        if (id == IDC_KEY) OnKeyChange();
        else if (id == IDC_KEY_CONFIRM) OnConfirmationChange();
        else if (id == IDC_EDIT_SERVER_PORT) OnPortChange();
        else if (IsOneOf(id, kRuledEdits)) CheckTypedText(id);
    }
    return true;
}

void CEditProfileDlg::SetCreateType(const char* code) {
    work_.createType = code;
    const bool adhoc = work_.createType == "2";
    ShowItem(IDC_RF_CHANNEL_LABEL, adhoc);
    ShowItem(IDC_RF_CHANNEL, adhoc);
    // Switching to ad-hoc with no channel selected picks the default, so WriteTarget finds a
    // selection.
    if (adhoc && SendMessageA(Item(IDC_RF_CHANNEL), CB_GETCURSEL, 0, 0) < 0)
        SendMessageA(Item(IDC_RF_CHANNEL), CB_SETCURSEL, kDefaultRfPosition, 0);
}

void CEditProfileDlg::SetSecurity(const char* code) { work_.securityCode = code; }

void CEditProfileDlg::ApplyEncryption(const char* code) {
    work_.encryptionCode = code;
    const bool none = work_.encryptionCode == "0";
    // Exactly the button of the new code is checked and the others are cleared.
    for (const CodeButton& entry : kEncryptions) Check(entry.id, entry.code == work_.encryptionCode);
    if (none) {
        // Emptying the key fires EN_CHANGE, so OnKeyChange also empties and disables the
        // confirmation.
        SetItemText(IDC_KEY, "");
        Enable(IDC_KEY, false);
        Check(IDC_KEY_HEX, false);
        Check(IDC_KEY_ASCII, false);
        Enable(IDC_KEY_HEX, false);
        Enable(IDC_KEY_ASCII, false);
        work_.keyTypeCode.clear();
        return;
    }
    Enable(IDC_KEY, true);
    Enable(IDC_KEY_HEX, true);
    Enable(IDC_KEY_ASCII, true);
    // Any encryption that is turned on starts with the hex key type.
    ApplyKeyType("0");
}

void CEditProfileDlg::ApplyKeyType(const char* code) {
    work_.keyTypeCode = code;
    Check(IDC_KEY_HEX, work_.keyTypeCode == "0");
    Check(IDC_KEY_ASCII, work_.keyTypeCode == "1");
}

void CEditProfileDlg::ApplyServer(int ftpFlag) {
    const bool ftp = ftpFlag == 1;
    SetItemText(IDC_SERVER_IP_LABEL, ftp ? "FTP IP :" : "Sever IP :");
    // Writing the port fires OnPortChange, which returns at once during initialisation.
    SetItemText(IDC_EDIT_SERVER_PORT, ftp ? kFtpServerPort : kKitServerPort);
    Enable(IDC_EDIT_SERVER_PORT, ftp);
    // The kit server uses the upload path and Browse; FTP uses the id, the password and Anonymous
    // instead.
    for (int id : {IDC_UPLOAD_PATH_LABEL, IDC_UPLOAD_PATH, IDC_BROWSE}) ShowItem(id, !ftp);
    for (int id : {IDC_ANONYMOUS, IDC_FTP_ID_LABEL, IDC_EDIT_FTP_ID, IDC_FTP_PASSWORD_LABEL, IDC_EDIT_FTP_PASSWORD})
        ShowItem(id, ftp);
    ftpFlag_ = ftpFlag;
    // The labels stand on the picture: the whole dialog is drawn again.
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CEditProfileDlg::ApplyAnonymous(bool ticked) {
    if (ticked) {
        Enable(IDC_EDIT_FTP_ID, false);
        Enable(IDC_EDIT_FTP_PASSWORD, false);
        SetItemText(IDC_EDIT_FTP_ID, kFtpAnonymousId);
        SetItemText(IDC_EDIT_FTP_PASSWORD, "");
    } else {
        // Unticking empties only the id; the password, emptied when the box was ticked, is left as
        // it is.
        SetItemText(IDC_EDIT_FTP_ID, "");
        Enable(IDC_EDIT_FTP_ID, true);
        Enable(IDC_EDIT_FTP_PASSWORD, true);
    }
}

void CEditProfileDlg::OnKeyChange() {
    const std::string key = ItemText(IDC_KEY);
    SetItemText(IDC_KEY_LENGTH, CharsText(key.size()).c_str());
    // An empty key empties and disables the confirmation, so a confirmation can't stand alone.
    if (key.empty()) SetItemText(IDC_KEY_CONFIRM, "");
    Enable(IDC_KEY_CONFIRM, !key.empty());
}

void CEditProfileDlg::OnConfirmationChange() {
    SetItemText(IDC_KEY_CONFIRM_LENGTH, CharsText(ItemText(IDC_KEY_CONFIRM).size()).c_str());
}

void CEditProfileDlg::CheckTypedText(int id) {
    const std::string text = ItemText(id);
    // Text the code writes itself is recorded as accepted without a check; this is also how
    // accepted_ is seeded during OnInitDialog.
    if (restoring_ || initialising_) {
        accepted_[id] = text;
        return;
    }
    const char* message = nullptr;
    switch (id) {
    case IDC_SSID: message = CheckSsid(text); break;
    case IDC_EDIT_FTP_ID: message = CheckFtpId(text); break;
    case IDC_EDIT_FTP_PASSWORD: message = CheckFtpPassword(text); break;
    case IDC_UPLOAD_PATH: message = CheckUploadPath(text); break;
    default: break;
    }
    if (!message) {
        accepted_[id] = text;
        return;
    }
    Warn(message);
    // restoring_ makes the EN_CHANGE this write fires only record the old text instead of warning
    // again; afterwards the caret goes to the end.
    restoring_ = true;
    SetItemText(id, accepted_[id].c_str());
    restoring_ = false;
    SendMessageA(Item(id), EM_SETSEL, accepted_[id].size(), accepted_[id].size());
}

void CEditProfileDlg::OnPortChange() {
    if (restoring_ || initialising_) return;
    std::string replacement;
    // When it rejects the port, CheckServerPort fills replacement with the text to put back.
    const char* message = CheckServerPort(ItemText(IDC_EDIT_SERVER_PORT), replacement);
    if (!message) return;
    restoring_ = true;
    SetItemText(IDC_EDIT_SERVER_PORT, replacement.c_str());
    restoring_ = false;
    // Unlike in CheckTypedText, the text is replaced before the warning is shown.
    Warn(message);
}

void CEditProfileDlg::Browse() {
    char display[MAX_PATH] = {};
    BROWSEINFOA browse = {};
    browse.hwndOwner = Hwnd();
    browse.pszDisplayName = display;
    browse.lpszTitle = "Select a directory";
    browse.ulFlags = kBrowseFlags;
    LPITEMIDLIST chosen = SHBrowseForFolderA(&browse);
    // The user cancelled.
    if (!chosen) return;
    char path[MAX_PATH] = {};
    const bool got = SHGetPathFromIDListA(chosen, path) != FALSE;
    // The item list is freed whether or not it named a file system folder.
    CoTaskMemFree(chosen);
    if (!got) return;
    work_.uploadPath = path;
    // Writing the path fires EN_CHANGE, so CheckUploadPath judges the chosen folder as it would
    // typed text.
    SetItemText(IDC_UPLOAD_PATH, path);
}

// ---- leaving

void CEditProfileDlg::OnCancel() {
    // With nothing changed since opening, the dialog ends without asking.
    if (modified_ && MessageBoxA(Hwnd(), "Do you want to leave without saving?", "Warning",
                                 MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EndDialog(IDCANCEL);
}

void CEditProfileDlg::Save() {
    // FirstSaveProblem checks only these fields; the mask, the port and the FTP id and password
    // are saved as they stand.
    EditSaveFields fields;
    fields.createType = work_.createType;
    fields.ssid = ItemText(IDC_SSID);
    fields.ipAddress = ReadIpAddress(Item(IDC_IP_ADDRESS));
    fields.serverIp = ReadIpAddress(Item(IDC_SERVER_IP));
    fields.gateway = ReadIpAddress(Item(IDC_GATEWAY));
    fields.encryption = work_.encryptionCode;
    fields.keyType = work_.keyTypeCode;
    fields.key = ItemText(IDC_KEY);
    fields.confirmation = ItemText(IDC_KEY_CONFIRM);
    fields.ftpFlag = ftpFlag_;
    fields.uploadPath = ItemText(IDC_UPLOAD_PATH);
    if (const char* message = FirstSaveProblem(fields)) {
        Warn(message);
        return;
    }
    if (MessageBoxA(Hwnd(), "Do you want to save your change?", "Warning", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // The typed fields reach work_ only after the check and the user's yes; its codes were already
    // kept current by the clicks.
    work_.ssid = fields.ssid;
    work_.ipAddress = fields.ipAddress;
    work_.subnetMask = ReadIpAddress(Item(IDC_SUBNET_MASK));
    work_.gateway = fields.gateway;
    work_.serverIp = fields.serverIp;
    work_.serverPort = ItemText(IDC_EDIT_SERVER_PORT);
    work_.ftpId = ItemText(IDC_EDIT_FTP_ID);
    work_.ftpPassword = ItemText(IDC_EDIT_FTP_PASSWORD);
    work_.uploadPath = fields.uploadPath;
    work_.key = fields.key;
    work_.ftpServer = std::to_string(ftpFlag_);

    // The file name follows the SSID, and SameFilePath decides whether it is the file that was
    // opened.
    const std::string target = EditTargetPath(folder_, work_.ssid);
    const bool sameFile = SameFilePath(target, openedPath_);
    // The replace question is asked only when the target is another file that already exists.
    if (!sameFile && PathExists(target) &&
        MessageBoxA(Hwnd(), "You already have the same file name! Do you want to replace it?", "Warning",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!WriteTarget(target)) {
        Warn(("Can not save the profile " + work_.ssid + "!").c_str());
        return;
    }
    // Only now, with the new file complete, the one it replaces goes.
    if (!sameFile && !openedPath_.empty()) RemoveFileAt(openedPath_);
    // A profile now in another file goes to the top of the list, also when
    // its SSID is the one it was opened with (a file named otherwise).
    owner_.SetPendingName(work_.ssid, !sameFile);
    EndDialog(IDOK);
}

bool CEditProfileDlg::WriteTarget(const std::string& target) {
    Profile written = work_;
    // The RF channel is written for ad-hoc only, as the list position plus 1: position 5 gives
    // "6".
    written.rfChannel.clear();
    if (written.createType == "2") {
        const LRESULT position = SendMessageA(Item(IDC_RF_CHANNEL), CB_GETCURSEL, 0, 0);
        written.rfChannel = std::to_string(static_cast<int>(position) + 1);
    }
    return WriteProfileFile(target, written);
}

// ---- drawing

HBRUSH CEditProfileDlg::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Only statics and buttons are coloured here; other controls keep the default colours.
    if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) return nullptr;
    char cls[16] = {};
    // Edits are told apart by class name, because disabled and read-only ones also send
    // WM_CTLCOLORSTATIC; 16 bytes are enough to match "Edit".
    GetClassNameA(control, cls, sizeof cls);
    if (lstrcmpiA(cls, "Edit") == 0) return nullptr;  // a disabled edit keeps its own face
    const int id = GetDlgCtrlID(control);
    if (IsOneOf(id, kFrames)) return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    // The skinned buttons draw their own pictures.
    if (id == IDC_CANCEL || id == IDC_SAVE || id == IDC_BROWSE) return nullptr;
    // Labels, radio buttons and the check box stand on the background picture.
    return skin_.Transparent(dc);
}
