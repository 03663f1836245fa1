/*
 * Runs wizard step 4, which records where the transmitter's files go. The constructor copies the
 * network type, the address mode and the address from the wizard. OnInitDialog picks the kit or
 * FTP mode from the stored fields, and SelectKitServer or SelectFtpServer then shows the matching
 * controls and sets ftp_. The ID, password, path and port edits are checked on every change and
 * put back when refused. Complete checks the address, port and path, writes them to the wizard,
 * marks the step done and posts the move to step 5; Back posts the move to step 3.
 */
#include "InfraFTP.h"

#include "AppTitle.h"
#include "ClassicLook.h"
#include "FieldRules.h"
#include "IpAddressControl.h"
#include "IpAddressText.h"
#include "ProfileFiles.h"
#include "ZELDlg.h"
#include "resource.h"

#include <shlobj.h>

namespace {

// Network-type codes as the wizard holds them; they choose the title and decide when a server
// address is proposed.
const int kAdhoc = 2;
const int kInfrastructure = 3;

const char kKitServerTip[] = "Please write down Server IP setting for PC network configuration.";
const char kFtpServerTip[] = "You can use your own ftp software or Vista/XP embedded ftp software.";
// Port texts written on choosing each server kind; the kit's port stays fixed, while the FTP port
// can be edited.
const char kKitServerPort[] = "8000";
const char kFtpServerPort[] = "21";
const char kAnonymousId[] = "Anonymous";
const char kBrowseTitle[] = "Select a directory";
// BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN
const UINT kBrowseFlags = 9;

// Drawn over the background picture.
const int kTransparentIds[] = {IDC_TITLE, IDC_SERVER_KIT, IDC_SERVER_FTP, IDC_IP_ADDRESS_LABEL, IDC_ANONYMOUS,
                               IDC_FTP_ID_LABEL, IDC_FTP_PASSWORD_LABEL, IDC_UPLOAD_PATH_LABEL,
                               IDC_FTP_TIPS_TEXT, IDC_STATIC, 0xFFFF};

}  // namespace

// A snapshot: later changes to these wizard fields don't reach the members.
CInfraFTP::CInfraFTP(CZELDlg& main)
    : CChildPage(IDD_INFRA_FTP, main),
      networkType_(main.Wizard().networkType),
      ipAuto_(main.Wizard().ipAuto),
      ipAddress_(main.Wizard().ipAddress) {}

BOOL CInfraFTP::OnInitDialog() {
    const WizardProfile& w = main_.Wizard();
    UseClassicLook(Hwnd(), {IDC_SERVER_KIT, IDC_SERVER_FTP, IDC_ANONYMOUS, IDC_SETTING_FRAME, IDC_TIPS_FRAME});

    if (networkType_ == kInfrastructure) SetItemText(IDC_TITLE, "Infrastructure");
    if (networkType_ == kAdhoc) SetItemText(IDC_TITLE, "Ad-hoc");
    MakeReceiveFolder();

    // The stored port, ID and password go in after SelectFtpServer, which writes the default port
    // "21". In the other order the page would show 21 instead of what was saved.
    if (w.ftpServer == 1) {
        CheckRadioButton(Hwnd(), IDC_SERVER_KIT, IDC_SERVER_FTP, IDC_SERVER_FTP);
        SelectFtpServer();
        WriteIpAddress(Item(IDC_IP_ADDRESS), w.serverIp);
        SetItemText(IDC_SERVER_PORT, w.serverPort.c_str());
        SetItemText(IDC_FTP_ID, w.ftpId.c_str());
        SetItemText(IDC_FTP_PASSWORD, w.ftpPassword.c_str());
    } else {
        CheckRadioButton(Hwnd(), IDC_SERVER_KIT, IDC_SERVER_FTP, IDC_SERVER_KIT);
        SelectKitServer();
        // With DHCP, SelectKitServer has already put this PC's address in the field and disabled
        // it, so the stored server address is not written over it.
        if (ipAuto_ != 1) WriteIpAddress(Item(IDC_IP_ADDRESS), w.serverIp);
        // On the first visit the PC's address is proposed beside the
        // transmitter's, unless the transmitter takes its address by DHCP.
        if (w.serverStepDone == 0 && (networkType_ == kAdhoc || (networkType_ == kInfrastructure && ipAuto_ == 0)))
            WriteIpAddress(Item(IDC_IP_ADDRESS), ProposedServerAddress(ipAddress_));
    }
    // In FTP mode this writes path_, which is empty at opening, into the hidden path edit.
    ShowPathOnOpening();
    // This runs after the FTP fields are written, so a ticked anonymous box replaces the stored ID
    // with "Anonymous" and empties the password.
    if (w.anonymous == 1) {
        CheckDlgButton(Hwnd(), IDC_ANONYMOUS, BST_CHECKED);
        ApplyAnonymous(true);
    }

    skin_.Init("BGSkin");
    back_.SubclassDlgItem(IDC_BACK, Hwnd());
    complete_.SubclassDlgItem(IDC_NEXT, Hwnd());
    browse_.SubclassDlgItem(IDC_BROWSE, Hwnd());
    skin_.SkinButton(back_, 45, 273, 92, 40, ButtonPictures::FromBase("Back", false));
    skin_.SkinButton(complete_, 305, 273, 92, 40, ButtonPictures::FromBase("Complete", false));
    skin_.SkinButton(browse_, 350, 170, 30, 22, ButtonPictures::FromBase("Open", false));
    return TRUE;
}

void CInfraFTP::MakeReceiveFolder() const {
    // <application data>\Pelu\ZEL\Profile\Receive, one level after the
    // other; failures show later as a folder the server can't write to.
    std::string folder;
    // Without an application data folder, no folder is made.
    if (!AppDataFolder(folder)) return;
    for (const char* level : {"Pelu", "ZEL", "Profile", "Receive"}) {
        folder += kPathSeparator;
        folder += level;
        MakeFolder(folder);
    }
}

void CInfraFTP::ShowPathOnOpening() {
    const WizardProfile& w = main_.Wizard();
    // The saved path is shown only when the step was finished before with the kit server.
    // Otherwise path_, which only Browse sets, is shown, so a first opening shows an empty path.
    const std::string& path = (w.serverStepDone == 1 && w.ftpServer == 0) ? w.uploadPath : path_;
    SetItemText(IDC_UPLOAD_PATH, path.c_str());
}

void CInfraFTP::SelectKitServer() {
    SetItemText(IDC_IP_ADDRESS_LABEL, "Sever IP :");
    if (ipAuto_ == 1) {
        // The transmitter's address comes by DHCP: the server is this PC,
        // whose address step 2 found.
        WriteIpAddress(Item(IDC_IP_ADDRESS), ipAddress_);
        EnableWindow(Item(IDC_IP_ADDRESS), FALSE);
    }
    for (int id : {IDC_UPLOAD_PATH_LABEL, IDC_UPLOAD_PATH, IDC_BROWSE}) ShowItem(id, true);
    ShowPathOnOpening();
    SetItemText(IDC_SERVER_PORT, kKitServerPort);
    // The kit's port is fixed at 8000, so the user can't edit it.
    EnableWindow(Item(IDC_SERVER_PORT), FALSE);
    for (int id : {IDC_ANONYMOUS, IDC_FTP_ID_LABEL, IDC_FTP_ID, IDC_FTP_PASSWORD_LABEL, IDC_FTP_PASSWORD})
        ShowItem(id, false);
    // ftp_ is the page's record of the mode until Complete copies it to the wizard.
    ftp_ = 0;
    SetItemText(IDC_FTP_TIPS_TEXT, kKitServerTip);
    Repaint();
}

void CInfraFTP::SelectFtpServer() {
    for (int id : {IDC_UPLOAD_PATH_LABEL, IDC_UPLOAD_PATH, IDC_BROWSE}) ShowItem(id, false);
    SetItemText(IDC_IP_ADDRESS_LABEL, "FTP IP :");
    EnableWindow(Item(IDC_IP_ADDRESS), TRUE);
    // Choosing FTP resets the port to 21 every time, even over a port typed before; the ID and
    // password edits keep their texts.
    SetItemText(IDC_SERVER_PORT, kFtpServerPort);
    EnableWindow(Item(IDC_SERVER_PORT), TRUE);
    for (int id : {IDC_ANONYMOUS, IDC_FTP_ID_LABEL, IDC_FTP_ID, IDC_FTP_PASSWORD_LABEL, IDC_FTP_PASSWORD})
        ShowItem(id, true);
    ftp_ = 1;
    ShowItem(IDC_TIPS_FRAME, true);
    ShowItem(IDC_FTP_TIPS_TEXT, true);
    SetItemText(IDC_FTP_TIPS_TEXT, kFtpServerTip);
    Repaint();
}

void CInfraFTP::ApplyAnonymous(bool ticked) {
    // Unticking empties the ID but leaves the password as it is.
    EnableWindow(Item(IDC_FTP_ID), ticked ? FALSE : TRUE);
    EnableWindow(Item(IDC_FTP_PASSWORD), ticked ? FALSE : TRUE);
    SetItemText(IDC_FTP_ID, ticked ? kAnonymousId : "");
    if (ticked) SetItemText(IDC_FTP_PASSWORD, "");
    // This is written to the wizard at once, unlike the other fields, which wait for Complete.
    main_.Wizard().anonymous = ticked ? 1 : 0;
}

bool CInfraFTP::OnCommand(WORD id, WORD code, HWND control) {
    // EN_CHANGE from any other control is reported as unhandled without reaching the base class;
    // other non-click codes do go to the base class.
    if (code == EN_CHANGE) {
        if (id == IDC_FTP_ID || id == IDC_FTP_PASSWORD || id == IDC_UPLOAD_PATH) {
            CheckRuledEdit(id);
            return true;
        }
        if (id == IDC_SERVER_PORT) {
            CheckPort();
            return true;
        }
        return false;
    }
    if (code != BN_CLICKED) return CChildPage::OnCommand(id, code, control);
    switch (id) {
    case IDC_SERVER_KIT: SelectKitServer(); return true;
    case IDC_SERVER_FTP: SelectFtpServer(); return true;
    case IDC_ANONYMOUS: ApplyAnonymous(IsDlgButtonChecked(Hwnd(), IDC_ANONYMOUS) == BST_CHECKED); return true;
    case IDC_BROWSE: Browse(); return true;
    case IDC_BACK: Back(); return true;
    case IDC_NEXT: Complete(); return true;
    default: return CChildPage::OnCommand(id, code, control);
    }
}

void CInfraFTP::CheckRuledEdit(int id) {
    // Any id other than the ID and password edits maps to the path's accepted text. The accepted
    // texts start empty, so a first text that is refused turns the edit back to nothing.
    std::string* accepted = id == IDC_FTP_ID ? &acceptedId_ : id == IDC_FTP_PASSWORD ? &acceptedPassword_ : &acceptedPath_;
    const std::string text = ItemText(id);
    const char* message = id == IDC_FTP_ID ? CheckFtpId(text) : id == IDC_FTP_PASSWORD ? CheckFtpPassword(text)
                                                                                       : CheckUploadPath(text);
    if (!message) {
        *accepted = text;
        return;
    }
    MessageBoxA(Hwnd(), message, kAppTitle, MB_OK);
    // Putting the accepted text back passes the rule again.
    SetItemText(id, accepted->c_str());
    // Start and end are both the accepted length, so the caret lands at the end. Example: typing a
    // 32nd letter in the FTP ID shows the length message, and the 31-letter text comes back with
    // the caret after it.
    SendMessageA(Item(id), EM_SETSEL, accepted->size(), accepted->size());
}

void CInfraFTP::CheckPort() {
    std::string replacement;
    const char* message = CheckServerPort(ItemText(IDC_SERVER_PORT), replacement);
    if (!message) return;
    MessageBoxA(Hwnd(), message, kAppTitle, MB_OK);
    // Unlike the other edits, a refused port is replaced by the nearer limit rather than its last
    // text: "0" becomes "1" and "70000" becomes "65535".
    SetItemText(IDC_SERVER_PORT, replacement.c_str());
}

void CInfraFTP::Browse() {
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info = {};
    info.hwndOwner = Hwnd();
    info.pszDisplayName = displayName;
    info.lpszTitle = kBrowseTitle;
    info.ulFlags = kBrowseFlags;
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    if (!chosen) return;
    char path[MAX_PATH] = {};
    const BOOL havePath = SHGetPathFromIDListA(chosen, path);
    // The item list is freed before the result is tested, so it is released on both outcomes. A
    // folder with no file-system path leaves everything as it was.
    CoTaskMemFree(chosen);
    if (!havePath) return;
    // A folder longer than the path rule allows is refused as if typed, so
    // the step, the edit and the wizard never disagree.
    if (const char* message = CheckUploadPath(path)) {
        MessageBoxA(Hwnd(), message, kAppTitle, MB_OK);
        return;
    }
    // The folder goes to three places: path_ for the next ShowPathOnOpening, the edit, and the
    // wizard's upload path.
    path_ = path;
    SetItemText(IDC_UPLOAD_PATH, path);
    main_.Wizard().uploadPath = path;
}

void CInfraFTP::Complete() {
    WizardProfile& w = main_.Wizard();
    // The mode is written before any check, so a refused Complete still leaves it in the wizard.
    w.ftpServer = ftp_;
    const std::string serverIp = ReadIpAddress(Item(IDC_IP_ADDRESS));
    const std::string port = ItemText(IDC_SERVER_PORT);
    if (IpAddressMissing(serverIp) || port.empty()) {
        MessageBoxA(Hwnd(), kMsgKeyTheNecessaryInformation, kAppTitle, MB_OK);
        return;
    }
    if (IpAddressEndsInZero(serverIp)) {
        MessageBoxA(Hwnd(), kMsgIpAddressIllegal, kAppTitle, MB_OK);
        return;
    }
    // From here on the address and port are in the wizard, even if the kit's empty path refuses
    // the step below.
    w.serverIp = serverIp;
    w.serverPort = port;
    if (ftp_ == 1) {
        // With anonymous ticked, this stores "Anonymous" and an empty password.
        w.ftpId = ItemText(IDC_FTP_ID);
        w.ftpPassword = ItemText(IDC_FTP_PASSWORD);
        w.uploadPath.clear();
    } else {
        w.ftpId.clear();
        w.ftpPassword.clear();
        const std::string path = ItemText(IDC_UPLOAD_PATH);
        if (path.empty()) {
            MessageBoxA(Hwnd(), kMsgKeyTheNecessaryInformation, kAppTitle, MB_OK);
            return;
        }
        w.uploadPath = path;
    }
    // Marks the step as done, so the next opening restores these fields instead of proposing an
    // address.
    w.serverStepDone = 1;
    main_.PostNavigation(kCloseStep4, this);
    main_.PostNavigation(kShowStep5, this);
}

void CInfraFTP::Back() {
    main_.PostNavigation(kCloseStep4, this);
    main_.PostNavigation(kShowStep3, this);
}

void CInfraFTP::Repaint() const {
    // Texts on the picture leave their old pixels behind unless the
    // background under them is painted again.
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH CInfraFTP::OnCtlColor(HDC dc, HWND control, UINT message) {
    // Only static controls are coloured; nullptr leaves every other control to the default
    // drawing.
    if (message != WM_CTLCOLORSTATIC) return nullptr;
    const int id = GetDlgCtrlID(control);
    // The two frames get the caption colour; the listed texts get a plain transparent background.
    if (id == IDC_SETTING_FRAME || id == IDC_TIPS_FRAME) return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    for (int transparent : kTransparentIds)
        if (id == transparent) return skin_.Transparent(dc);
    return nullptr;
}
