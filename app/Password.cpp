/*
 * Runs the key dialog that joins the PC. Connect hands this dialog to the join procedures as their
 * JoinView, and they report back through SetStatus, ShowMessage, EnableButtons, ShowConnecting and
 * EndWithOk. The joining_ flag keeps Connect from running twice and Cancel from ending a join
 * under way. JoinThroughKeyDialog runs the whole dialog and copies out the address and mask.
 */
#include "Password.h"

#include "AppTitle.h"
#include "JoinPlatformWin32.h"
#include "resource.h"

#include <utility>

namespace {
const char kReadyStatus[] = "Please connect the network to get necessary information!";
const int kKeyControls[] = {IDC_KEY_LABEL, IDC_KEY, IDC_KEY_CONFIRM_LABEL, IDC_KEY_CONFIRM, IDC_KEY_LENGTH};
}  // namespace

CPassword::CPassword(PasswordRequest request) : CDialog(IDD_PASSWORD), request_(std::move(request)) {}

BOOL CPassword::OnInitDialog() {
    // The key comes from step 3; the key controls never show.
    for (int id : kKeyControls) ShowItem(id, false);
    ShowItem(IDC_STATUS_LINE, true);
    SetItemText(IDC_STATUS_LINE, kReadyStatus);

    skin_.Init("BGSkin");
    cancel_.SubclassDlgItem(IDC_CANCEL, Hwnd());
    connect_.SubclassDlgItem(IDC_CONNECT, Hwnd());
    skin_.SkinButton(cancel_, 40, 90, 84, 34, ButtonPictures::FromBase("Cancel", true), false);
    skin_.SkinButton(connect_, 190, 90, 84, 34, ButtonPictures::FromBase("Connect", true), false);
    return TRUE;
}

bool CPassword::OnCommand(WORD id, WORD code, HWND control) {
    if (code == BN_CLICKED && id == IDC_CONNECT) {
        Connect();
        return true;
    }
    if (code == BN_CLICKED && id == IDC_CANCEL) {
        OnCancel();
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CPassword::OnCancel() {
    if (!joining_) EndDialog(IDCANCEL);
}

void CPassword::Connect() {
    if (joining_) return;
    SetJoining(true);
    WlanJoinPlatform platform;
    // The stored-profile path needs only the name and type; key, encryption and authentication are
    // used only on the other path.
    if (request_.storedProfile) {
        ShowItem(IDC_STATUS_LINE, false);
        ShowItem(IDC_STATUS_LINE, true);
        JoinWithStoredProfile(platform, *this, request_.ssid, request_.networkType);
    } else {
        // Authentication is passed before encryption here, the reverse of the request's field
        // order.
        JoinWithNewProfile(platform, *this, request_.ssid, request_.authentication, request_.encryption,
                           request_.key);
    }
    // Only the Close item comes back here; the buttons stay disabled until the join code calls
    // EnableButtons.
    SetJoining(false);
}

// While joining, both buttons and the system menu's Close are disabled:
// the waits keep the window painting, but nothing may be pressed.
void CPassword::SetJoining(bool joining) {
    joining_ = joining;
    if (joining) {
        connect_.EnableButton(false);
        cancel_.EnableButton(false);
    }
    EnableMenuItem(GetSystemMenu(Hwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | (joining ? MF_GRAYED : MF_ENABLED));
}

HBRUSH CPassword::OnCtlColor(HDC dc, HWND control, UINT message) {
    if (message == WM_CTLCOLORSTATIC && GetDlgCtrlID(control) == IDC_STATUS_LINE)
        return skin_.Transparent(dc, WindowSkin::kCaptionColor);
    return nullptr;
}

// The status line is drawn over the background picture: the picture under
// it is painted again so that a shorter text leaves nothing of the longer.
void CPassword::RepaintStatusLine() {
    HWND line = Item(IDC_STATUS_LINE);
    RECT rc;
    if (!line || !GetWindowRect(line, &rc)) return;
    // The line's screen rectangle becomes dialog client coordinates; the RECT is read as its two
    // corner points.
    MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&rc), 2);
    // RDW_UPDATENOW paints at once instead of waiting for WM_PAINT, and RDW_ERASE brings back the
    // background picture under the line.
    RedrawWindow(Hwnd(), &rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CPassword::SetStatus(const std::string& text) {
    SetItemText(IDC_STATUS_LINE, text.c_str());
    RepaintStatusLine();
}

void CPassword::ShowMessage(const char* text) { MessageBoxA(Hwnd(), text, kAppTitle, MB_OK); }

void CPassword::EnableButtons() {
    connect_.EnableButton(true);
    cancel_.EnableButton(true);
}

void CPassword::ShowConnecting() {
    for (int id : kKeyControls) ShowItem(id, false);
    ShowItem(IDC_STATUS_LINE, false);
    ShowItem(IDC_STATUS_LINE, true);
}

void CPassword::EndWithOk(const std::string& address, const std::string& mask) {
    address_ = address;
    mask_ = mask;
    // joining_ is cleared as the join has ended; Connect's own SetJoining(false) still follows
    // once the join call returns.
    joining_ = false;
    EndDialog(IDOK);
}

bool JoinThroughKeyDialog(HWND owner, const PasswordRequest& request, std::string* address, std::string* mask) {
    CPassword dialog(request);
    // The outputs are written only when the dialog ends with IDOK; otherwise they are left as they
    // were.
    if (dialog.DoModal(owner) != IDOK) return false;
    *address = dialog.Address();
    *mask = dialog.Mask();
    return true;
}
